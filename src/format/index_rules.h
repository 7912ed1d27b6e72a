// From coordinates to texel indices, lane by lane. A single-pixel read passes (x, y, z) with each
// lane's own axis; a wide read passes four x with the x axis in every lane.
//
// Whatever the coordinate, an index comes out inside the image, with two exceptions: under `clamp`
// a negative index stands for the border, and `clamp_none` trusts its caller.
#pragma once

#include "simd/arithmetic.h"
#include "sint8_rgba/sampler.h"

namespace sint8_rgba {
namespace {

using enum AddressMode;

template <SamplerIndex S>
constexpr bool kHasBorder = S.addressMode == clamp;
template <SamplerIndex S>
constexpr bool kIsLinear = S.filterMode == FilterMode::linear;
template <SamplerIndex S>
constexpr bool kIsNormalized = S.normalizedCoords == Coords::normalized;

struct Axis {
  F32x4 extent;
  I32x4 maxIndex;
};

Axis allAxes(const ImageDescriptor& image) { return {image.extent, image.maxIndex}; }

template <int K>
Axis axis(const ImageDescriptor& image) {
  return {shuffle<K, K, K, K>(image.extent), shuffle<K, K, K, K>(image.maxIndex)};
}

// The coordinate in texels. The repeating modes fold it into [0, extent], or NaN if not finite.
template <SamplerIndex S>
F32x4 scaled(F32x4 coordinate, Axis axis) {
  if constexpr (S.addressMode == clamp_repeat) {
    return axis.extent * (coordinate - floor(coordinate));
  } else if constexpr (S.addressMode == clamp_mirrored_repeat) {
    const F32x4 periods = rint(coordinate * 0.5f);
    return axis.extent * abs(coordinate - (periods + periods));
  } else {
    return kIsNormalized<S> ? axis.extent * coordinate : coordinate;
  }
}

template <SamplerIndex S>
I32x4 nearestIndex(F32x4 coordinate, Axis axis) {
  const F32x4 position = scaled<S>(coordinate, axis);
  if constexpr (S.addressMode == clamp_none) {
    return truncate(min(position, axis.extent - 1.0f));
  } else if constexpr (S.addressMode == clamp) {
    // A NaN fails both tests, but truncates to a negative number.
    return truncate(position) | (position < 0.0f) | (position >= axis.extent);
  } else if constexpr (S.addressMode == clamp_repeat) {
    return truncate(position) & (position < axis.extent);
  } else {
    return truncate(clampTo(position, axis.extent - 1.0f));
  }
}

I32x4 markBeyond(I32x4 index, Axis axis) { return index | (index > axis.maxIndex); }

template <SamplerIndex S>
I32x4 nearestIndex(I32x4 coordinate, Axis axis) {
  if constexpr (S.addressMode == clamp) return markBeyond(coordinate, axis);
  if constexpr (S.addressMode == clamp_edge) return clampTo(coordinate, axis.maxIndex);
  return coordinate;
}

// An array's layer is never scaled and always clamped. The bounds are whole numbers, so clamping
// before rounding gives the same layer as clamping after.
I32x4 layerIndex(F32x4 layer, Axis axis) { return roundToInt(clampTo(layer, axis.extent - 1.0f)); }
I32x4 layerIndex(I32x4 layer, Axis axis) { return clampTo(layer, axis.maxIndex); }

// The two texels that the linear filter blends along one axis, and the weight of the second.
// A pair is collapsed when both are the same texel, as on a texel's centre, and open otherwise.
struct TexelPairs {
  I32x4 first;
  I32x4 second;
  F32x4 fraction;
};

// `centres` counts texels from the centre of the first, and `whole` is its floor.
TexelPairs pairsAround(F32x4 centres, F32x4 whole) {
  const I32x4 first = truncate(whole);
  return {first, first - (whole != centres), centres - whole};
}

bool allCollapsed(const TexelPairs& pairs) { return all(pairs.second == pairs.first); }
bool allAdjacent(const TexelPairs& pairs) { return all(pairs.second - pairs.first == 1); }

// For indices from -1 to maxIndex + 1.
I32x4 wrap(I32x4 index, Axis axis) {
  return (index < 0 ? axis.maxIndex : index) & ~(index > axis.maxIndex);
}

template <SamplerIndex S>
TexelPairs texelPairs(F32x4 coordinate, Axis axis) {
  const F32x4 centres = scaled<S>(coordinate, axis) - 0.5f;
  if constexpr (S.addressMode == clamp_none) {
    return pairsAround(centres, floorOfSmall(centres));
  } else if constexpr (S.addressMode == clamp) {
    const auto [first, second, fraction] = pairsAround(centres, floor(centres));
    return {markBeyond(first, axis), markBeyond(second, axis), fraction};
  } else if constexpr (S.addressMode == clamp_repeat) {
    // The bound is there to catch NaN. From 2^23 texels on, subtracting the half can round back up
    // to the extent, so the first index too may need wrapping at the far end.
    const F32x4 bounded = max(centres, splat(-0.5f));
    const auto [first, second, fraction] = pairsAround(bounded, floorOfSmall(bounded));
    return {wrap(first, axis), second & ~(second > axis.maxIndex), fraction};
  } else {
    // Beyond the outermost centres both texels are the edge texel and the fraction is of no
    // account, so one clamp of the position does the work of clamping both indices.
    const F32x4 inside = clampTo(centres, toFloat(axis.maxIndex));
    return pairsAround(inside, toFloat(truncate(inside)));
  }
}

// Under `clamp`, whether a sample's texels on this axis all lie in the border, or none does. This
// is cheaper to tell from the position than from the indices. A NaN is neither.
template <SamplerIndex S>
Mask onlyBorder(F32x4 coordinate, Axis axis) {
  const F32x4 position = scaled<S>(coordinate, axis);
  if constexpr (!kIsLinear<S>) return (position < 0.0f) | (position >= axis.extent);
  return (position - 0.5f <= -1.0f) | (position - 0.5f >= axis.extent);
}

template <SamplerIndex S>
Mask noBorder(F32x4 coordinate, Axis axis) {
  const F32x4 position = scaled<S>(coordinate, axis);
  if constexpr (!kIsLinear<S>) return (position >= 0.0f) & (position < axis.extent);
  return (position >= 0.5f) & (position - 0.5f <= axis.extent - 1.0f);
}

}  // namespace
}  // namespace sint8_rgba
