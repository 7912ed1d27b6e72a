// What the span reads must return, with every departure from the generic span read spelled out.
#pragma once

#include <vector>

#include "tests/reference/reference.h"

namespace reference {

struct Line {
  std::array<float, 2> origin;
  std::array<float, 2> step;
  std::int32_t firstIndex;
  int count;

  [[nodiscard]] int groups() const { return (count + 3) / 4; }
  [[nodiscard]] Point position(int sample) const;
};

// Each sample of each group is the four-wide read at its own position.
std::vector<Colour> genericSpan(const Image& image, Sampler sampler, const Line& line);

// Sampler 1.
std::vector<Colour> nearestBorderSpan(const Image& image, const Line& line);

// Samplers 17 and 18.
std::vector<Colour> bilinearSpan(const Image& image, Sampler sampler, Line line, bool transposed);

bool passesPhaseGuard(float value, int n);

}  // namespace reference
