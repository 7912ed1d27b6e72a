// Lane-wise arithmetic that the language's operators do not give, or not with defined results.
#pragma once

#include <immintrin.h>

#include "simd/level.h"
#include "simd/vectors.h"

namespace sint8_rgba {
namespace {

// A NaN value yields the bound.
F32x4 min(F32x4 value, F32x4 bound) { return _mm_min_ps(value, bound); }
F32x4 max(F32x4 value, F32x4 bound) { return _mm_max_ps(value, bound); }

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

F32x4 keepBits(F32x4 v, I32x4 bits) { return bitCast<F32x4>(bitCast<I32x4>(v) & bits); }
F32x4 abs(F32x4 v) { return keepBits(v, splat(INT32_MAX)); }

Mask isNumber(F32x4 v) { return bitCast<Mask>(_mm_cmpord_ps(v, v)); }

// Bit k is the sign of lane k.
int signBits(I32x4 v) { return _mm_movemask_ps(bitCast<F32x4>(v)); }
bool any(Mask mask) { return signBits(mask) != 0; }
bool all(Mask mask) { return signBits(mask) == 0b1111; }

// Both yield INT32_MIN for a NaN and for any value that does not fit.
I32x4 truncate(F32x4 v) { return bitCast<I32x4>(_mm_cvttps_epi32(v)); }
I32x4 roundToInt(F32x4 v) { return bitCast<I32x4>(_mm_cvtps_epi32(v)); }

F32x4 toFloat(I32x4 v) { return __builtin_convertvector(v, F32x4); }

// floor and rint are exact for every value; floorOfSmall only where the result fits an int32.
#ifdef __SSE4_1__

F32x4 floor(F32x4 v) { return _mm_round_ps(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC); }
F32x4 rint(F32x4 v) { return _mm_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC); }
F32x4 floorOfSmall(F32x4 v) { return floor(v); }

#else

F32x4 floorOfSmall(F32x4 v) {
  const F32x4 truncated = toFloat(truncate(v));
  return truncated - keepBits(splat(1.0f), v < truncated);
}

// From 2^23 on a float has no fraction bits, and may not survive the trip through an int.
Mask canHaveFraction(F32x4 v) { return abs(v) < 0x1p23f; }

F32x4 floor(F32x4 v) { return canHaveFraction(v) ? floorOfSmall(v) : v; }
F32x4 rint(F32x4 v) { return canHaveFraction(v) ? toFloat(roundToInt(v)) : v; }

#endif

}  // namespace
}  // namespace sint8_rgba
