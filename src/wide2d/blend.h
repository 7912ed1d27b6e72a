// The linear filter on a group, one axis at a time. Each function skips the second texel, row or
// slice only where all four samples can do without it, and none loads a texel that no pair names.
#pragma once

#include "format/fetch.h"
#include "format/index_rules.h"
#include "format/lerp.h"

namespace sint8_rgba {
namespace {

// What a set of column pairs is known to have in common, which decides how they can be loaded.
enum class Pairing { collapsed, adjacent, mixed };

template <Pairing P>
Group blendColumns(Addresses rows, const TexelPairs& columns) {
  const Addresses first = rows.plus(columns.first, kPixelBytes);
  const Group weight = spread(columns.fraction);
  if constexpr (P == Pairing::collapsed) return decodeGroup(gather(first));
  if constexpr (P == Pairing::adjacent) return lerp(gatherPairs(first), weight);
  return lerp({gather(first), gather(rows.plus(columns.second, kPixelBytes))}, weight);
}

// Blends what valueAt(index) gives for the two rows, or slices, of each pair.
template <class ValueAt>
Group blendPairs(const TexelPairs& pairs, ValueAt valueAt) {
  return lerp(valueAt(pairs.first), valueAt(pairs.second), spread(pairs.fraction));
}

template <class ValueAt>
Group blendPairsOrSkip(const TexelPairs& pairs, ValueAt valueAt) {
  const Group first = valueAt(pairs.first);
  return all(isCollapsed(pairs)) ? first
                                 : lerp(first, valueAt(pairs.second), spread(pairs.fraction));
}

// Negative in the lanes where a pair reaches into the border.
I32x4 borderMarks(const TexelPairs& pairs) { return pairs.first | pairs.second; }

// One slice of an image with a border; `sliceMarks` is negative where the slice itself is border.
Group blendWithBorder(Addresses slice, I32x4 sliceMarks, Address rowPitch,
                      const TexelPairs& columns, const TexelPairs& rows) {
  return blendPairs(rows, [&](I32x4 row) {
    const auto texels = [&](I32x4 column) {
      return gatherInside(slice.plus(row, rowPitch).plus(column, kPixelBytes),
                          sliceMarks | row | column);
    };
    return lerp({texels(columns.first), texels(columns.second)}, spread(columns.fraction));
  });
}

}  // namespace
}  // namespace sint8_rgba
