// Between a pixel, four signed bytes in a 32-bit word, and a colour, four 32-bit lanes.
#pragma once

#include <type_traits>

#include "simd/arithmetic.h"
#include "simd/bytes.h"

namespace sint8_rgba {
namespace {

using Pixel = int32_t;

// A Pixel in each lane.
using Pixels = I32x4;

// The two pixels that each of four samples blends along a row.
struct PixelPairs {
  Pixels first;
  Pixels second;
};

template <class Colour>
Colour decode(Pixel pixel) {
  if constexpr (std::is_same_v<Colour, U32x4>) {
    return zeroExtend(pixel);
  } else {
    return __builtin_convertvector(signExtend<0>(Pixels{pixel}), Colour);
  }
}

const WriteConstants& writeConstants(const ImageDescriptor& image) {
  return *reinterpret_cast<const WriteConstants*>(image.writeConstants - kWriteConstantsBias);
}

// Only the upper bound is needed: it catches NaN and whatever is too large for an int, while
// whatever is too small becomes INT32_MIN, which saturates the right way.
I32x4 quantize(F32x4 colour, F32x4 upper) { return roundToInt(min(colour, upper)); }

Pixel encode(I32x4 colour) { return bitCast<Pixels>(narrow(colour, colour, colour, colour))[0]; }
Pixel encode(U32x4 colour) { return encode(bitCast<I32x4>(min(colour, U32x4{} + INT32_MAX))); }
Pixel encode(F32x4 colour, F32x4 upper) { return encode(quantize(colour, upper)); }

}  // namespace
}  // namespace sint8_rgba
