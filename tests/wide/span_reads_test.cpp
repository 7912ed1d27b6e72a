/*
 * Compares reads of whole spans, samples taken at even steps along a line, with a software
 * reference. Apart from the test of a NaN step, comparisons go through matches(), which picks the
 * reference model for the sampler and hands the same line to the library. Random lines are first
 * cut by definedPart(), since some samplers give no value for some positions. Several tests aim at
 * large indices and sums that round, where counting columns and computing each position disagree.
 * The last two ignore colours and ask that hostile or empty spans touch nothing outside.
 */
#include <cmath>

#include "tests/support/spans.h"

namespace sint8_rgba::test {
namespace {

class SpanReads : public SpanTest {
 protected:
  // Shortens the line until the sampler has a value for all its samples, surplus ones included.
  static Line definedPart(Line line, Sampler sampler, reference::Index size) {
    // Runs over whole groups of four, so padding samples count too. An undefined sample cuts the
    // line to the groups before it, which also ends the loop: with 10 samples and sample 6
    // undefined, the count becomes 4.
    for (int i = 0; i < 4 * line.groups(); ++i) {
      const reference::Point at = line.position(i);
      if (!isDefined(sampler, at[0], size[0]) || !isDefined(sampler, at[1], size[1])) {
        line.count = i / 4 * 4;
      }
    }
    return line;
  }

  testing::AssertionResult matches(const GuardedImage& image, Sampler sampler, const Line& line) {
    return gives(expected(image.model, sampler, line), image, sampler, line);
  }

 private:
  static std::vector<Colour> expected(const reference::Image& image, Sampler sampler,
                                      const Line& line) {
    // The bilinear model for 17 and 18 takes the layout as well, so what is expected there may
    // differ between plain and transposed units.
    switch (sampler.code) {
      case 1: return reference::nearestBorderSpan(image, line);
      case 17:
      case 18: return reference::bilinearSpan(image, sampler, line, isTransposed());
      default: return reference::genericSpan(image, sampler, line);
    }
  }
};

FOR_ALL_UNITS(SpanReads);

TEST_P(SpanReads, MatchTheReference) {
  for (const GuardedImage& image : guardedImages({{1, 1}, {1, 9}, {32, 1}, {150, 40}}, random)) {
    for (const Sampler sampler : kSamplers) {
      if (sampler.code == 17 || sampler.code == 18) continue;  // they have tests of their own
      for (int i = 0; i < 80; ++i) {
        const Line line = randomLine(sampler, image.model.size);
        ASSERT_TRUE(matches(image, sampler, definedPart(line, sampler, image.model.size)));
      }
    }
  }
}

TEST_P(SpanReads, OfUnitStepMeetEveryBoundary) {
  for (int width = 1; width <= 13; ++width) {
    for (const Rows rows : {Rows::startAtGuard, Rows::endAtGuard}) {
      const GuardedImage image({width, 2}, rows, random);
      for (int first = -9; first <= width + 1; ++first) {
        for (const int count : {1, 4, 7, 13, 30}) {
          const float y = random.pick({-0.0f, 1.9999f, 0.5f, 0.5f, -0.5f, 2.0f, NAN});
          const Line line{{random.pick({0.0f, 0.5f, 0.7f}), y}, {1, 0}, first, count};
          ASSERT_TRUE(matches(image, {1}, line));
          // Coordinates of sampler 9 are normalized, so the same step of 1 crosses a full image
          // width per sample and must not be taken for one column.
          ASSERT_TRUE(matches(image, {9}, line));
        }
      }
    }
  }
}

TEST_P(SpanReads, OfUnitStepCountColumnsWherePositionsRound) {
  // In the first case floats are 2^-14 apart below 1024 and 2^-13 above. The three sums come to
  // 1023 - 2^-14, 1024 - 2^-14 and 1025, naming columns 1022, 1023 and 1025, whereas counting on
  // from 1022 ends at 1024.
  const struct {
    int width;
    Line line;
  } cases[] = {
      {1030, {{1023 - 0x1p-14f, 0.5f}, {1, 0}, 0, 3}},
      {4100, {{1972.999755859375f, 0.5f}, {1, 0}, 2095, 40}},
      {2051, {{0.9998626708984375f, 0.5f}, {1, 0}, 2040, 20}},
      {3000, {{0.9999f, 0.5f}, {1, 0}, 1900, 1000}},  // fails the phase guard
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(matches(GuardedImage({c.width, 2}, Rows::endAtGuard, random), {1}, c.line));
  }
}

TEST_P(SpanReads, OfUnitStepTakeANanStepInYForZero) {
  const GuardedImage image({9, 2}, Rows::endAtGuard, random);
  const Line line{{-1.5f, 1.5f}, {1, 0}, 0, 12};
  // matches() would give the NaN step to the model too, so the expected colours are computed from
  // the line whose step is 0.
  EXPECT_TRUE(gives(reference::genericSpan(image.model, {1}, line), image, {1},
                    {line.origin, {1, NAN}, 0, 12}));
}

TEST_P(SpanReads, BeyondTheExactIndicesFollowTheRoundedSums) {
  const GuardedImage image({16, 2}, Rows::endAtGuard, random);
  // As a float, 2^26 + 3 becomes 2^26, because floats are 8 apart there. The first x is then 2^20
  // - 2^20 - 0.25 = -0.25.
  const Line line{{-0x1p20f - 0.25f, 0.4f}, {0x1p-6f, 0}, (1 << 26) + 3, 200};
  for (const Sampler sampler : {Sampler{9}, {25}, {27}}) EXPECT_TRUE(matches(image, sampler, line));
}

// Here positions round both ways, so counting columns can run ahead of them. Some of these lines
// also reach past the indices that are exact.
TEST_P(SpanReads, StayInsideTheLongestRows) {
  for (const int width : {(1 << 23) + 5, (1 << 23) + 6, (1 << 24) - 1, 1 << 24}) {
    const GuardedImage image({width, 1}, Rows::endAtGuard, random);
    for (int back = 1; back < 24; ++back) {
      for (const float x : {0.5f, 1.5f, 30.5f, 31.75f}) {
        // Subtracting the whole part of x starts the line near column width - back, so its 24
        // samples cross the end of the row. With back 5 and x 30.5 the first index is width - 35.
        const Line line{{x, 0.5f}, {1, 0}, width - back - static_cast<int>(x), 24};
        for (const Sampler sampler : {Sampler{1}, {2}, {17}, {18}}) {
          ASSERT_TRUE(matches(image, sampler, line));
        }
      }
    }
  }
}

TEST_P(SpanReads, OfHostileLinesTouchNothingOutside) {
  for (const GuardedImage& image : guardedImages({{1, 1}, {23, 9}}, random)) {
    for (const Sampler sampler : kSamplers) {
      // Without an address mode, positions outside the image have no defined result, so hostile
      // lines do not apply.
      if (sampler.mode() == reference::kNone) continue;
      for (int i = 0; i < 300; ++i) {
        Line line = randomLine(sampler, image.model.size);
        for (float* value : {&line.origin[0], &line.origin[1], &line.step[0], &line.step[1]}) {
          if (random.oneIn(3)) *value = random.hostile();
        }
        if (random.oneIn(3)) {
          line.firstIndex = random.pick({INT32_MIN, INT32_MAX - 5, (1 << 24) - 6, -(1 << 24) - 6,
                                         static_cast<int>(random.bits())});
          // Cancels step times index, so a huge index still lands near the image instead of far
          // outside it.
          if (random.oneIn(2)) line.origin[0] = -line.step[0] * static_cast<float>(line.firstIndex);
        }
        readSpan(image.descriptor, sampler, line);
      }
    }
  }
}

TEST_P(SpanReads, OfNothingTouchNothing) {
  for (const Sampler sampler : kSamplers) {
    const SamplerIndex index = indexOf(sampler);
    // With a count of 0 the entry must return before it follows the null image or the null output
    // pointers.
    EXPECT_EQ(0, isTransposed()
                     ? table[transposed::read_array_2d_ff[index]](
                           nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, F32x4{}, F32x4{})
                     : plainTable[plain::read_array_2d_ff[index]](nullptr, 0, 0, nullptr, F32x4{},
                                                                  F32x4{}));
  }
}

}  // namespace
}  // namespace sint8_rgba::test
