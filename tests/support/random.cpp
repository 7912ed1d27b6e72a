/*
 * Draws test input from a seeded engine, mixing ordinary values with edges, their nearest float
 * neighbours and extreme bit patterns. Float coordinates are redrawn until isDefined accepts them,
 * so a test can compare each one with a reference result.
 */
#include "tests/support/random.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>

namespace sint8_rgba::test {

unsigned seed() {
  const char* text = std::getenv("SEED");
  return text != nullptr ? std::stoul(text) : 1;
}

int Random::between(int low, int high) {
  // Both ends are included: between(-2, 3) takes the bits modulo 6 and adds 0 to 5 to -2. The
  // range must not span all ints, as high - low would overflow.
  return low + static_cast<int>(bits() % static_cast<unsigned>(high - low + 1));
}

float Random::real(float low, float high) {
  // Bits close to 2^32 round up to it as a float, so high itself can come out.
  return low + (high - low) * (static_cast<float>(bits()) * 0x1p-32f);
}

float Random::hostile() {
  // All exponent bits and the lowest fraction bit are set, which makes a NaN whatever the other
  // bits are.
  if (oneIn(8)) return std::bit_cast<float>(bits() | 0x7F800001);
  if (oneIn(4)) return std::bit_cast<float>(bits());
  return pick({-1.0f, 1.0f}) *
         pick({0.0f, 0x1p-149f, 0x1p-30f, 0x1p-25f, 0x1p23f - 0.5f, 0x1p23f + 1, 0x1p24f, 0x1p29f,
               0x1p30f, 0x1p31f - 128, 0x1p31f, 3e9f, 0x1p32f, 5e9f, 3e38f, INFINITY});
}

bool isDefined(reference::Sampler sampler, float coordinate, int size) {
  const auto extent = static_cast<float>(size);
  const double t = sampler.normalized() ? coordinate * extent : coordinate;
  switch (sampler.mode()) {
    // The negated comparison lets NaN through, while the linear case rejects it.
    case reference::kNone: return sampler.linear() ? t >= 0.5 && t <= size - 0.5 : !(t <= -1);
    case reference::kRepeat:
    case reference::kMirror: return std::isfinite(coordinate);
    default: return true;
  }
}

float Random::coordinate(reference::Sampler sampler, int size) {
  const auto extent = static_cast<float>(size);
  for (;;) {
    const float edge = extent * pick({0.0f, 0.0f, 1.0f, 1.0f, -1.0f, 2.0f, 3.0f});
    float c = oneIn(2) ? edge + 0.25f * static_cast<float>(between(-8, 8)) : real(-1, extent + 1);
    if (oneIn(8)) c = real(-3 * extent, 3 * extent);
    if (sampler.normalized()) c /= extent;
    // This comes after the scaling, so that normalized coordinates too are moved by exactly one
    // float.
    if (oneIn(6)) c = std::nextafter(c, pick({-INFINITY, INFINITY}));
    if (oneIn(10)) c = hostile();
    if (isDefined(sampler, c, size)) return c;
  }
}

std::int32_t Random::integerCoordinate(reference::Sampler sampler, int size) {
  if (sampler.mode() == reference::kNone || oneIn(2)) return between(0, size - 1);
  return pick({-1, 0, size - 1, size, INT32_MIN, INT32_MAX, static_cast<std::int32_t>(bits())});
}

float Random::channel() {
  if (oneIn(4)) return hostile();
  const float value = 0.5f * static_cast<float>(between(-260, 260));
  return oneIn(2) ? value : std::nextafter(value, pick({-INFINITY, INFINITY}));
}

}  // namespace sint8_rgba::test
