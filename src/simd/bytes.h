// Between bytes and 32-bit lanes.
#pragma once

#include <immintrin.h>

#include "simd/level.h"
#include "simd/vectors.h"

namespace sint8_rgba {
namespace {

using I8x16 = std::int8_t __attribute__((vector_size(16)));
using U8x16 = std::uint8_t __attribute__((vector_size(16)));

// Hides how a value was made, so that the optimiser keeps the instructions that made it.
template <class V>
V opaque(V v) {
  asm("" : "+x"(v));
  return v;
}

// The four bytes of lane K, each sign-extended into a lane of its own.
template <int K>
I32x4 signExtend(I32x4 words) {
  if constexpr (kLevel == Level::SSE3) {
    const __m128i bytes = words;
    const __m128i twice = K < 2 ? _mm_unpacklo_epi8(bytes, bytes) : _mm_unpackhi_epi8(bytes, bytes);
    const I32x4 fourTimes =
        K % 2 == 0 ? _mm_unpacklo_epi16(twice, twice) : _mm_unpackhi_epi16(twice, twice);
    // Seeing that the shift discards three of the copies, Clang would unpack with whatever
    // register is free, and so chain each pixel to the one before.
    return opaque(fourTimes) >> 24;
  } else {
    return __builtin_convertvector(
        shuffle<4 * K, 4 * K + 1, 4 * K + 2, 4 * K + 3>(bitCast<I8x16>(words)), I32x4);
  }
}

U32x4 zeroExtend(int32_t word) {
  return __builtin_convertvector(shuffle<0, 1, 2, 3>(bitCast<U8x16>(I32x4{word})), U32x4);
}

// Sixteen lanes, each saturated to a signed byte, in order.
I8x16 narrow(I32x4 a, I32x4 b, I32x4 c, I32x4 d) {
  return bitCast<I8x16>(_mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
}

// Of a 4 x 4 matrix. Interleaving its halves twice does it, and becomes one pshufb where that
// exists.
I8x16 transpose(I8x16 bytes) {
  const auto interleaveHalves = [](I8x16 v) {
    return shuffle<0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15>(v);
  };
  const I8x16 once = interleaveHalves(bytes);
  return interleaveHalves(kLevel == Level::SSE3 ? opaque(once) : once);
}

}  // namespace
}  // namespace sint8_rgba
