// Seeded random input that favours the values where things go wrong.
#pragma once

#include <initializer_list>
#include <random>

#include "tests/reference/reference.h"

namespace sint8_rgba::test {

// From the environment variable SEED, or a fixed one.
unsigned seed();

class Random {
 public:
  std::uint32_t bits() { return engine_(); }
  int between(int low, int high);
  float real(float low, float high);
  bool oneIn(int n) { return between(1, n) == 1; }

  template <class T>
  T pick(std::initializer_list<T> values) {
    return values.begin()[between(0, static_cast<int>(values.size()) - 1)];
  }

  // NaN, infinite, huge, tiny, or any bit pattern.
  float hostile();

  // Any coordinate for which the sampler has a defined result on an axis of that size.
  float coordinate(reference::Sampler sampler, int size);
  std::int32_t integerCoordinate(reference::Sampler sampler, int size);

  // A channel to write.
  float channel();

 private:
  std::mt19937 engine_{seed()};
};

bool isDefined(reference::Sampler sampler, float coordinate, int size);

}  // namespace sint8_rgba::test
