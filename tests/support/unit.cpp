/*
 * Supplies what the parameterized tests share: the loaded library, the list of units to run, and
 * comparison of colours by their bits. Units whose level the processor lacks are skipped before
 * the test body runs, and a failed test reports the seed that repeats it.
 */
#include "tests/support/unit.h"

#include <bit>

namespace sint8_rgba::test {

const host::Library& library() {
  // Loaded at the first call and then kept for the whole run.
  static const host::Library loaded(LIBRARY_PATH);
  return loaded;
}

void PrintTo(const Unit& unit, std::ostream* out) {
  *out << host::nameOf(unit.level) << '_' << host::nameOf(unit.layout);
}

void UnitTest::SetUp() {
  if (!host::supports(GetParam().level)) {
    GTEST_SKIP() << "this processor has no " << host::nameOf(GetParam().level);
  }
}

void UnitTest::TearDown() {
  if (HasFailure()) ADD_FAILURE() << "to repeat this run: SEED=" << seed();
}

std::vector<Unit> unitsOf(std::initializer_list<Layout> layouts) {
  std::vector<Unit> units;
  for (const Level level : host::kLevels) {
    for (const Layout layout : layouts) units.push_back({layout, level});
  }
  return units;
}

testing::AssertionResult sameBits(const Colour& got, const Colour& expected) {
  using Bits = std::array<std::uint32_t, 4>;
  // Compared as integers, because as floats a NaN would not even equal itself.
  const auto gotBits = std::bit_cast<Bits>(got);
  const auto expectedBits = std::bit_cast<Bits>(expected);
  if (gotBits == expectedBits) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "got " << testing::PrintToString(got) << ", expected "
         << testing::PrintToString(expected) << "; as bits " << testing::PrintToString(gotBits)
         << " and " << testing::PrintToString(expectedBits);
}

Colour quietened(float nan) {
  // Sets the top fraction bit, which marks a NaN as quiet, and keeps sign and payload: 0xFF802002
  // becomes 0xFFC02002.
  const auto value = std::bit_cast<float>(std::bit_cast<std::uint32_t>(nan) | 0x00400000);
  return {value, value, value, value};
}

}  // namespace sint8_rgba::test
