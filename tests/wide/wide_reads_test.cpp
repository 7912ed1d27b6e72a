// The four-wide reads of 2D and 3D images, and the eight-wide reads.
#include <algorithm>
#include <cmath>
#include <span>

#include "tests/support/unit.h"

namespace sint8_rgba::test {
namespace {

using Lanes = std::array<float, 8>;

// One kind of read and the member of WideCalls that performs it. Calls are made for eight items
// whatever the width, so a four-wide family returns two blocks.
struct Family {
  const char* name;
  host::WideCalls::Reads* host::WideCalls::*reads;
  int axes;
  int width;
};

constexpr Family kFamilies[] = {{"read4", &host::WideCalls::read4, 2, 4},
                                {"read8", &host::WideCalls::read8, 2, 8},
                                {"read4 3D", &host::WideCalls::read4Volume, 3, 4}};

class WideReads : public UnitTest {
 protected:
  // Scattered, or evenly spaced so as to reach the wide loads and the skips, or nearly so.
  Lanes lanes(Sampler sampler, int size, std::initializer_list<float> steps) {
    const float scale = sampler.normalized() ? 1 / static_cast<float>(size) : 1;
    const float step = random.pick(steps);
    // Places lane 3 or lane 7, the end of a four-wide or eight-wide group, on the last texel: size
    // 19 and step 2 can give 18 - 2 * 7 = 4, and the lanes then cover texels 4 to 18.
    const float last = static_cast<float>(size - 1) - step * random.pick({3.0f, 7.0f});
    const float first =
        random.pick({0.0f, last, last - 1, static_cast<float>(random.between(-1, size))}) +
        random.pick({0.5f, 0.5f, 0.75f, 0.25f, random.real(0, 1)});
    // Draws from 0 to 7 name a lane to displace; larger ones leave the row even, so both kinds
    // turn up.
    const int stray = random.between(0, 24);
    const bool scattered = random.oneIn(5);
    Lanes c;
    for (int k = 0; k < 8; ++k) {
      c[k] = scale * (first + step * static_cast<float>(k));
      // Lanes for which the sampler has no value are redrawn as well, since the model could not
      // say what to expect.
      if (scattered || k == stray || !isDefined(sampler, c[k], size)) {
        c[k] = random.coordinate(sampler, size);
      }
    }
    return c;
  }

  static std::array<Colour, 8> read(const Family& family, Sampler sampler,
                                    const ImageDescriptor& image, const std::array<Lanes, 3>& at) {
    float out[32];
    (wideCalls().*family.reads)(slots(), indexOf(sampler), image,
                                {8, at[0].data(), at[1].data(), at[2].data()}, out);
    std::array<Colour, 8> colours;
    for (int k = 0; k < 8; ++k) {
      const int item = k % family.width;
      for (int c = 0; c < 4; ++c) {
        // Items lie in blocks of `width`: item 6 of a four-wide read is item 2 of the block that
        // starts at float 4 * (6 - 2) = 16.
        colours[k][c] = out[4 * (k - item) + place(item, c, family.width)];
      }
    }
    return colours;
  }

  // Expected colours come from the model in `image`, while `descriptor` goes to the library.
  // Keeping them apart lets a test pass a descriptor with altered fields and still demand the true
  // colours.
  static void check(const Family& family, Sampler sampler, const GuardedImage& image,
                    const ImageDescriptor& descriptor, const std::array<Lanes, 3>& at) {
    const std::array<Colour, 8> got = read(family, sampler, descriptor, at);
    for (int k = 0; k < 8; ++k) {
      const reference::Point point{at[0][k], at[1][k], at[2][k]};
      const Colour expected = reference::readWide(image.model, family.axes, sampler, point);
      // In 3D, which of several NaNs comes out is left open.
      const auto wild = std::count_if(point.begin(), point.end(),
                                      [](float c) { return !(std::fabs(c) < 1e30f); });
      if (family.axes == 3 && wild > 1 && std::isnan(expected[0]) && std::isnan(got[k][0])) {
        continue;
      }
      ASSERT_TRUE(sameBits(got[k], expected))
          << family.name << ", sampler " << sampler.code << ", " << image.name() << ", item " << k
          << " of " << testing::PrintToString(at);
    }
  }

  void checkAll(const std::deque<GuardedImage>& images, int calls) {
    for (const GuardedImage& image : images) {
      const reference::Index size = image.model.size;
      for (const Sampler sampler : kSamplers) {
        for (int i = 0; i < calls; ++i) {
          // A step of 0 is the likeliest in y and z, which keeps the lanes in one row and slice,
          // while x favours steps of 1 and 2.
          const std::array at{lanes(sampler, size[0], {1, 1, 2, 2, 0, -1, 0.5f}),
                              lanes(sampler, size[1], {0, 0, 0, 0.125f, 1}),
                              lanes(sampler, size[2], {0, 0.125f})};
          for (const Family& family : kFamilies) {
            // A fatal failure inside check() returns from check() alone; this wrapper is what ends
            // the loops.
            ASSERT_NO_FATAL_FAILURE(check(family, sampler, image, image.descriptor, at));
          }
        }
      }
    }
  }
};

FOR_ALL_UNITS(WideReads);

TEST_P(WideReads, MatchTheReference) {
  checkAll(guardedImages({{1, 1, 1}, {1, 5, 1}, {16, 1, 2}, {19, 4, 3}}, random), 200);
}

TEST_P(WideReads, StayInsideTheLongestAxes) { checkAll(longestImages(3, random), 50); }

// The descriptor claims one more column, row and slice than there are. Samples on the last true
// centres name none of those texels, even when other lanes need both of theirs.
TEST_P(WideReads, LoadNoSecondTexelOfACollapsedPair) {
  const GuardedImage image({8, 8, 2}, Rows::endAtGuard, random);
  // At x = 7.5 texel 7 has weight 1 and texel 8 weight 0. A limit taken from the claimed width of
  // 9 would let texel 8 through, though the image has no such column. The pitches stay true, so
  // the other texels are found where they are.
  const ImageDescriptor larger =
      host::describe(image.model.pixels, {9, 9, 3}, image.model.rowPitch, image.model.slicePitch);
  for (int i = 0; i < 500; ++i) {
    const std::array at{lanes({16}, 8, {1, 2, 0.5f}), lanes({16}, 8, {0, 0.5f}),
                        lanes({16}, 2, {0})};
    for (const Family& family : kFamilies) {
      // The lanes were drawn for sampler 16, which needs positions inside the image, so they suit
      // the clamping samplers 17 and 18 too.
      ASSERT_NO_FATAL_FAILURE(
          check(family, random.pick<Sampler>({{16}, {17}, {18}}), image, larger, at));
    }
  }
}

TEST_P(WideReads, NeedOnlyTheFieldsThatTheirSamplerUses) {
  const GuardedImage image({5, 4, 3}, Rows::endAtGuard, random);
  for (const Sampler sampler : kSamplers) {
    ImageDescriptor sparse = image.descriptor;
    sparse.writeConstants = nullptr;
    // Fields are spoiled where the sampler should do without them: maxIndex for nearest filtering,
    // extent for 16 and 17. check() still compares with the true image, so a read that relies on
    // one of them can come out wrong.
    if (!sampler.linear()) sparse.maxIndex += 100;
    if (sampler.code == 16 || sampler.code == 17) sparse.extent += 100;
    for (int i = 0; i < 50; ++i) {
      const std::array at{lanes(sampler, 5, {1}), lanes(sampler, 4, {0}), lanes(sampler, 3, {0})};
      for (const Family& family : kFamilies) {
        ASSERT_NO_FATAL_FAILURE(check(family, sampler, image, sparse, at));
      }
    }
  }
}

// A lane whose x is NaN returns x's NaN, made quiet, also where y is NaN or lies in the border;
// one whose y alone is NaN returns y's. Each case takes every place in a call in turn, beside
// lanes inside, in the border and NaN.
TEST_P(WideReads, GiveTheNanOfXBeforeThatOfY) {
  constexpr int kNoNan = -1;
  // The two axes use different NaNs, so the bits of a result tell which axis it came from. The
  // second member of a case names that axis, 0 or 1, or is kNoNan.
  constexpr float qx = kNans[0].quiet, sx = kNans[0].signalling;
  constexpr float qy = kNans[1].quiet, sy = kNans[1].signalling;
  // In texels, on 4 x 4 texels.
  static constexpr NanCase kCases[] = {
      {{qx, qy}, 0},    {{1.25f, 2.75f}, kNoNan},
      {{sx, sy}, 0},    {{-0.25f, 1.5f}, kNoNan},
      {{qx, sy}, 0},    {{9, 1.5f}, kNoNan},
      {{sx, qy}, 0},    {{1.5f, qy}, 1},
      {{qx, -5}, 0},    {{-5, sy}, 1},
      {{qx, 1.25f}, 0}, {{3.75f, 3.75f}, kNoNan},
      {{1.5f, sy}, 1},
  };
  static constexpr auto kNormalizedCases = normalized(kCases, {4, 4, 1});
  const GuardedImage image({4, 4}, Rows::packed, random);
  for (const Sampler sampler : {Sampler{17}, {25}}) {
    const std::span<const NanCase> cases =
        sampler.normalized() ? std::span<const NanCase>(kNormalizedCases) : kCases;
    // Thirteen cases are dealt to eight lanes, shifted by `start`, so each case visits each lane:
    // case 0 is in lane 3 when start is 10, as (10 + 3) % 13 = 0.
    for (std::size_t start = 0; start < cases.size(); ++start) {
      const auto caseAt = [&](int k) -> const NanCase& {
        return cases[(start + k) % cases.size()];
      };
      std::array<Lanes, 3> at{};
      for (int k = 0; k < 8; ++k) {
        at[0][k] = caseAt(k).at[0];
        at[1][k] = caseAt(k).at[1];
      }
      for (const Family& family : {kFamilies[0], kFamilies[1]}) {
        const std::array<Colour, 8> got = read(family, sampler, image.descriptor, at);
        for (int k = 0; k < 8; ++k) {
          const auto& [point, nanOf] = caseAt(k);
          // Lanes without a NaN are compared with an ordinary read, so a NaN that leaks in from a
          // neighbour is caught.
          const Colour expected = nanOf == kNoNan ? reference::read(image.model, 2, sampler, point)
                                                  : quietened(point[nanOf]);
          EXPECT_TRUE(sameBits(got[k], expected))
              << family.name << ", sampler " << sampler.code << ", item " << k << " of "
              << testing::PrintToString(at);
        }
      }
    }
  }
}

TEST_P(WideReads, StayInsideWhenRepeatingWhatIsNotFinite) {
  for (const GuardedImage& image : guardedImages({{1, 1, 1}, {4, 3, 2}}, random)) {
    for (const Sampler sampler : {Sampler{11}, {12}, {27}, {28}}) {
      for (int i = 0; i < 50; ++i) {
        std::array<Lanes, 3> at;
        for (Lanes& axis : at) {
          std::generate(axis.begin(), axis.end(), [&] {
            return random.pick({NAN, INFINITY, -INFINITY, 0.3f});
          });
        }
        // Results are dropped, as a NaN or infinity names no texel to expect under the two
        // repeating modes. What counts is that the index made from it stays within the guarded
        // image.
        for (const Family& family : kFamilies) read(family, sampler, image.descriptor, at);
      }
    }
  }
}

}  // namespace
}  // namespace sint8_rgba::test
