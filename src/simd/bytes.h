// Between bytes and 32-bit lanes.
#pragma once

#include <immintrin.h>

#include "simd/level.h"
#include "simd/vectors.h"

namespace sint8_rgba {
namespace {

using I8x16 = std::int8_t __attribute__((vector_size(16)));
using U8x16 = std::uint8_t __attribute__((vector_size(16)));

// The four bytes of lane K, each in a lane of its own.
template <int K>
I32x4 signExtend(I32x4 words) {
  return __builtin_convertvector(quad<K>(bitCast<I8x16>(words)), I32x4);
}

U32x4 zeroExtend(int32_t word) {
  return __builtin_convertvector(quad<0>(bitCast<U8x16>(I32x4{word})), U32x4);
}

// Sixteen lanes, each saturated to a signed byte, in order.
I8x16 narrow(I32x4 a, I32x4 b, I32x4 c, I32x4 d) {
  return bitCast<I8x16>(_mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
}

// Of a 4 x 4 matrix.
I8x16 transpose(I8x16 bytes) {
  if constexpr (kLevel == Level::SSE3) {
    // Interleaving the halves twice does it in four instructions. The empty asm keeps Clang from
    // merging them into one shuffle, for which it would then spend twelve.
    const auto interleaveHalves = [](__m128i v) {
      __m128i high = _mm_unpackhi_epi64(v, v);
      asm("" : "+x"(high));
      return _mm_unpacklo_epi8(v, high);
    };
    return bitCast<I8x16>(interleaveHalves(interleaveHalves(bitCast<__m128i>(bytes))));
  }
  return shuffle<0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15>(bytes);
}

}  // namespace
}  // namespace sint8_rgba
