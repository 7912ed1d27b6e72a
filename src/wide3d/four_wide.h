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
  const I32x4 column = nearestIndex<S>(x, axisX(image));
  const I32x4 row = nearestIndex<S>(y, axisY(image));
  const I32x4 slice = nearestIndex<S>(z, axisZ(image));
  const Addresses at = slicesOf(texels, slice).plus(row, texels.pitch[1]).plus(column, kPixelBytes);
  const I32x4 marks = column | row | slice;
  return decodeGroup(kHasBorder<S> && any(marks) ? gatherInside(at, marks) : gather(at));
}

// For samples whose texels are all squares of two by two, so that one address each will do.
Group blendSquares(Addresses corner, Address rowPitch, F32x4 columnFraction, F32x4 rowFraction) {
  const Group weight = spread(columnFraction);
  return lerp(lerp(gatherPairs(corner), weight), lerp(gatherPairs(corner.plus(rowPitch)), weight),
              spread(rowFraction));
}

// No axis is ever skipped, so under `clamp` a coordinate that is not finite always gives NaN.
template <SamplerIndex S>
Group read4(const ImageDescriptor& image, F32x4 x, F32x4 y, F32x4 z) {
  if constexpr (!kIsLinear<S>) return read4Nearest<S>(image, x, y, z);
  const Texels texels(image);
  const Address rowPitch = texels.pitch[1];
  const TexelPairs columns = texelPairs<S>(x, axisX(image));
  const TexelPairs rows = texelPairs<S>(y, axisY(image));
  const TexelPairs slices = texelPairs<S>(z, axisZ(image));

  if (kHasBorder<S> && any(borderMarks(columns) | borderMarks(rows) | borderMarks(slices))) {
    return blendPairs(slices, [&](I32x4 slice) {
      return blendWithBorder(slicesOf(texels, slice), slice, rowPitch, columns, rows);
    });
  }
  if (all(isAdjacent(columns)) && all(isAdjacent(rows))) {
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
