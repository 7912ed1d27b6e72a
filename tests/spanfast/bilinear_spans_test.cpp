#include <cmath>

#include "tests/support/spans.h"

namespace sint8_rgba::test {
namespace {

constexpr Sampler kBorder{17};
constexpr Sampler kEdge{18};

class BilinearSpans : public SpanTest {
 protected:
  // Where positions are exact, the samples asked for must be those of the generic span read too.
  testing::AssertionResult matches(const GuardedImage& image, const Line& line,
                                   bool exact = false) {
    for (const Sampler sampler : {kBorder, kEdge}) {
      std::vector<Colour> expected =
          reference::bilinearSpan(image.model, sampler, line, isTransposed());
      if (exact) {
        std::copy_n(reference::genericSpan(image.model, sampler, line).begin(), line.count,
                    expected.begin());
      }
      if (auto result = gives(expected, image, sampler, line); !result) return result;
    }
    return testing::AssertionSuccess();
  }

  // A line whose first sample lies at `texel` plus `phase`, reached from an origin near 0 so that
  // its positions have fewer fraction bits than the origin.
  static Line through(int texel, float phase, int step, float y, int count) {
    const int firstIndex = texel / step;
    return {{static_cast<float>(texel - firstIndex * step) + phase, y},
            {static_cast<float>(step), 0},
            firstIndex,
            count};
  }
};

FOR_ALL_UNITS(BilinearSpans);

TEST_P(BilinearSpans, OfWholeHorizontalStepsMeetEveryBoundary) {
  for (int width = 1; width <= 22; ++width) {
    const GuardedImage images[] = {{{width, 2}, Rows::startAtGuard, random},
                                   {{width, 2}, Rows::endAtGuard, random}};
    for (const int step : {1, -1, 2, -2, 3, -3, 9, -30}) {
      for (int start = -10; start <= width + 10; ++start) {
        // A step of 1 has the most cases: they hang on the count and on the rows.
        for (int i = 0; i < (std::abs(step) == 1 ? 12 : 3); ++i) {
          const float phase = i % 3 == 0 ? random.pick({0.5f, 0.25f}) : random.pick({0.3f, 0.7f});
          const float y =
              random.pick({-3.0f, -0.49999997f, 0.25f, 0.5f, 1.2f, 1.2f, 1.5f, 1.8f, 4.0f});
          const Line line = through(start, phase, step, y, random.between(1, 36));
          ASSERT_TRUE(matches(images[random.between(0, 1)], line, i % 3 == 0));
        }
      }
    }
  }
}

TEST_P(BilinearSpans, OfWholeDiagonalStepsMeetEveryBoundary) {
  for (const GuardedImage& image : guardedImages({{1, 14}, {6, 5}, {21, 18}}, random)) {
    for (int i = 0; i < 1200; ++i) {
      const bool exact = random.oneIn(2);
      Line line{{}, {}, random.between(-20, 3), random.between(1, 44)};
      for (int a = 0; a < 2; ++a) {
        line.step[a] =
            random.pick({0.0f, 1.0f, 1.0f, 1.0f, 2.0f, 3.0f}) * random.pick({1.0f, -1.0f});
        line.origin[a] = static_cast<float>(random.between(-2, image.model.size[a] + 1)) +
                         (exact ? random.pick({0.5f, 0.75f}) : random.pick({0.5f, 0.3f, 0.7f}));
      }
      ASSERT_TRUE(matches(image, line, exact));
    }
  }
}

TEST_P(BilinearSpans, OfAnyKindMatchTheReference) {
  for (const GuardedImage& image : guardedImages({{1, 1}, {1, 9}, {32, 1}, {150, 40}}, random)) {
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(matches(image, randomLine(kEdge, image.model.size)));
  }
}

// From so far off, positions round by whole texels, and a fill differs from a four-wide read.
TEST_P(BilinearSpans, FromFarOriginsArePlacedByTheirExactTexels) {
  const GuardedImage image({40, 40}, Rows::endAtGuard, random);
  for (int i = 0; i < 2000; ++i) {
    const int n = random.between(1 << 22, 1 << 23) * random.pick({1, -1});
    Line line{{}, {}, n - random.between(0, 12), 24};
    for (int a = 0; a < 2; ++a) {
      const int step = random.pick({0, 1, 3, 7, 25}) * random.pick({1, -1});
      line.step[a] = static_cast<float>(step);
      line.origin[a] = static_cast<float>(random.between(-4, 44) - step * n + 0.5);
    }
    ASSERT_TRUE(matches(image, line));
  }
}

TEST_P(BilinearSpans, KeepTheirDeparturesAtTheLimits) {
  const GuardedImage image({24, 12}, Rows::endAtGuard, random);
  const Line lines[] = {
      // All outside but for a surplus sample, and just not.
      {{-1, 2}, {1, 0}, 0, 1},
      {{-8.49f, 2}, {1, 0}, 0, 9},
      {{24.5f, 2}, {-0.75f, 0.1f}, 0, 1},
      // The origin is clipped.
      {{0x1.8p30f, 1.5f}, {-1024, 0}, 1 << 20, 1},
      {{0x1.8p30f, 0.5f}, {-0x1p28f, 0.25f}, 0, 8},
      // The phase just passes the guard, and just fails it.
      {{1.5f - 0x1p-23f, 0.5f}, {2, 0}, 0, 1},
      {{1.5f - 0x1p-23f, 0.5f}, {2, 0}, 0, 2},
      {{0.5f - 0x1p-25f, 2.5f}, {1, 0}, 0, 20},
      // In 32 bits the surplus samples would wrap around into the image.
      {{2.25f, 2.25f}, {1431655808.0f, 0}, 0, 1},
      {{2.25f, 2.25f}, {0x1p30f, 0}, 0, 2},
      {{2.25f, 2.25f}, {-0x1p31f, 1}, 0, 1},
      {{2.25f, 2.25f}, {1, 0x1p31f - 128}, 0, 1},
  };
  for (const Line& line : lines) EXPECT_TRUE(matches(image, line));

  // Origins whose texel is no int32.
  for (const Line& line :
       {Line{{NAN, 3.3f}, {2, 0}, -7, 12}, Line{{INFINITY, 3.3f}, {2, 0}, -7, 12},
        Line{{-0x1p32f, 3.5f}, {1024, 0}, 1 << 22, 4}}) {
    EXPECT_TRUE(gives(reference::genericSpan(image.model, kEdge, line), image, kEdge, line));
  }
}

// Only steps and origin texels that an int32 holds make a whole line, and none of these lines is
// one. Counted in texels, the sample of the first would lie one column beyond the image, where its
// position still blends the last column in; the samples of the sixth, from x = 0 on, would lose
// their blend; the others do not fit in 64 bits. Infinite steps lie beyond the valid range.
TEST_P(BilinearSpans, CountTexelsOnlyInInt32s) {
  const GuardedImage image({3200, 6}, Rows::endAtGuard, random);
  const Line lines[] = {
      // Steps.
      {{-0x1p31f + 3200, 2.5f}, {0x1p31f, 0}, 1, 1},
      {{5.25f, 2.5f}, {0x1p62f, 0}, 0, 1},
      {{5.25f, 2.5f}, {-1e30f, 0}, 0, 1},
      {{5.25f, 2.5f}, {INFINITY, 0}, 0, 1},
      {{5.25f, 2.5f}, {1, -INFINITY}, 0, 1},
      // Origins.
      {{-0x1p31f - 1024, 2.5f}, {1024, 0}, (1 << 21) + 1, 4},
      {{-1e30f, 3.5f}, {0, 0}, 0, 4},
  };
  for (const Line& line : lines) EXPECT_TRUE(matches(image, line));
}

// The descriptor claims a column and a row that are not there, and that no pair names.
TEST_P(BilinearSpans, LoadNoSecondTexelOfACollapsedPair) {
  const GuardedImage image({32, 32}, Rows::endAtGuard, random);
  const ImageDescriptor larger =
      host::describe(image.model.pixels, {33, 33}, image.model.rowPitch, 0);
  for (const float dx : {0.0f, 1.0f, 2.0f, 3.0f, 0.5f}) {
    for (const float dy : {0.0f, 1.0f, 0.5f}) {
      for (const Sampler sampler : {kBorder, kEdge}) {
        for (const Line& line :
             {Line{{31.5f, 31.5f}, {dx, dy}, -7, 8}, Line{{31.5f, 31.5f}, {-dx, -dy}, 0, 8}}) {
          EXPECT_EQ(readSpan(larger, sampler, line),
                    reference::genericSpan(image.model, sampler, line));
        }
      }
    }
  }
}

}  // namespace
}  // namespace sint8_rgba::test
