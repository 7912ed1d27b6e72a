// Tests that run once for each unit, or for each level, and call it through its table.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "host/host.h"
#include "host/wide_calls.h"
#include "tests/reference/reference.h"
#include "tests/support/guarded.h"
#include "tests/support/random.h"

namespace sint8_rgba::test {

using reference::Colour;
using reference::Sampler;

// The first three serve integer coordinates too, the first eight integer colours.
inline constexpr Sampler kSamplers[] = {{0},  {1},  {2},  {8},  {9},  {10}, {11}, {12},
                                        {16}, {17}, {18}, {24}, {25}, {26}, {27}, {28}};

inline SamplerIndex indexOf(Sampler sampler) { return SamplerIndex::fromCode(sampler.code); }

const host::Library& library();

struct Unit {
  Layout layout;
  Level level;
};

void PrintTo(const Unit& unit, std::ostream* out);

class UnitTest : public testing::TestWithParam<Unit> {
 protected:
  void SetUp() override;
  void TearDown() override;

  static bool isTransposed() { return GetParam().layout == Layout::transposed; }
  static const AnyEntry* slots() { return library().slots(GetParam().layout, GetParam().level); }
  static host::WideCalls wideCalls() {
    return host::wideCalls(GetParam().layout, GetParam().level);
  }

  // Only the one that matches the unit's layout may be used.
  const Table<Layout::plain> plainTable{slots()};
  const Table<Layout::transposed> table{slots()};

  // Where a channel of an item lies among the floats of `width` items in the unit's layout.
  static std::size_t place(std::size_t item, std::size_t channel, std::size_t width) {
    return isTransposed() ? channel * width + item : 4 * item + channel;
  }

  Random random;
};

std::vector<Unit> unitsOf(std::initializer_list<Layout> layouts);

#define FOR_LAYOUTS(Suite, ...)                                                \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(unitsOf({__VA_ARGS__})), \
                           testing::PrintToStringParamName())
#define FOR_ALL_UNITS(Suite) FOR_LAYOUTS(Suite, Layout::plain, Layout::transposed)

// Tells -0 from 0 and one NaN from another.
testing::AssertionResult sameBits(const Colour& got, const Colour& expected);

// NaNs that only their payloads tell apart, a quiet one and a signalling one for each axis. The y
// ones are negative, so that a lost sign shows too.
struct AxisNans {
  float quiet;
  float signalling;
};

inline constexpr AxisNans kNans[] = {
    {std::bit_cast<float>(std::uint32_t{0x7FC01001}),
     std::bit_cast<float>(std::uint32_t{0x7F801002})},
    {std::bit_cast<float>(std::uint32_t{0xFFC02001}),
     std::bit_cast<float>(std::uint32_t{0xFF802002})},
    {std::bit_cast<float>(std::uint32_t{0x7FC03001}),
     std::bit_cast<float>(std::uint32_t{0x7F803002})},
};

// A position, and the axis whose NaN a read returns there; what -1 means is up to the test.
struct NanCase {
  reference::Point at;
  int nanOf;
};

// The same positions in normalized coordinates. Test code must not let a signalling NaN near
// arithmetic: the optimizer may turn `c == c ? c / e : c` into `c / e`, which makes it quiet, and
// in the 32-bit build so does returning a float. So this is done in constant evaluation.
template <std::size_t N>
constexpr std::array<NanCase, N> normalized(const NanCase (&cases)[N], reference::Point extent) {
  std::array<NanCase, N> scaled{};
  for (std::size_t i = 0; i < N; ++i) {
    scaled[i] = cases[i];
    for (std::size_t a = 0; a < extent.size(); ++a) {
      float& c = scaled[i].at[a];
      if (c == c) c /= extent[a];
    }
  }
  return scaled;
}

// What a read that returns this NaN gives: its payload, made quiet, in every channel.
Colour quietened(float nan);

}  // namespace sint8_rgba::test
