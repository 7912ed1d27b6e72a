// Four-wide reads of a 3D image.
#pragma once

#include "wide2d/blend.h"

namespace sint8_rgba {
namespace {

Addresses slicesOf(const Texels& texels, I32x4 slice) {
  return Addresses::all(texels.origin).plus(slice, texels.pitch[2]);
}

template <SamplerIndex S>
Group read4Nearest(const ImageDescriptor& image, F32x4 x, F32x4 y, F32x4 z) {
  const Texels texels(image);
  const I32x4 column = nearestIndex<S>(x, axis<0>(image));
  const I32x4 row = nearestIndex<S>(y, axis<1>(image));
  const I32x4 slice = nearestIndex<S>(z, axis<2>(image));
  const Addresses at = slicesOf(texels, slice).plus(row, texels.pitch[1]).plus(column, kPixelBytes);
  const I32x4 marks = column | row | slice;
  return decodeGroup(kHasBorder<S> && any(marks) ? gatherInside(at, marks) : gather(at));
}

// No axis is ever skipped, so under `clamp` a coordinate that is not finite always gives NaN.
template <SamplerIndex S>
Group read4(const ImageDescriptor& image, F32x4 x, F32x4 y, F32x4 z) {
  if constexpr (!kIsLinear<S>) return read4Nearest<S>(image, x, y, z);
  const Texels texels(image);
  const Address rowPitch = texels.pitch[1];
  const TexelPairs columns = texelPairs<S>(x, axis<0>(image));
  const TexelPairs rows = texelPairs<S>(y, axis<1>(image));
  const TexelPairs slices = texelPairs<S>(z, axis<2>(image));

  if (kHasBorder<S> && any(borderMarks(columns) | borderMarks(rows) | borderMarks(slices))) {
    return blendPairs(slices, [&](I32x4 slice) {
      return blendWithBorder(slicesOf(texels, slice), slice, rowPitch, columns, rows);
    });
  }
  if (allAdjacent(columns) && allAdjacent(rows)) {
    return blendPairs(slices, [&](I32x4 slice) {
      const Addresses corner =
          slicesOf(texels, slice).plus(rows.first, rowPitch).plus(columns.first, kPixelBytes);
      return blendSquares(corner, rowPitch, columns.fraction, rows.fraction);
    });
  }
  return blendPairs(slices, [&](I32x4 slice) {
    return blendPairs(rows, [&](I32x4 row) {
      return blendColumns<Pairing::mixed>(slicesOf(texels, slice).plus(row, rowPitch), columns);
    });
  });
}

}  // namespace
}  // namespace sint8_rgba
