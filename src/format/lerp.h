#pragma once

namespace sint8_rgba {
namespace {

// Three roundings, never fused: every route to a pixel must give the same bits.
template <class V>
V lerp(V a, V b, V weight) {
  return a + weight * (b - a);
}

}  // namespace
}  // namespace sint8_rgba
