/*
 * Pins down where the special span reads part from the generic read of each sample. Each test
 * builds a Ramp, whose red shows the column and whose green shows the weight, and runs the same
 * line through both kinds of span.
 */
#include "tests/reference/spans.h"

#include <gtest/gtest.h>

namespace reference {
namespace {

// Every row is the same. Red counts the columns modulo 100; green is 0 and 100 by turns.
struct Ramp {
  // Both pitches are 0, so all rows share one line of pixels. The image points into pixels, which
  // must therefore be declared first.
  explicit Ramp(int width, int height = 1)
      : pixels(width), image{{width, height, 1}, 0, 0, pixels[0].data()} {
    for (int i = 0; i < width; ++i) {
      pixels[i] = {static_cast<std::int8_t>(i % 100), static_cast<std::int8_t>(i % 2 * 100)};
    }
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
  // Float spacing doubles at 1024, so the third position, 1025 - 2^-14, rounds up to 1025 and the
  // generic span skips column 1024.
  const Line line{{1023 - 0x1p-14f, 0.5f}, {1, 0}, 0, 3};
  EXPECT_EQ(reds(genericSpan(ramp.image, {1}, line)), (std::vector<float>{22, 23, 25, 26}));
  EXPECT_EQ(reds(nearestBorderSpan(ramp.image, line)), (std::vector<float>{22, 23, 24, 25}));
}

// Green rises by 100 from an even column to the next, so it shows the weight.
TEST(ReferenceSpans, InteriorGroupsKeepTheOriginsPhase) {
  const Ramp ramp(1010, 1010);
  const Line line{{0.7f, 0.5f}, {1, 1}, 1000, 4};
  // At the origin 0.7 - 0.5 leaves a weight of 0.2. Added to 1000 first, 0.7 is rounded more
  // coarsely and the weight becomes about 0.200012.
  EXPECT_EQ(bilinearSpan(ramp.image, {17}, line, false)[0][1], 19.999998f);
  EXPECT_EQ(genericSpan(ramp.image, {17}, line)[0][1], 20.001221f);
}

TEST(ReferenceSpans, TheLayoutsDisagreeAboutTheGroupAtTheFarEdge) {
  const Ramp ramp(12);
  const struct {
    unsigned sampler;
    Line line;
    bool plainKeepsPhase;
    bool transposedKeepsPhase;
  } cases[] = {
      {17, {{0.3f, 0.5f}, {1, 0}, 1, 12}, false, true},     // columns 0, 4, 8
      {17, {{0.3f, 0.5f}, {-1, 0}, -11, 12}, false, true},  // 10, 6, 2
      {17, {{0.3f, 0.5f}, {-1, 0}, -7, 8}, false, false},   // 6, 2
      {17, {{0.3f, 0.5f}, {-1, 0}, -4, 4}, true, true},     // 3
      {18, {{0.3f, 0.5f}, {-1, 0}, -4, 4}, false, true},    // 3
      {18, {{0.3f, 0.5f}, {-1, 0}, -8, 8}, true, true},     // 7, 3
  };
  for (const auto& c : cases) {
    const auto keepsPhase = [&](bool transposed) {
      // The first sample of the last group, as the counts here are multiples of 4.
      const int sample = c.line.count - 4;
      return bilinearSpan(ramp.image, {c.sampler}, c.line, transposed)[sample] !=
             genericSpan(ramp.image, {c.sampler}, c.line)[sample];
    };
    EXPECT_EQ(keepsPhase(false), c.plainKeepsPhase) << c.line.firstIndex;
    EXPECT_EQ(keepsPhase(true), c.transposedKeepsPhase) << c.line.firstIndex;
  }
}

TEST(ReferenceSpans, AllOutsideFillsSurplusSamplesAndTheOriginIsClipped) {
  const Ramp ramp(8);
  const Line outside{{-1, 0.5f}, {1, 0}, 0, 1};
  // Only the sample at -1 is asked for. The other three, at 0, 1 and 2, fill up the group and
  // touch the image.
  EXPECT_EQ(reds(genericSpan(ramp.image, {17}, outside)), (std::vector<float>{0, 0, 0.5f, 1.5f}));
  EXPECT_EQ(reds(bilinearSpan(ramp.image, {17}, outside, false)), std::vector<float>(4));
  // Unclipped, the position is 1.5 * 2^30 - 2^30 = 2^29, beyond the last column, 7.
  const Line far{{0x1.8p30f, 0.5f}, {-1024, 0}, 1 << 20, 1};
  EXPECT_EQ(genericSpan(ramp.image, {18}, far)[0][0], 7);
  EXPECT_EQ(bilinearSpan(ramp.image, {18}, far, false)[0][0], 0);
}

}  // namespace
}  // namespace reference
