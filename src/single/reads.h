// Reads of one pixel. The index rules see all of its coordinates at once, one axis to a lane.
#pragma once

#include "format/address.h"
#include "format/codec.h"
#include "format/index_rules.h"
#include "format/lerp.h"

namespace sint8_rgba {
namespace {

struct ImageKind {
  int axes;
  bool hasLayers;
};

constexpr ImageKind k1d{1, false};
constexpr ImageKind k2d{2, false};
constexpr ImageKind k3d{3, false};
constexpr ImageKind k1dArray{1, true};
constexpr ImageKind k2dArray{2, true};

// The image proper, or the one layer of an array that the coordinates select.
template <ImageKind K, class Coordinates>
Texels texelsAt(const ImageDescriptor& image, Coordinates at) {
  Texels texels(image);
  if constexpr (K.hasLayers) texels.origin = texels.at(0, 0, layerIndex(at, axesXYZ(image))[2]);
  return texels;
}

template <ImageKind K, class Colour, SamplerIndex S, class Coordinates>
Colour readNearest(const ImageDescriptor& image, Coordinates at) {
  constexpr int kAxisLanes = (1 << K.axes) - 1;
  const I32x4 index = nearestIndex<S>(at, axesXYZ(image));
  if (kHasBorder<S> && (signBits(index) & kAxisLanes) != 0) return Colour{};
  const Address texel = texelsAt<K>(image, at).at(index[0], index[1], K.axes == 3 ? index[2] : 0);
  return decode<Colour>(load<Pixel>(texel));
}

// Blends two slices, each blended from two rows, each blended from two texels. Whatever lies in the
// border is zero without a look inside, which also decides how far a NaN fraction spreads.
template <int AxisCount, SamplerIndex S>
F32x4 blendAxes(const Texels& texels, Address corner, TexelPairs pairs) {
  if constexpr (AxisCount == 0) {
    return decode<F32x4>(load<Pixel>(corner));
  } else {
    constexpr int kLane = AxisCount - 1;
    const auto valueAt = [&](int32_t index) {
      if (kHasBorder<S> && index < 0) return F32x4{};
      return blendAxes<AxisCount - 1, S>(texels, corner + offsetOf(index, texels.pitch[kLane]),
                                         pairs);
    };
    const F32x4 first = valueAt(pairs.first[kLane]);
    if (pairs.second[kLane] == pairs.first[kLane]) return first;
    return lerp(first, valueAt(pairs.second[kLane]), splat(pairs.fraction[kLane]));
  }
}

template <ImageKind K, SamplerIndex S>
F32x4 readLinear(const ImageDescriptor& image, F32x4 at) {
  // Spare lanes copy a real axis, or they would keep the rules off their quick path.
  constexpr int kZ = K.axes == 3 ? 2 : 0;
  const TexelPairs pairs = texelPairs<S>(shuffle<0, 1, kZ, 1>(at), axesOf<0, 1, kZ, 1>(image));
  const Texels texels = texelsAt<K>(image, at);
  if constexpr (K.axes == 1) {
    // These entries exist so that y cannot fade a 1D image into the border. It still selects the
    // row of an image that is no array, as long as that row exists.
    static_assert(kHasBorder<S>);
    if (pairs.first[0] < 0 && pairs.second[0] < 0) return F32x4{};
    const int32_t row = K.hasLayers ? 0 : max(pairs.first[1], 0);
    return blendAxes<1, S>(texels, texels.at(0, row), pairs);
  }
  return blendAxes<K.axes, S>(texels, texels.origin, pairs);
}

template <ImageKind K, class Colour, SamplerIndex S, class Coordinates>
Colour readPixel(const ImageDescriptor& image, Coordinates at) {
  if constexpr (kIsLinear<S>) {
    return readLinear<K, S>(image, at);
  } else {
    return readNearest<K, Colour, S>(image, at);
  }
}

}  // namespace
}  // namespace sint8_rgba
