// The reference judges the library, so it is itself held to values worked out by hand.
#include "tests/reference/reference.h"

#include <gtest/gtest.h>

#include <cmath>

namespace reference {
namespace {

constexpr MaybeIndex kOutside;

// The cases sit on the edges between texels. Mirrored, 3 is 1 away from 4, so it scales to 5, past
// the end, and falls back to texel 4; repeated, -0.2 becomes 0.8 and lands on texel 4.
TEST(Reference, NearestIndexOnFiveTexels) {
  const struct {
    unsigned sampler;
    float coordinate;
    MaybeIndex index;
  } cases[] = {
      {0, -0.5f, 0},
      {0, 7, 4},
      {0, NAN, 4},
      {1, -0.0f, 0},
      {1, -0x1p-149f, kOutside},
      {1, 4.9999995f, 4},
      {1, 5, kOutside},
      {1, NAN, kOutside},
      {10, 1, 4},
      {10, NAN, 4},
      {10, -INFINITY, 0},
      {11, -0x1p-30f, 0},
      {11, -0.2f, 4},
      {11, -2.5f, 2},
      {11, 3e9f, 0},
      {12, 3, 4},
      {12, 2, 0},
      {12, 1.5f, 2},
      {12, -0.3f, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nearestIndex({c.sampler}, c.coordinate, 5), c.index)
        << c.sampler << " at " << c.coordinate;
  }
}

// 0.5 - 2^-25 lies just below the centre of texel 0, and its fraction 1 - 2^-25 rounds to 1, so a
// weight can be exactly 1. Repeated, 0.95 scales to 4.75, a quarter of the way from texel 4 to
// texel 0.
TEST(Reference, TexelPairOnFiveTexels) {
  const struct {
    unsigned sampler;
    float coordinate;
    Pair pair;
  } cases[] = {
      {16, 4.5f, {4, 4, 0}},
      {17, 0.25f, {kOutside, 0, 0.75f}},
      {17, 0.5f - 0x1p-25f, {kOutside, 0, 1}},
      {17, 4.75f, {4, kOutside, 0.25f}},
      {17, 6, {kOutside, kOutside, 0.5f}},
      {18, 0.25f, {0, 0, 0.75f}},
      {18, 2, {1, 2, 0.5f}},
      {18, NAN, {4, 4, 0.5f}},
      {27, 0, {4, 0, 0.5f}},
      {27, 0.95f, {4, 0, 0.25f}},
      {28, -1, {4, 4, 0.5f}},
      {28, 1.75f, {0, 1, 0.75f}},
  };
  for (const auto& c : cases) {
    const Pair got = texelPair({c.sampler}, c.coordinate, 5);
    // Pair has no comparison of its own, so its parts are compared through tuples.
    EXPECT_EQ(std::tie(got.first, got.second, got.fraction),
              std::tie(c.pair.first, c.pair.second, c.pair.fraction))
        << c.sampler << " at " << c.coordinate;
  }
}

TEST(Reference, LayerOfThree) {
  const std::pair<double, int> cases[] = {{-0.5, 0}, {0.5, 0}, {0.50000006, 1}, {1.5, 2},
                                          {3.5, 2},  {NAN, 2}, {-3e9, 0}};
  for (const auto& [layer, index] : cases) EXPECT_EQ(layerIndex(layer, 3), index) << layer;
}

TEST(Reference, BlendsAlongXThenYThenZWithoutFusing) {
  std::int8_t pixels[8][4] = {{-128}, {0}, {-128}, {127}, {-128}, {127}, {-128}, {127}};
  const Image cube{{2, 2, 2}, 8, 16, pixels[0]};
  // Here y and z sit on texel centres, so only x blends: -128 + 0.3 * 255 = -51.5.
  EXPECT_EQ(read(cube, 3, {16}, Point{0.8f, 1.5f, 0.5f})[0], -51.5f);
  EXPECT_EQ(read(cube, 3, {16}, Point{0.8f, 1.1f, 0.6f})[0], -65.2159958f);
}

TEST(Reference, BorderKeepsItsWeightAndDecidesWhereNanGoes) {
  std::int8_t pixel[4] = {100, -28, 7, -128};
  const Image image{{1, 1, 1}, 4, 4, pixel};
  // Each axis weighs the single texel by 0.75 against the border: 100 * 0.75 * 0.75 = 56.25.
  EXPECT_EQ(read(image, 2, {17}, Point{0.25f, 0.25f}), (Colour{56.25f, -15.75f, 3.9375f, -72}));
  EXPECT_EQ(read(image, 2, {17}, Point{INFINITY, 0.5f}), Colour{});
  // The y axis is settled first: -5 is wholly outside, so the NaN in x is not reached. At y = 1
  // below, row 0 still takes part and the NaN comes out.
  EXPECT_EQ(read(image, 2, {17}, Point{NAN, -5}), Colour{});
  EXPECT_EQ(readRow(image, {17}, NAN, 0), Colour{});
  EXPECT_TRUE(std::isnan(read(image, 2, {17}, Point{NAN, 1})[0]));
  EXPECT_TRUE(std::isnan(read(image, 3, {17}, Point{0.5f, -3, NAN})[0]));
  EXPECT_TRUE(std::isnan(readWide(image, 2, {17}, Point{NAN, -5})[0]));
}

TEST(Reference, EncodeRoundsToEvenAndSaturates) {
  const std::pair<float, int> cases[] = {{NAN, 127},    {0x1p31f, 127},  {-INFINITY, -128},
                                         {126.5f, 126}, {-127.5f, -128}, {1.5f, 2}};
  for (const auto& [value, byte] : cases) EXPECT_EQ(encode(value), byte) << value;
  // In 16 bits -32769 would wrap to a positive number, and 0x80000000 is negative as a signed
  // integer; both must saturate by their true value.
  EXPECT_EQ(encode(-32769), -128);
  EXPECT_EQ(encode(0x80000000U), 127);
}

}  // namespace
}  // namespace reference
