// Vector types, and moving their lanes about.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "sint8_rgba/entries.h"

namespace sint8_rgba {
namespace {

using std::int32_t, std::int64_t, std::size_t, std::uint32_t;

using I32x8 = int32_t __attribute__((vector_size(32)));

// Four registers, or two with AVX; the compiler splits the arithmetic.
using F32x16 = FourWideResult;
using I32x16 = int32_t __attribute__((vector_size(64)));

// As many ints as F has floats.
template <class F>
using Ints = std::conditional_t<sizeof(F) == sizeof(I32x4), I32x4, I32x8>;

// What a comparison yields: all ones, which is -1, in the lanes where it holds.
using Mask = I32x4;

template <class To, class From>
To bitCast(From from) {
  return __builtin_bit_cast(To, from);
}

// Neither needs any alignment.
template <class T>
T load(const void* from) {
  T value;
  __builtin_memcpy(&value, from, sizeof value);
  return value;
}

template <class T>
void store(void* to, T value) {
  __builtin_memcpy(to, &value, sizeof value);
}

template <int... Lanes, class V>
auto shuffle(V a, V b) {
  return __builtin_shufflevector(a, b, Lanes...);
}

template <int... Lanes, class V>
auto shuffle(V v) {
  return __builtin_shufflevector(v, v, Lanes...);
}

F32x4 splat(float value) { return F32x4{value, value, value, value}; }
I32x4 splat(int32_t value) { return I32x4{value, value, value, value}; }

// Lanes 4 K to 4 K + 3.
template <int K, class V>
auto quad(V v) {
  return shuffle<4 * K, 4 * K + 1, 4 * K + 2, 4 * K + 3>(v);
}

template <class V>
auto join(V a, V b) {
  return shuffle<0, 1, 2, 3, 4, 5, 6, 7>(a, b);
}

template <class V>
auto join(V a, V b, V c, V d) {
  return shuffle<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15>(join(a, b), join(c, d));
}

}  // namespace
}  // namespace sint8_rgba
