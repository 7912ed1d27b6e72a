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

// Sixteen signed bytes as floats, each too large by exactly its lane of the constant `bias`.
//
// A byte with its sign bit flipped is its value plus 128. Placed in the mantissa of a power of two
// whose exponent makes the byte's lowest bit worth 1, it is a float already: no sign extension and
// no conversion, only bitwise operations, which even AVX 1.0 has for 256 bits.
struct BiasedFloats {
  F32x16 floats;
  F32x16 bias;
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
