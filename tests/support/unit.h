// Tests that run once for each unit, or for each level, and call it through its table.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace sint8_rgba::test
