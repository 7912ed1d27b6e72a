// A horizontal line with a whole step.
#pragma once

#include "single/reads.h"
#include "spanfast/kernels.h"
#include "spanfast/whole_line.h"

namespace sint8_rgba {
namespace {

// Moves the end of the interior by one group, in the few cases where the layouts disagree about the
// group at the far edge of a line with a step of 1 or -1. An interior group is weighted with the
// origin's phase and a straddling group with the fractions of its own rounded positions, so this
// decides the low bits of that group wherever positions are not exact. Callers may rely on them.
//
// The rule is that of a window which slides two groups at a time, hence the parities.
template <SamplerIndex S>
size_t slidingWindowEnd(const WholeAxis& x, Groups interior, size_t groups, bool fadesAtBottom) {
  if (x.pace() != 1 || !x.isOpen() || interior.empty()) return interior.end;
  const bool backward = x.step < 0;
  const bool inPairs = (interior.end - interior.begin) % 2 == 0;
  if constexpr (kTransposed) {
    // Takes the next group too if only its very last texel lies outside.
    const bool overhangs = interior.end < groups && x.farthest(interior.end) == x.size;
    return interior.end + (overhangs && (inPairs || !backward) && !fadesAtBottom);
  } else {
    // Leaves an odd last group that ends right on column 0.
    const bool endsOnEdge = x.farthest(interior.end - 1) == x.size - 1;
    return interior.end - (S.addressMode == clamp_edge && backward && endsOnEdge && !inPairs);
  }
}

// The one group whose last texel lies outside the row and is the edge texel again, or the border.
template <SamplerIndex S>
void readOverhang(const Interior& interior, bool backward) {
  const Group weight = spread(splat(interior.columnPhase));
  sweep(interior, [&](Address at) {
    const Pixels inner = backward ? loadRun<-1>(at + kPixelBytes) : loadRun<1>(at);
    const Pixels outer = shuffle<1, 2, 3, 7>(inner, kHasBorder<S> ? Pixels{} : inner);
    return lerp(backward ? PixelPairs{outer, inner} : PixelPairs{inner, outer}, weight);
  });
}

// When one of the two rows is border, the kernels read the other alone and this does the rest.
void blendWithBorderRow(Samples<float> out, Groups groups, const TexelPairs& rows) {
  const bool borderAbove = rows.first[0] < 0;
  storeGroups(out, groups, [&](size_t i) {
    const Group row = out.loadGroup(groups.begin + i);
    return lerp(borderAbove ? Group{} : row, borderAbove ? row : Group{}, spread(rows.fraction));
  });
}

template <SamplerIndex S>
void readHorizontalInterior(const Span& span, const WholeAxis& x, const TexelPairs& rows,
                            Groups groups) {
  const Texels texels(*span.image);
  const int32_t top = rows.first[0];
  const int32_t bottom = rows.second[0];
  const bool hasBorderRow = kHasBorder<S> && (top < 0 || bottom < 0);
  const auto interiorOf = [&](Groups part) {
    return Interior{
        .out = span.out,
        .groups = part,
        .first = texels.at(x.texelOf(part.begin), top < 0 ? bottom : top),
        .stride = static_cast<Address>(x.step) * kPixelBytes,
        .toSecondRow = hasBorderRow || top == bottom ? 0 : texels.pitch[1],
        .columnPhase = x.phase,
        .rowPhase = rows.fraction[0],
    };
  };
  const bool overhangs = x.farthest(groups.end - 1) == x.size;
  readAlongRow(interiorOf({groups.begin, groups.end - overhangs}), x.step);
  if (overhangs) readOverhang<S>(interiorOf({groups.end - 1, groups.end}), x.step < 0);
  if (hasBorderRow) blendWithBorderRow(span.out, groups, rows);
}

// Beyond an edge, all samples of a horizontal line have one colour.
template <SamplerIndex S>
void fillBeyondEdge(const Span& span, Groups groups) {
  if (groups.empty()) return;
  const F32x4 first = span.positionOf(4 * groups.begin);
  fill(span, groups, kHasBorder<S> ? F32x4{} : readLinear<k2d, S>(*span.image, first));
}

template <SamplerIndex S>
void readHorizontalRun(const Span& span, const WholeAxis& x) {
  const size_t groups = span.groups();
  const TexelPairs rows = texelPairs<S>(splat(span.origin[1]), axisY(*span.image));
  // A y just above -0.5 gets past the all-outside test and still rounds to the border row.
  if (rows.first[0] < 0 && rows.second[0] < 0) return fill(span, {0, groups}, F32x4{});

  auto [touching, interior] = crossing(x, groups);
  interior.end = max(interior.end, interior.begin);
  interior.end = slidingWindowEnd<S>(x, interior, groups, rows.second[0] < 0);

  fillBeyondEdge<S>(span, {0, touching.begin});
  if (!interior.empty()) readHorizontalInterior<S>(span, x, rows, interior);
  readStraddling<S>(span, {touching, interior});
  fillBeyondEdge<S>(span, {touching.end, groups});
}

}  // namespace
}  // namespace sint8_rgba
