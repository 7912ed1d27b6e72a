/*
 * Calls the single-pixel read entries and, but for one test that only looks for crashes, compares
 * the bits of their results with the reference. A block of table slots, indexed by sampler, leads
 * to the entry for one kind of image, coordinate and result; colourOf brings the result types to
 * floats. Random points cover the ordinary cases, and fixed tables cover NaN, 1D rows, rounding
 * modes and reads around a partial image.
 */
#include <bit>
#include <cfenv>
#include <cmath>
#include <span>

#include "tests/support/unit.h"

namespace sint8_rgba::test {
namespace {

using namespace transposed;
using reference::Index;
using reference::Point;

// The blocks for one kind of image and one type of coordinates.
template <class Coordinates>
struct Kind {
  const char* name;
  int axes;
  bool hasLayers;
  ReadBlock<F32x4, Coordinates> floats;
  ReadBlock<I32x4, Coordinates> ints;
  ReadBlock<U32x4, Coordinates> uints;
};

constexpr Kind<F32x4> kFloatKinds[] = {
    {"2D", 2, false, read_2d_ff, read_2d_if, read_2d_uf},
    {"3D", 3, false, read_3d_ff, read_3d_if, read_3d_uf},
    {"array", 2, true, read_2d_arr_ff, read_2d_arr_if, read_2d_arr_uf},
};
constexpr Kind<I32x4> kIntegerKinds[] = {
    {"2D", 2, false, read_2d_fi, read_2d_ii, read_2d_ui},
    {"3D", 3, false, read_3d_fi, read_3d_ii, read_3d_ui},
    {"array", 2, true, read_2d_arr_fi, read_2d_arr_ii, read_2d_arr_ui},
};

// Channels read as integers are small enough for a float to hold exactly, so one comparison serves
// all three result types.
template <class Vector>
Colour colourOf(Vector v) {
  return std::bit_cast<Colour>(__builtin_convertvector(v, F32x4));
}

// An unsigned read returns the same eight bits as a number from 0 to 255: -1 becomes 255 and -128
// becomes 128, while 0 to 127 stay.
Colour asUnsigned(Colour colour) {
  for (float& channel : colour) channel += channel < 0 ? 256 : 0;
  return colour;
}

class SingleReads : public UnitTest {
 protected:
  // Lanes without an axis get values that no address mode allows.
  F32x4 coordinates(const Kind<F32x4>& kind, Sampler sampler, Index size) {
    // The third lane is drawn for sampler 2, clamp to edge, since a layer is clamped whatever the
    // sampler. For a 3D kind the loop overwrites it; for a plain 2D kind it must have no effect.
    F32x4 at{0, 0, random.coordinate({2}, size[2]), random.hostile()};
    for (int a = 0; a < kind.axes; ++a) at[a] = random.coordinate(sampler, size[a]);
    return at;
  }

  I32x4 coordinates(const Kind<I32x4>& kind, Sampler sampler, Index size) {
    I32x4 at{0, 0, random.integerCoordinate({2}, size[2]), -1};
    for (int a = 0; a < kind.axes; ++a) at[a] = random.integerCoordinate(sampler, size[a]);
    return at;
  }

  template <class Coordinates>
  void check(const GuardedImage& image, const Kind<Coordinates>& kind, Sampler sampler) {
    for (int i = 0; i < 300; ++i) {
      const Coordinates at = coordinates(kind, sampler, image.model.size);
      // Becomes a Point for float vectors and an Index for integer ones, which selects the
      // matching overload of reference::read.
      const std::array point{at[0], at[1], at[2]};
      // An array is cut down to the one layer that its third coordinate rounds to and is then read
      // as a 2D image; a plain 2D read gets layer 0.
      const int layer = kind.hasLayers ? reference::layerIndex(at[2], image.model.size[2]) : 0;
      const Colour expected = reference::read(
          kind.axes == 3 ? image.model : image.model.layer(layer), kind.axes, sampler, point);
      const auto matches = [&](auto block, const Colour& colour) {
        auto result =
            sameBits(colourOf(table[block[indexOf(sampler)]](&image.descriptor, at)), colour);
        if (result) return result;
        return result << ": " << kind.name << ' ' << image.name() << ", sampler " << sampler.code
                      << " at " << testing::PrintToString(point);
      };
      ASSERT_TRUE(matches(kind.floats, expected));
      // A blend need not be a whole number, so linear samplers are checked with float results
      // only.
      if (sampler.linear()) continue;
      ASSERT_TRUE(matches(kind.ints, expected));
      ASSERT_TRUE(matches(kind.uints, asUnsigned(expected)));
    }
  }

  void checkAllBlocks(const std::deque<GuardedImage>& images) {
    for (const GuardedImage& image : images) {
      for (const Sampler sampler : kSamplers) {
        // An ASSERT in check returns from check alone; the macro passes the failure on and ends
        // these loops too.
        for (const auto& kind : kFloatKinds) ASSERT_NO_FATAL_FAILURE(check(image, kind, sampler));
        // Integer coordinates go with codes 0 to 2 only: nearest, in texels, and neither repeat
        // nor mirror.
        if (sampler.code > 2) continue;
        for (const auto& kind : kIntegerKinds) ASSERT_NO_FATAL_FAILURE(check(image, kind, sampler));
      }
    }
  }

  Colour read(ReadBlock<F32x4, F32x4> block, Sampler sampler, const ImageDescriptor& image,
              F32x4 at) {
    return colourOf(table[block[indexOf(sampler)]](&image, at));
  }
};

FOR_LAYOUTS(SingleReads, Layout::transposed);

TEST_P(SingleReads, MatchTheReference) {
  checkAllBlocks(guardedImages({{1, 1, 1}, {1, 4, 2}, {7, 1, 1}, {5, 3, 4}}, random));
}

TEST_P(SingleReads, StayInsideTheLongestAxes) { checkAllBlocks(longestImages(3, random)); }

// The value is not defined; what fails this test is a crash.
TEST_P(SingleReads, StayInsideWhenRepeatingWhatIsNotFinite) {
  for (const GuardedImage& image : guardedImages({{1, 1, 1}, {4, 3, 2}}, random)) {
    for (const Sampler sampler : {Sampler{11}, {12}, {27}, {28}}) {
      for (const float bad : {NAN, INFINITY, -INFINITY}) {
        for (const auto& kind : kFloatKinds) {
          // Each lane takes its turn. The third is a slice, a layer or, for plain 2D, a lane to be
          // ignored.
          for (const F32x4 at : {F32x4{bad, 0.3f, 0.3f}, {0.3f, bad, 0.3f}, {0.3f, 0.3f, bad}}) {
            read(kind.floats, sampler, image.descriptor, at);
          }
        }
      }
    }
  }
}

// A read with NaN coordinates returns the NaN of its outermost NaN axis, made quiet, unless an
// axis further out lies wholly in the border: then +0. The payloads tell the axes apart.
TEST_P(SingleReads, GiveTheNanOfTheOutermostNanAxis) {
  // Marks the cases that expect zeros; other values of nanOf number the axis whose NaN must come
  // out.
  constexpr int kBorder = -1;
  constexpr float qx = kNans[0].quiet, sx = kNans[0].signalling;
  constexpr float qy = kNans[1].quiet, sy = kNans[1].signalling;
  constexpr float qz = kNans[2].quiet, sz = kNans[2].signalling;
  // In texels, on 4 x 4 texels with 2 layers or slices. A layer is never scaled, and 2D reads
  // ignore it.
  static constexpr NanCase kPlanes[] = {
      {{qx, qy, 1}, 1},         {{sx, sy, 1}, 1},       {{qx, sy, 1}, 1},
      {{sx, qy, 1}, 1},         {{1.25f, qy, 1}, 1},    {{-5, sy, 1}, 1},
      {{qx, 1.25f, 1}, 0},      {{sx, 1.5f, 1}, 0},     {{qx, -0.25f, 1}, 0},
      {{qx, 3.75f, 1}, 0},      {{qx, -5, 1}, kBorder}, {{qx, -0.5f, 1}, kBorder},
      {{qx, 4.5f, 1}, kBorder},
  };
  // With 2 slices, z = 2.5 sits on centre 2, past the last slice, and is wholly in the border. z =
  // 1.75 still weighs slice 1 against the border and so lets the NaN of x through.
  static constexpr NanCase kVolumes[] = {
      {{qx, qy, qz}, 2},          {{sx, sy, sz}, 2},           {{qx, 1.25f, qz}, 2},
      {{1.25f, qy, sz}, 2},       {{1.25f, -3, qz}, 2},        {{qx, qy, 1.25f}, 1},
      {{qx, sy, -0.25f}, 1},      {{-3, qy, 0.5f}, 1},         {{sx, 1.5f, 0.75f}, 0},
      {{qx, -0.25f, 1.75f}, 0},   {{qx, qy, -3}, kBorder},     {{qx, -3, 1.25f}, kBorder},
      {{qx, 1.25f, -3}, kBorder}, {{sx, 1.5f, 2.5f}, kBorder},
  };
  static constexpr auto kNormalizedPlanes = normalized(kPlanes, {4, 4, 1});
  static constexpr auto kNormalizedVolumes = normalized(kVolumes, {4, 4, 2});

  const GuardedImage image({4, 4, 2}, Rows::packed, random);
  const auto check = [&](ReadBlock<F32x4, F32x4> block, Sampler sampler,
                         std::span<const NanCase> cases) {
    for (const auto& [point, nanOf] : cases) {
      const F32x4 at{point[0], point[1], point[2]};
      const Colour expected = nanOf == kBorder ? Colour{} : quietened(point[nanOf]);
      EXPECT_TRUE(sameBits(read(block, sampler, image.descriptor, at), expected))
          << "sampler " << sampler.code << " at " << testing::PrintToString(at);
    }
  };
  for (const ReadBlock<F32x4, F32x4> block : {read_2d_ff, read_2d_arr_ff}) {
    check(block, {17}, kPlanes);
    check(block, {25}, kNormalizedPlanes);
  }
  check(read_3d_ff, {17}, kVolumes);
  check(read_3d_ff, {25}, kNormalizedVolumes);
}

TEST_P(SingleReads, OfOneDimensionalImagesUseRowZero) {
  for (const GuardedImage& image : guardedImages({{1, 1, 1}, {6, 1, 3}}, random)) {
    if (image.model.size[1] > 1) continue;
    for (const Sampler sampler : kSamplers) {
      // For linear clamp-to-border the expected value comes from readRow, which blends along x
      // only. The y lane must then have no effect on a single row, so it is random.
      const bool ownEntry = sampler.linear() && sampler.mode() == reference::kBorder;
      for (int i = 0; i < 200; ++i) {
        const F32x4 at{random.coordinate(sampler, image.model.size[0]),
                       ownEntry ? random.coordinate(sampler, 1) : 0.5f, random.coordinate({2}, 3)};
        // For the other samplers 0.5 is the centre of a single row, in texels and normalized
        // alike, so a 2D read there gives row 0 at full weight.
        const auto expected = [&](int layer) {
          const reference::Image row = image.model.layer(layer);
          return ownEntry ? reference::readRow(row, sampler, at[0], 0)
                          : reference::read(row, 2, sampler, Point{at[0], 0.5f});
        };
        ASSERT_TRUE(sameBits(read(read_1d_ff, sampler, image.descriptor, at), expected(0)));
        ASSERT_TRUE(sameBits(read(read_1d_arr_ff, sampler, image.descriptor, at),
                             expected(reference::layerIndex(at[2], image.model.size[2]))));
      }
    }
  }
}

TEST_P(SingleReads, OfOneDimensionalImagesTakeARowThatExists) {
  const GuardedImage image({4, 3}, Rows::endAtGuard, random);
  // The rows are y - 0.5 rounded down, with no blend between them: 2.25 gives 1 and 3.25 gives 2.
  // 0 gives -1 and 3.5 gives 3, both off the three rows, and then row 0 is expected.
  for (const auto& [y, row] : {std::pair{0.0f, 0}, {2.25f, 1}, {3.25f, 2}, {3.5f, 0}}) {
    EXPECT_TRUE(sameBits(read(read_1d_ff, {17}, image.descriptor, F32x4{1.25f, y}),
                         reference::readRow(image.model, {17}, 1.25f, row)));
    EXPECT_TRUE(sameBits(read(read_1d_arr_ff, {17}, image.descriptor, F32x4{1.25f, y}),
                         reference::readRow(image.model, {17}, 1.25f, 0)));
  }
}

// The layer rounds to nearest, ties to even, under any rounding mode that a host may have left
// behind, where the processor has a rounding instruction. Without one, SSE3 follows the mode.
TEST_P(SingleReads, RoundTheLayerWhateverTheRoundingMode) {
  if (GetParam().level == Level::SSE3) GTEST_SKIP() << "SSE3 rounds in the thread's mode";
  const GuardedImage image({3, 2, 5}, Rows::packed, random);
  // 1.7 would become 1 when rounded down or toward zero, and 0.3 would become 1 when rounded up.
  // 0.5, 2.5 and 3.5 show that ties go to even.
  constexpr std::pair<float, int> kLayers[] = {{0.3f, 0}, {0.5f, 0}, {1.5f, 2}, {1.7f, 2},
                                               {2.5f, 2}, {3.5f, 4}, {-0.4f, 0}};
  constexpr std::pair<int, const char*> kModes[] = {
      {FE_TOWARDZERO, "toward zero"}, {FE_UPWARD, "up"}, {FE_DOWNWARD, "down"}};
  for (const auto& [mode, modeName] : kModes) {
    for (const auto& [layer, expected] : kLayers) {
      for (const Sampler sampler : {Sampler{0}, {1}, {2}}) {
        const F32x4 at{1.25f, 0.75f, layer};
        std::fesetround(mode);
        const Colour got = read(read_2d_arr_ff, sampler, image.descriptor, at);
        // Restored before the reference computes its value and before later tests run, since float
        // arithmetic follows the thread's mode.
        std::fesetround(FE_TONEAREST);
        EXPECT_TRUE(sameBits(
            got, reference::read(image.model.layer(expected), 2, sampler, Point{1.25f, 0.75f})))
            << "layer " << layer << ", rounding " << modeName << ", sampler " << sampler.code;
      }
    }
  }
}

// A host may describe part of a larger image and read around it.
TEST_P(SingleReads, WithoutClampingCheckNothing) {
  const GuardedImage whole({6, 6}, Rows::packed, random);
  // The part is the 2 x 2 texels from (2, 2) on and keeps the row pitch of the whole, so its texel
  // (x, y) is (x + 2, y + 2) of the whole.
  const ImageDescriptor part =
      host::describe(whole.model.address({2, 2, 0}), {2, 2}, whole.model.rowPitch, 0);
  // The point becomes (0.75, 5.25), which blends columns 0 and 1 of rows 4 and 5: outside the part
  // but inside the whole.
  EXPECT_TRUE(sameBits(read(read_2d_ff, {16}, part, F32x4{-1.25f, 3.25f}),
                       reference::read(whole.model, 2, {16}, Point{0.75f, 5.25f})));
  EXPECT_TRUE(sameBits(colourOf(table[read_2d_fi[{}]](&part, I32x4{3, -2})),
                       reference::read(whole.model, 2, {0}, Index{5, 0})));
}

}  // namespace
}  // namespace sint8_rgba::test
