#include "tests/reference/spans.h"

#include <gtest/gtest.h>

namespace reference {
namespace {

// Every row is the same. Red counts the columns modulo 100; green is 0 and 100 by turns.
struct Ramp {
  explicit Ramp(int width, int height = 1)
      : pixels(width), image{{width, height, 1}, 0, 0, pixels[0].data()} {
    for (int i = 0; i < width; ++i)
      pixels[i] = {static_cast<std::int8_t>(i % 100), static_cast<std::int8_t>(i % 2 * 100)};
  }

  std::vector<Pixel> pixels;
  Image image;
};

std::vector<float> reds(const std::vector<Colour>& samples) {
  std::vector<float> values;
  values.reserve(samples.size());
  for (const Colour& colour : samples) values.push_back(colour[0]);
  return values;
}

TEST(ReferenceSpans, UnitStepRunCopiesOnWhereRoundingSkipsAColumn) {
  const Ramp ramp(1030);
  const Line line{{1023 - 0x1p-14f, 0.5f}, {1, 0}, 0, 3};
  EXPECT_EQ(reds(genericSpan(ramp.image, {1}, line)), (std::vector<float>{22, 23, 25, 26}));
  EXPECT_EQ(reds(nearestBorderSpan(ramp.image, line)), (std::vector<float>{22, 23, 24, 25}));
}

}  // namespace
}  // namespace reference
