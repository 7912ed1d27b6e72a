/*
 * Checks that a failed load names the missing library or table, which errorOfLoading turns from an
 * exception into text, and that the levels the host supports are exactly those up to its best.
 */
#include "tests/support/unit.h"

namespace sint8_rgba::test {
namespace {

std::string errorOfLoading(const char* path) {
  try {
    (void)host::Library(path).table<Layout::plain>(Level::SSE41);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "no error";
}

TEST(Host, NamesWhatIsMissing) {
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "cannot load the library: ./absent",
                      errorOfLoading("./absent"));
  // This library does load, so the lookup of the table is what fails.
  EXPECT_EQ(errorOfLoading("libm.so.6"), "libm.so.6 has no table __FunctionTable_SSE41");
}

// The emulated runs know which processor they are on.
TEST(Host, PicksTheBestLevel) {
  const char* expected = std::getenv("EXPECTED_LEVEL");
  if (expected != nullptr) EXPECT_STREQ(host::nameOf(host::bestLevel()), expected);
  for (const Level level : host::kLevels) {
    EXPECT_EQ(host::supports(level), level <= host::bestLevel());
  }
}

}  // namespace
}  // namespace sint8_rgba::test
