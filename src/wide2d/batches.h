// The loops of the generic span read. From a position to its colour is one long chain of dependent
// instructions, more than a processor can look across. So each loop works on a batch of groups in
// two passes: first all their indices and fractions, then all their loads and blends.
#pragma once

#include "wide2d/blend.h"
#include "wide2d/span.h"

namespace sint8_rgba {
namespace {

constexpr size_t kBatchGroups = 16;

template <class ReadBatch>
void inBatches(Groups groups, ReadBatch readBatch) {
  for (size_t begin = groups.begin; begin < groups.end; begin += kBatchGroups) {
    readBatch(Groups{begin, min(begin + kBatchGroups, groups.end)});
  }
}

template <SamplerIndex S>
void readNearestGroups(const Span& span, Groups groups) {
  const Texels texels(*span.image);
  const Axis xAxis = axis<0>(*span.image);
  const Axis yAxis = axis<1>(*span.image);
  Walk walk(span, groups.begin);
  inBatches(groups, [&](Groups batch) {
    I32x4 columns[kBatchGroups];
    I32x4 rows[kBatchGroups];
    for (size_t i = 0; i < batch.end - batch.begin; ++i, walk.next()) {
      columns[i] = nearestIndex<S>(walk.x(), xAxis);
      rows[i] = nearestIndex<S>(walk.y(), yAxis);
    }
    storeGroups(span.out, batch, [&](size_t group) {
      const size_t i = group - batch.begin;
      return decodeGroup(gather(rowsOf(texels, rows[i]).plus(columns[i], kPixelBytes)));
    });
  });
}

// The texel pairs of a batch on one axis.
class PairBatch {
 public:
  template <SamplerIndex S, class Coordinates>
  void plan(size_t groups, Axis axis, Coordinates nextCoordinates) {
    I32x4 inAllGaps = splat(-1);
    I32x4 inAnyGap{};
    for (size_t i = 0; i < groups; ++i) {
      const TexelPairs pairs = texelPairs<S>(nextCoordinates(), axis);
      pairs_[i] = pairs;
      inAllGaps &= pairs.second - pairs.first;
      inAnyGap |= pairs.second - pairs.first;
    }
    pairing = all(inAnyGap == 0)                        ? Pairing::collapsed
              : all((inAllGaps == 1) & (inAnyGap == 1)) ? Pairing::adjacent
                                                        : Pairing::mixed;
  }
  const TexelPairs& operator[](size_t i) const { return pairs_[i]; }
  Pairing pairing;

 private:
  TexelPairs pairs_[kBatchGroups];
};

[[gnu::noinline]] void blendSlanted(const Span& span, Groups batch, const PairBatch& columns,
                                    const PairBatch& rows) {
  const Texels texels(*span.image);
  if (columns.pairing == Pairing::adjacent && rows.pairing == Pairing::adjacent) {
    return storeGroups(span.out, batch, [&](size_t group) {
      const size_t i = group - batch.begin;
      return blendSquares(rowsOf(texels, rows[i].first).plus(columns[i].first, kPixelBytes),
                          texels.pitch[1], columns[i].fraction, rows[i].fraction);
    });
  }
  storeGroups(span.out, batch, [&](size_t group) {
    const size_t i = group - batch.begin;
    return blendPairs(rows[i], [&](const I32x4& row) {
      return blendColumns<Pairing::mixed>(rowsOf(texels, row), columns[i]);
    });
  });
}

template <Pairing P>
void blendLevelAs(const Span& span, Groups batch, const PairBatch& columns,
                  const TexelPairs& rows) {
  const Texels texels(*span.image);
  const Addresses top = Addresses::all(texels.at(0, rows.first[0]));
  const Addresses bottom = Addresses::all(texels.at(0, rows.second[0]));
  const Group weight = spread(splat(rows.fraction[0]));
  if (allCollapsed(rows)) {
    return storeGroups(span.out, batch, [&](size_t group) {
      return blendColumns<P>(top, columns[group - batch.begin]);
    });
  }
  storeGroups(span.out, batch, [&](size_t group) {
    const TexelPairs& c = columns[group - batch.begin];
    return lerp(blendColumns<P>(top, c), blendColumns<P>(bottom, c), weight);
  });
}

[[gnu::noinline]] void blendLevel(const Span& span, Groups batch, const PairBatch& columns,
                                  const TexelPairs& rows) {
  switch (columns.pairing) {
    case Pairing::collapsed: return blendLevelAs<Pairing::collapsed>(span, batch, columns, rows);
    case Pairing::adjacent: return blendLevelAs<Pairing::adjacent>(span, batch, columns, rows);
    case Pairing::mixed: return blendLevelAs<Pairing::mixed>(span, batch, columns, rows);
  }
}

template <SamplerIndex S>
void readLinearGroups(const Span& span, Groups groups) {
  Walk xs(span, groups.begin);
  Walk ys(span, groups.begin);
  inBatches(groups, [&](Groups batch) {
    PairBatch columns;
    columns.plan<S>(batch.end - batch.begin, axis<0>(*span.image), [&] {
      F32x4 x = xs.x();
      xs.next();
      return x;
    });
    if (span.step[1] == 0)
      return blendLevel(span, batch, columns,
                        texelPairs<S>(splat(span.origin[1]), axis<1>(*span.image)));
    PairBatch rows;
    rows.plan<S>(batch.end - batch.begin, axis<1>(*span.image), [&] {
      F32x4 y = ys.y();
      ys.next();
      return y;
    });
    blendSlanted(span, batch, columns, rows);
  });
}

}  // namespace
}  // namespace sint8_rgba
