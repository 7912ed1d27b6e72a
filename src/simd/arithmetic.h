// Lane-wise arithmetic that the language's operators do not give, or not with defined results.
// F is F32x4 or F32x8.
#pragma once

#include <immintrin.h>

#include "simd/level.h"
#include "simd/vectors.h"

namespace sint8_rgba {
namespace {

// On floats these are minps and maxps to the letter: a NaN value yields the bound.
template <class T>
T min(T value, T bound) {
  return value < bound ? value : bound;
}

template <class T>
T max(T value, T bound) {
  return value > bound ? value : bound;
}

// Into [0, upper]. The upper bound comes first, so that is where a NaN goes.
template <class T>
T clampTo(T value, T upper) {
  return max(min(value, upper), T{});
}

template <class F>
F keepBits(F v, Ints<F> bits) {
  return bitCast<F>(bitCast<Ints<F>>(v) & bits);
}

template <class F>
F abs(F v) {
  return keepBits(v, Ints<F>{} + INT32_MAX);
}

Mask isNumber(F32x4 v) { return bitCast<Mask>(_mm_cmpord_ps(v, v)); }

// Bit k is the sign of lane k.
int signBits(I32x4 v) { return _mm_movemask_ps(bitCast<F32x4>(v)); }
bool any(Mask mask) { return signBits(mask) != 0; }
bool all(Mask mask) { return signBits(mask) == 0b1111; }

F32x4 toFloat(I32x4 v) { return __builtin_convertvector(v, F32x4); }
F32x8 toFloat(I32x8 v) { return __builtin_convertvector(v, F32x8); }

// Both yield INT32_MIN for a NaN and for any value that does not fit. roundToInt rounds as the
// thread's rounding mode says, which the host keeps at nearest, ties to even.
I32x4 truncate(F32x4 v) { return bitCast<I32x4>(_mm_cvttps_epi32(v)); }
I32x4 roundToInt(F32x4 v) { return bitCast<I32x4>(_mm_cvtps_epi32(v)); }

// floor and rint are exact for every value, rintToInt for any that fits. Where the rounding
// instruction exists, its rounding is written into it; below SSE4.1 the rounding to nearest
// follows the thread's rounding mode.
#ifdef __SSE4_1__

F32x4 floor(F32x4 v) { return _mm_round_ps(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC); }
F32x4 rint(F32x4 v) { return _mm_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }
I32x4 rintToInt(F32x4 v) { return truncate(rint(v)); }

#else

// From 2^23 on a float has no fraction bits, and may not survive the trip through an int.
Mask canHaveFraction(F32x4 v) { return abs(v) < 0x1p23f; }

F32x4 floor(F32x4 v) {
  const F32x4 truncated = canHaveFraction(v) ? toFloat(truncate(v)) : v;
  return truncated - keepBits(splat(1.0f), v < truncated);
}
F32x4 rint(F32x4 v) { return canHaveFraction(v) ? toFloat(roundToInt(v)) : v; }
I32x4 rintToInt(F32x4 v) { return roundToInt(v); }

#endif

#ifdef __AVX__

I32x8 truncate(F32x8 v) { return bitCast<I32x8>(_mm256_cvttps_epi32(v)); }
F32x8 floor(F32x8 v) { return _mm256_round_ps(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC); }
F32x8 rint(F32x8 v) { return _mm256_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }
bool all(I32x8 mask) { return _mm256_movemask_ps(bitCast<F32x8>(mask)) == 0xFF; }

#else

I32x8 truncate(F32x8 v) { return join(truncate(quad<0>(v)), truncate(quad<1>(v))); }
F32x8 floor(F32x8 v) { return join(floor(quad<0>(v)), floor(quad<1>(v))); }
F32x8 rint(F32x8 v) { return join(rint(quad<0>(v)), rint(quad<1>(v))); }
bool all(I32x8 mask) { return all(quad<0>(mask) & quad<1>(mask)); }

#endif

}  // namespace
}  // namespace sint8_rgba
