// The loops of the generic span read. From a position to its colour is one long chain of dependent
// instructions, more than a processor can look across. So each loop works on a batch of groups in
// two passes: first all their indices and fractions, then all their loads and blends.
#pragma once

#include "wide2d/blend.h"
#include "wide2d/span.h"

namespace sint8_rgba {
namespace {

constexpr size_t kBatchGroups = 16;

// Batch by batch, calls first(i, positions) for each group and then second(batch).
template <class FirstPass, class SecondPass>
void inTwoPasses(const Span& span, Groups groups, FirstPass first, SecondPass second) {
  Walk walk(span, groups.begin);
  for (size_t begin = groups.begin; begin < groups.end; begin += kBatchGroups) {
    const Groups batch{begin, min(begin + kBatchGroups, groups.end)};
    for (size_t i = 0; i < batch.size(); ++i, walk.next()) first(i, walk.xy());
    second(batch);
  }
}

template <SamplerIndex S>
void readNearestGroups(const Span& span, Groups groups) {
  const Texels texels(*span.image);
  const Axes axes = axesXY(*span.image);
  I32x4 columns[kBatchGroups];
  I32x4 rows[kBatchGroups];
  const auto index = [&](size_t i, F32x8 xy) {
    const I32x8 indices = nearestIndex<S>(xy, axes);
    columns[i] = quad<0>(indices);
    rows[i] = quad<1>(indices);
  };
  inTwoPasses(span, groups, index, [&](Groups batch) {
    storeGroups(span.out, batch, [&](size_t i) {
      return decodeGroup(gather(rowsOf(texels, rows[i]).plus(columns[i], kPixelBytes)));
    });
  });
}

// The linear filter's second pass does not depend on the sampler, so all of them share it.
[[gnu::noinline]] void blendSlanted(const Span& span, Groups batch, const TexelPairs* columns,
                                    const TexelPairs* rows) {
  const Texels texels(*span.image);
  storeGroups(span.out, batch, [&](size_t i) {
    return blendPairs(rows[i], [&](I32x4 row) {
      return blendColumns<Pairing::mixed>(rowsOf(texels, row), columns[i]);
    });
  });
}

template <SamplerIndex S>
void readSlantedGroups(const Span& span, Groups groups) {
  const Axes axes = axesXY(*span.image);
  TexelPairs columns[kBatchGroups];
  TexelPairs rows[kBatchGroups];
  const auto index = [&](size_t i, F32x8 xy) {
    const PairsOf<F32x8> pairs = texelPairs<S>(xy, axes);
    columns[i] = quad<0>(pairs);
    rows[i] = quad<1>(pairs);
  };
  inTwoPasses(span, groups, index, [&](Groups batch) { blendSlanted(span, batch, columns, rows); });
}

template <Pairing P>
[[gnu::noinline]] void blendHorizontal(const Span& span, Groups batch, const TexelPairs* columns,
                                       const TexelPairs& rows) {
  const Texels texels(*span.image);
  const Addresses top = Addresses::all(texels.at(0, rows.first[0]));
  const Addresses bottom = Addresses::all(texels.at(0, rows.second[0]));
  const Group weight = spread(splat(rows.fraction[0]));
  if (all(isCollapsed(rows))) {
    storeGroups(span.out, batch, [&](size_t i) { return blendColumns<P>(top, columns[i]); });
  } else {
    storeGroups(span.out, batch, [&](size_t i) {
      return lerp(blendColumns<P>(top, columns[i]), blendColumns<P>(bottom, columns[i]), weight);
    });
  }
}

// All samples share their rows, whatever the step along them.
template <SamplerIndex S>
void readHorizontalGroups(const Span& span, Groups groups) {
  const TexelPairs rows = texelPairs<S>(splat(span.origin[1]), axisY(*span.image));
  const Axes axis = axisX(*span.image);
  TexelPairs columns[kBatchGroups];
  Mask open{};
  const auto index = [&](size_t i, F32x8 xy) {
    columns[i] = texelPairs<S>(quad<0>(xy), axis);
    open |= ~isCollapsed(columns[i]);
  };
  inTwoPasses(span, groups, index, [&](Groups batch) {
    const auto blend =
        any(open) ? blendHorizontal<Pairing::mixed> : blendHorizontal<Pairing::collapsed>;
    blend(span, batch, columns, rows);
    open = Mask{};
  });
}

}  // namespace
}  // namespace sint8_rgba
