// Four-wide and eight-wide reads of a 2D image. Neighbouring work-items tend to read neighbouring
// texels, so each call looks for a pattern that takes fewer loads. No choice changes a value.
#pragma once

#include "wide2d/blend.h"

namespace sint8_rgba {
namespace {

// All ones in the lanes that lie Step further on than the lane before.
template <int Step>
Mask inStep(I32x4 index) {
  return index == splat(index[0]) + Step * I32x4{0, 1, 2, 3};
}

template <SamplerIndex S>
Group read4Nearest(const ImageDescriptor& image, F32x4 x, F32x4 y) {
  const Texels texels(image);
  const I32x4 column = nearestIndex<S>(x, axisX(image));
  const I32x4 row = nearestIndex<S>(y, axisY(image));
  const Addresses at = rowsOf(texels, row).plus(column, kPixelBytes);
  if (kHasBorder<S> && any(column | row)) return decodeGroup(gatherInside(at, column | row));
  if (all(inStep<1>(column) & inStep<0>(row))) return decodeGroup(loadRun<1>(at.lane[0]));
  return decodeGroup(gather(at));
}

Group bilinearWithBorder(const Texels& texels, TexelPairs columns, TexelPairs rows) {
  // An infinite coordinate gives a collapsed pair in the border, whose NaN fraction must not count.
  columns.fraction = keepBits(columns.fraction, ~isCollapsed(columns));
  // Of two NaNs, x's comes out. Left to the arithmetic, that would hang on the order of operands.
  rows.fraction = keepBits(rows.fraction, ~isCollapsed(rows) & isNumber(columns.fraction));
  return blendWithBorder(Addresses::all(texels.origin), I32x4{}, texels.pitch[1], columns, rows);
}

template <Pairing P>
Group bilinearGather(const Texels& texels, const TexelPairs& columns, const TexelPairs& rows) {
  return blendPairsOrSkip(rows,
                          [&](I32x4 row) { return blendColumns<P>(rowsOf(texels, row), columns); });
}

Group bilinear(const Texels& texels, const TexelPairs& columns, const TexelPairs& rows) {
  const Mask sameRows = inStep<0>(rows.first) & inStep<0>(rows.second);
  const auto start = [&](I32x4 row) { return texels.at(columns.first[0], row[0]); };
  const Group weight = spread(columns.fraction);

  if (all(isAdjacent(columns))) {
    if (all(sameRows & inStep<1>(columns.first))) {
      return blendPairsOrSkip(rows,
                              [&](I32x4 row) { return lerp(loadPairRun<1>(start(row)), weight); });
    }
    if (all(sameRows & inStep<2>(columns.first))) {
      return blendPairsOrSkip(rows,
                              [&](I32x4 row) { return lerp(loadPairRun<2>(start(row)), weight); });
    }
    return bilinearGather<Pairing::adjacent>(texels, columns, rows);
  }
  if (!all(isCollapsed(columns))) return bilinearGather<Pairing::mixed>(texels, columns, rows);
  if (all(sameRows & inStep<1>(columns.first))) {
    return blendPairsOrSkip(rows, [&](I32x4 row) { return decodeGroup(loadRun<1>(start(row))); });
  }
  return bilinearGather<Pairing::collapsed>(texels, columns, rows);
}

template <SamplerIndex S>
Group read4(const ImageDescriptor& image, F32x4 x, F32x4 y) {
  if constexpr (!kIsLinear<S>) return read4Nearest<S>(image, x, y);
  const TexelPairs columns = texelPairs<S>(x, axisX(image));
  const TexelPairs rows = texelPairs<S>(y, axisY(image));
  if (kHasBorder<S> && any(borderMarks(columns) | borderMarks(rows))) {
    return bilinearWithBorder(Texels(image), columns, rows);
  }
  return bilinear(Texels(image), columns, rows);
}

template <SamplerIndex S>
EightWideResult<kLevel> read8(const ImageDescriptor& image, F32x8 x, F32x8 y) {
  return joinGroups(read4<S>(image, quad<0>(x), quad<0>(y)),
                    read4<S>(image, quad<1>(x), quad<1>(y)));
}

}  // namespace
}  // namespace sint8_rgba
