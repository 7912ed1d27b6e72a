// Sixteen signed bytes as floats, without sign extension and without conversion.
//
// A byte with its sign bit flipped is its value plus 128. Placed in the mantissa of a power of two
// whose exponent makes the byte's lowest bit worth 1, it is a float already, only too large by a
// constant. That takes bitwise operations alone, which even AVX 1.0 has for 256 bits, and which
// leave the adders to the blend.
#pragma once

#include <immintrin.h>

#include "simd/bytes.h"

namespace sint8_rgba {
namespace {

// Each lane is too large by exactly its lane of `bias`, a constant that is never stored.
struct BiasedFloats {
  F32x16 floats;
  F32x16 bias;

  [[nodiscard]] F32x16 exact() const { return floats - bias; }
};

constexpr float kBiasOfByte0 = 0x1p23f + 128;
constexpr float kBiasOfByte1 = 0x1p15f + 128;

// Byte 0 of each word, then byte 1 of each, and so on.
BiasedFloats bytesByPlace(I32x4 words) {
  const auto upper = bitCast<I32x4>(bitCast<U32x4>(words) >> 16);
  const I32x16 mask = join(splat(0x00FF), splat(0xFF00), splat(0x00FF), splat(0xFF00));
  const F32x16 bias =
      join(splat(kBiasOfByte0), splat(kBiasOfByte1), splat(kBiasOfByte0), splat(kBiasOfByte1));
  return {bitCast<F32x16>((join(words, words, upper, upper) & mask) ^ bitCast<I32x16>(bias)), bias};
}

// The bytes as they lie in memory.
BiasedFloats bytesInOrder(I32x4 words) {
  if constexpr (kLevel == Level::SSE3) {
    const __m128i flipped = bitCast<U8x16>(words) ^ 0x80;
    const __m128i low = _mm_unpacklo_epi8(flipped, __m128i{});
    const __m128i high = _mm_unpackhi_epi8(flipped, __m128i{});
    const __m128i exponent = _mm_set1_epi16(bitCast<int32_t>(kBiasOfByte0) >> 16);
    const I32x16 bits =
        join<I32x4>(_mm_unpacklo_epi16(low, exponent), _mm_unpackhi_epi16(low, exponent),
                    _mm_unpacklo_epi16(high, exponent), _mm_unpackhi_epi16(high, exponent));
    return {bitCast<F32x16>(bits), F32x16{} + kBiasOfByte0};
  } else {
    // Here one instruction loads and extends a word, which leaves nothing to gain from a bias.
    const I32x16 values = join(signExtend<0>(words), signExtend<1>(words), signExtend<2>(words),
                               signExtend<3>(words));
    return {__builtin_convertvector(values, F32x16), F32x16{}};
  }
}

}  // namespace
}  // namespace sint8_rgba
