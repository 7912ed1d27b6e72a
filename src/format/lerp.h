// Linear interpolation.
#pragma once

#include "format/layout.h"

namespace sint8_rgba {
namespace {

// Three roundings, never fused: every route to a pixel must give the same bits.
template <class V>
V lerp(V a, V b, V weight) {
  return a + weight * (b - a);
}

// The same, but the bias cancels in the difference, so b's need not be taken off.
Group lerp(BiasedFloats a, BiasedFloats b, Group weight) {
  return a.exact() + weight * (b.floats - a.floats);
}

Group lerp(PixelPairs pairs, Group weight) {
  return lerp(decodeBiased(pairs.first), decodeBiased(pairs.second), weight);
}

}  // namespace
}  // namespace sint8_rgba
