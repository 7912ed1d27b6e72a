// From coordinates to texel indices, lane by lane. A single-pixel read passes (x, y, z) with each
// lane's own axis, a wide read passes four x and four y; the rules do not care which.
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

// The size of each lane's axis.
template <class F>
struct Axes {
  F extent;
  Ints<F> maxIndex;

  // Equal for a valid image. The nearest filter goes by `extent`, the linear one by `maxIndex`.
  [[nodiscard]] F lastTexel() const { return extent - 1.0f; }
  [[nodiscard]] F lastCentre() const { return toFloat(maxIndex); }
};

template <int... Lanes>
auto axesOf(const ImageDescriptor& image) {
  using F = decltype(shuffle<Lanes...>(image.extent));
  return Axes<F>{shuffle<Lanes...>(image.extent), shuffle<Lanes...>(image.maxIndex)};
}

Axes<F32x4> axesXYZ(const ImageDescriptor& image) { return {image.extent, image.maxIndex}; }
Axes<F32x4> axisX(const ImageDescriptor& image) { return axesOf<0, 0, 0, 0>(image); }
Axes<F32x4> axisY(const ImageDescriptor& image) { return axesOf<1, 1, 1, 1>(image); }
Axes<F32x4> axisZ(const ImageDescriptor& image) { return axesOf<2, 2, 2, 2>(image); }
Axes<F32x8> axesXY(const ImageDescriptor& image) { return axesOf<0, 0, 0, 0, 1, 1, 1, 1>(image); }

// The coordinate in texels. The repeating modes fold it into [0, extent], or NaN if not finite.
template <SamplerIndex S, class F>
F scaled(F coordinate, Axes<F> axes) {
  if constexpr (S.addressMode == clamp_repeat) {
    return axes.extent * (coordinate - floor(coordinate));
  } else if constexpr (S.addressMode == clamp_mirrored_repeat) {
    const F periods = rint(coordinate * 0.5f);
    return axes.extent * abs(coordinate - (periods + periods));
  } else {
    return kIsNormalized<S> ? axes.extent * coordinate : coordinate;
  }
}

// The far end of a period is the start of the next. A NaN goes there too.
template <class F>
F wrapAtEnd(F position, Axes<F> axes) {
  return keepBits(position, position < axes.extent);
}

template <SamplerIndex S, class F>
Ints<F> nearestIndex(F coordinate, Axes<F> axes) {
  const F position = scaled<S>(coordinate, axes);
  if constexpr (S.addressMode == clamp_none) {
    return truncate(min(position, axes.lastTexel()));
  } else if constexpr (S.addressMode == clamp) {
    // A NaN fails both tests, but truncates to a negative number.
    return truncate(position) | (position < 0.0f) | (position >= axes.extent);
  } else if constexpr (S.addressMode == clamp_repeat) {
    return truncate(wrapAtEnd(position, axes));
  } else {
    return truncate(clampTo(position, axes.lastTexel()));
  }
}

template <class F>
Ints<F> markBeyond(Ints<F> index, Axes<F> axes) {
  return index | (index > axes.maxIndex);
}

template <SamplerIndex S>
I32x4 nearestIndex(I32x4 coordinate, Axes<F32x4> axes) {
  if constexpr (S.addressMode == clamp) return markBeyond(coordinate, axes);
  if constexpr (S.addressMode == clamp_edge) return clampTo(coordinate, axes.maxIndex);
  return coordinate;
}

// An array's layer is never scaled and always clamped. The bounds are whole numbers, so clamping
// before rounding gives the same layer as clamping after, and the rounding cannot overflow.
I32x4 layerIndex(F32x4 layer, Axes<F32x4> axes) {
  return rintToInt(clampTo(layer, axes.lastTexel()));
}

I32x4 layerIndex(I32x4 layer, Axes<F32x4> axes) { return clampTo(layer, axes.maxIndex); }

// The two texels that the linear filter blends along one axis, and the weight of the second.
// A pair is collapsed when both are the same texel, as on a texel's centre, and open otherwise.
template <class F>
struct PairsOf {
  Ints<F> first;
  Ints<F> second;
  F fraction;
};

using TexelPairs = PairsOf<F32x4>;

// In the functions below, `centres` is a position in texels counted from the centre of texel 0.

template <class F>
Ints<F> isBetweenCentres(F centres, Axes<F> axes) {
  return (centres >= 0.0f) & (centres <= axes.lastCentre());
}

// `whole` and `first` are both the floor of `centres`.
template <class F>
PairsOf<F> pairsAround(F centres, F whole, Ints<F> first) {
  return {first, first - (whole != centres), centres - whole};
}

// Between the outermost centres all address modes agree, and the floor is a mere truncation.
template <class F>
PairsOf<F> innerPairs(F centres) {
  return pairsAround(centres, toFloat(truncate(centres)), truncate(centres));
}

// Indices of any size. One that does not fit, or a NaN, comes out negative.
template <class F>
PairsOf<F> unboundedPairs(F centres) {
  return pairsAround(centres, floor(centres), truncate(floor(centres)));
}

template <SamplerIndex S, class F>
PairsOf<F> texelPairs(F coordinate, Axes<F> axes) {
  const F centres = scaled<S>(coordinate, axes) - 0.5f;
  if constexpr (S.addressMode == clamp_edge || S.addressMode == clamp_mirrored_repeat) {
    // Beyond the outermost centres both texels are the edge texel and the fraction is of no
    // account, so one clamp of the position does the work of clamping both indices.
    return innerPairs(clampTo(centres, axes.lastCentre()));
  }
  if (all(isBetweenCentres(centres, axes))) [[likely]] {
    return innerPairs(centres);
  }

  if constexpr (S.addressMode == clamp_repeat) {
    // From 2^23 texels on, subtracting the half can round back up to the extent.
    const auto [first, second, fraction] = unboundedPairs(wrapAtEnd(centres, axes));
    return {first < 0 ? axes.maxIndex : first, second > axes.maxIndex ? Ints<F>{} : second,
            fraction};
  } else if constexpr (S.addressMode == clamp) {
    const auto [first, second, fraction] = unboundedPairs(centres);
    return {markBeyond(first, axes), markBeyond(second, axes), fraction};
  } else {
    return unboundedPairs(centres);
  }
}

template <int K>
TexelPairs quad(const PairsOf<F32x8>& pairs) {
  return {quad<K>(pairs.first), quad<K>(pairs.second), quad<K>(pairs.fraction)};
}

Mask isCollapsed(const TexelPairs& pairs) { return pairs.second == pairs.first; }
Mask isAdjacent(const TexelPairs& pairs) { return pairs.second - pairs.first == 1; }

// Under `clamp`, whether a sample's texels on an axis all lie in the border, or none does. This is
// cheaper to tell from the position than from the indices. A NaN is neither.
template <SamplerIndex S, class F>
Ints<F> onlyBorder(F coordinate, Axes<F> axes) {
  const F position = scaled<S>(coordinate, axes);
  if constexpr (!kIsLinear<S>) return (position < 0.0f) | (position >= axes.extent);
  return (position - 0.5f <= -1.0f) | (position - 0.5f >= axes.extent);
}

template <SamplerIndex S, class F>
Ints<F> noBorder(F coordinate, Axes<F> axes) {
  const F position = scaled<S>(coordinate, axes);
  if constexpr (!kIsLinear<S>) return (position >= 0.0f) & (position < axes.extent);
  return isBetweenCentres(position - 0.5f, axes);
}

}  // namespace
}  // namespace sint8_rgba
