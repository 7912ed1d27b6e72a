// The ways of loading a group's four pixels, or its four pairs of neighbouring pixels. None touches
// a byte before the lowest of them or after the highest.
#pragma once

#include "format/address.h"
#include "format/layout.h"

namespace sint8_rgba {
namespace {

// An address for each sample of a group.
struct Addresses {
  Address lane[4];

  static Addresses all(Address address) { return {address, address, address, address}; }

  [[nodiscard]] Addresses plus(const I32x4& index, Address pitch) const {
    return {lane[0] + offsetOf(index[0], pitch), lane[1] + offsetOf(index[1], pitch),
            lane[2] + offsetOf(index[2], pitch), lane[3] + offsetOf(index[3], pitch)};
  }

  [[nodiscard]] Addresses plus(Address offset) const { return plus(splat(1), offset); }
};

Addresses rowsOf(const Texels& texels, const I32x4& row) {
  return Addresses::all(texels.origin).plus(row, texels.pitch[1]);
}

Pixels gather(Addresses at) {
  return Pixels{load<Pixel>(at.lane[0]), load<Pixel>(at.lane[1]), load<Pixel>(at.lane[2]),
                load<Pixel>(at.lane[3])};
}

// A lane whose `marks` is negative lies in the border. It loads a zero instead, without a branch.
Pixels gatherInside(Addresses at, I32x4 marks) {
  static constexpr Pixel kBorderPixel = 0;
  for (int k = 0; k < 4; ++k) {
    at.lane[k] = marks[k] < 0 ? reinterpret_cast<Address>(&kBorderPixel) : at.lane[k];
  }
  return gather(at);
}

PixelPairs deinterleave(Pixels low, Pixels high) {
  return {shuffle<0, 2, 4, 6>(low, high), shuffle<1, 3, 5, 7>(low, high)};
}

PixelPairs gatherPairs(Addresses at) {
  using TwoPixels = Pixel __attribute__((vector_size(8)));
  const auto two = [](Address a, Address b) {
    return shuffle<0, 1, 2, 3>(load<TwoPixels>(a), load<TwoPixels>(b));
  };
  return deinterleave(two(at.lane[0], at.lane[1]), two(at.lane[2], at.lane[3]));
}

Pixels reverse(Pixels pixels) { return shuffle<3, 2, 1, 0>(pixels); }

// Samples that lie Step texels apart in one row, starting at `first`.
template <int Step>
Pixels loadRun(Address first) {
  static_assert(Step != 0 && -2 <= Step && Step <= 2);
  if constexpr (Step < 0) return reverse(loadRun<-Step>(first + offsetOf(3 * Step, kPixelBytes)));
  if constexpr (Step == 1) return load<Pixels>(first);
  return shuffle<0, 2, 5, 7>(load<Pixels>(first), load<Pixels>(first + 3 * kPixelBytes));
}

template <int Step>
PixelPairs loadPairRun(Address first) {
  if constexpr (Step == 1) {
    return {loadRun<Step>(first), loadRun<Step>(first + kPixelBytes)};
  } else if constexpr (Step == 2) {
    return deinterleave(load<Pixels>(first), load<Pixels>(first + sizeof(Pixels)));
  } else {
    const auto [left, right] = loadPairRun<-Step>(first + offsetOf(3 * Step, kPixelBytes));
    return {reverse(left), reverse(right)};
  }
}

}  // namespace
}  // namespace sint8_rgba
