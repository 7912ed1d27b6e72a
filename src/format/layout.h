// A group is four samples. This file alone knows how their sixteen floats are arranged:
//
//   plain       R0 G0 B0 A0  R1 G1 B1 A1  R2 G2 B2 A2  R3 G3 B3 A3
//   transposed  R0 R1 R2 R3  G0 G1 G2 G3  B0 B1 B2 B3  A0 A1 A2 A3
#pragma once

#include "format/codec.h"
#include "simd/biased_floats.h"

#if UNIT_IS_TRANSPOSED
#define LAYOUT_NAME transposed
#else
#define LAYOUT_NAME plain
#endif

namespace sint8_rgba {
namespace {

constexpr Layout kLayout = Layout::LAYOUT_NAME;
constexpr bool kTransposed = kLayout == Layout::transposed;

using Group = F32x16;

// One number for each sample, given to all four of its channels.
Group spread(F32x4 v) {
  if constexpr (kTransposed) return join(v, v, v, v);
  return join(splat(v[0]), splat(v[1]), splat(v[2]), splat(v[3]));
}

// One colour, given to all four samples.
Group repeat(F32x4 v) {
  if constexpr (kTransposed) return join(splat(v[0]), splat(v[1]), splat(v[2]), splat(v[3]));
  return join(v, v, v, v);
}

BiasedFloats decodeBiased(Pixels pixels) {
  return kTransposed ? bytesByPlace(pixels) : bytesInOrder(pixels);
}

// decodeBiased(pixels), where these are the last sample of `before` and the first three of `after`.
// Whole colours are simply handed on, but channels are cheaper to decode again than to shift.
BiasedFloats decodeBetween(BiasedFloats before, BiasedFloats after, Pixels pixels) {
  if constexpr (kTransposed) return decodeBiased(pixels);
  const Group next = after.floats;
  return {join(quad<3>(before.floats), quad<0>(next), quad<1>(next), quad<2>(next)), after.bias};
}

Group decodeGroup(Pixels pixels) { return decodeBiased(pixels).exact(); }

Pixels encodeGroup(Group group, F32x4 upper) {
  const I8x16 bytes = narrow(quantize(quad<0>(group), upper), quantize(quad<1>(group), upper),
                             quantize(quad<2>(group), upper), quantize(quad<3>(group), upper));
  return bitCast<Pixels>(kTransposed ? transpose(bytes) : bytes);
}

// A caller's array of samples: one array of whole pixels, or one for each channel.
template <class Float>
struct Samples {
  Float* planes[kTransposed ? 4 : 1];

  // Where the k-th four floats of the group that starts at sample `first` lie.
  [[nodiscard]] Float* quadAt(size_t first, size_t k) const {
    if constexpr (kTransposed) return planes[k] + first;
    return planes[0] + 4 * (first + k);
  }

  [[nodiscard]] F32x4 loadColour(size_t i) const {
    if constexpr (!kTransposed) return load<F32x4>(quadAt(i, 0));
    return F32x4{*quadAt(i, 0), *quadAt(i, 1), *quadAt(i, 2), *quadAt(i, 3)};
  }

  [[nodiscard]] Group loadGroup(size_t group) const {
    const auto part = [&](size_t k) { return load<F32x4>(quadAt(4 * group, k)); };
    return join(part(0), part(1), part(2), part(3));
  }

  void storeGroup(size_t group, Group value) const {
    if constexpr (kTransposed) {
      store(quadAt(4 * group, 0), quad<0>(value));
      store(quadAt(4 * group, 1), quad<1>(value));
      store(quadAt(4 * group, 2), quad<2>(value));
      store(quadAt(4 * group, 3), quad<3>(value));
    } else {
      store(quadAt(4 * group, 0), value);
    }
  }
};

// Eight samples in the same layout.
EightWideResult<kLevel> joinGroups(Group low, Group high) {
  struct {
    Group first, second;
  } floats{low, high};
  if constexpr (kTransposed) {
    floats = {join(quad<0>(low), quad<0>(high), quad<1>(low), quad<1>(high)),
              join(quad<2>(low), quad<2>(high), quad<3>(low), quad<3>(high))};
  }
  return bitCast<EightWideResult<kLevel>>(floats);
}

}  // namespace
}  // namespace sint8_rgba
