// Which entry each slot holds, by the names in the library's symbol table. The slot numbers here
// are spelled out on purpose, as a check on the public header.
#include <dlfcn.h>

#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <map>
#include <set>

#include "tests/support/unit.h"

namespace sint8_rgba::test {
namespace {

const std::string kIllegal = "__illegal_sampler_mode__";

// One block of a table. A read takes 256 slots from `slot` on, one per sampler code; other
// operations take one, so write4 at 512 is followed by a block at 513.
struct Operation {
  unsigned slot;
  std::string name;
};

const std::vector<Operation> kPlain = {{0, "read4_2d_ff"},         {256, "read4_3d_ff"},
                                       {512, "write4_2d_fi"},      {513, "read_array_2d_ff"},
                                       {769, "write_array_2d_fi"}, {770, "read8_2d_ff"},
                                       {1026, "write8_2d_fi"}};

const std::vector<Operation> kTransposed = {
    {0, "read_1d_ff"},        {256, "read_2d_fi"},         {512, "read_2d_ff"},
    {768, "read4_2d_ff"},     {1024, "read_3d_fi"},        {1280, "read_3d_ff"},
    {1536, "read4_3d_ff"},    {1792, "read_1d_arr_ff"},    {2048, "read_2d_arr_fi"},
    {2304, "read_2d_arr_ff"}, {2560, "write_2d_fi"},       {2561, "write4_2d_fi"},
    {2562, "write_3d_fi"},    {2563, "read_array_2d_ff"},  {2819, "write_array_2d_fi"},
    {2820, "read_2d_ii"},     {3076, "read_2d_if"},        {3332, "read_3d_ii"},
    {3588, "read_3d_if"},     {3844, "read_2d_arr_ii"},    {4100, "read_2d_arr_if"},
    {4356, "write_2d_ii"},    {4357, "write_3d_ii"},       {4358, "read_2d_ui"},
    {4614, "read_2d_uf"},     {4870, "read_3d_ui"},        {5126, "read_3d_uf"},
    {5382, "read_2d_arr_ui"}, {5638, "read_2d_arr_uf"},    {5894, "write_2d_ui"},
    {5895, "write_3d_ui"},    {5896, "convert_pixel"},     {5897, "read8_2d_ff"},
    {6153, "write8_2d_fi"},   {6154, "write8_array_2d_fi"}};

const std::string kModes[] = {"clamp_none", "clamp", "clamp_edge", "clamp_repeat",
                              "clamp_mirrored_repeat"};

// Empty if the block serves the code.
std::string brokenRule(const Operation& block, unsigned code) {
  // The first broken rule names the trap, so the order of the tests matters: code 70 has the
  // unknown address mode 6 but counts as linear_mip, since it lies in 64 to 127. Modes above 4
  // must be gone before kModes is indexed.
  const Sampler sampler{code};
  const unsigned mode = code & 7;
  const std::string absent = "_filtering_is_not_a_feature_of_OpenCL_1_0";
  if (code >= 192) return "unknown_mip_mode";
  if (code >= 64) return (code < 128 ? "linear_mip" : "anisotropic_mip") + absent;
  if (code >= 32) return code < 48 ? "anisotropic" + absent : "unknown_filter_mode";
  if (mode > 4) return "unknown_address_mode";
  if (block.name.ends_with('i')) {
    if (mode >= 3) return "integer_coords_may_not_use_" + kModes[mode];
    if (sampler.normalized()) return "integer_coords_may_not_use_normalized_coords";
    return sampler.linear() ? "integer_coords_must_use_nearest_filter_mode" : "";
  }
  // Code 20 is linear with mode 4. In these two blocks it skips the filter rule and goes on to the
  // last one, whose message starts with clamp_mirrored_repeat.
  const bool odd = code == 20 && (block.slot == 3588 || block.slot == 4100);
  if (!block.name.ends_with("ff") && sampler.linear() && !odd) {
    return "read_imagei_and_read_imageu_must_use_nearest_filter_mode";
  }
  return mode >= 3 && !sampler.normalized() ? kModes[mode] + "_must_use_normalized_coords" : "";
}

std::string readName(std::string family, Sampler sampler) {
  // Codes 17 and 25 have 1D entries of their own. For other codes a 1D slot holds the 2D entry, so
  // the digit at index 5 changes: read_1d_ff with code 16 becomes
  // read_2d_ff_unnormalized_linear_clamp_none.
  if (family.starts_with("read_1d") && sampler.code != 17 && sampler.code != 25) family[5] = '2';
  if (family.ends_with('f')) {
    family += sampler.normalized() ? "_normalized" : "_unnormalized";
    family += sampler.linear() ? "_linear" : "_nearest";
  }
  return family + "_" + kModes[sampler.mode()];
}

// The library's local functions, by their offset in it.
std::multimap<std::uintptr_t, std::string> localFunctions() {
  // A multimap keeps several names at one offset, which is how functions folded into one would
  // show up.
  std::multimap<std::uintptr_t, std::string> functions;
  const std::unique_ptr<FILE, int (*)(FILE*)> listing(popen(NM " '" LIBRARY_PATH "'", "r"), pclose);
  for (char line[1024]; std::fgets(line, sizeof line, listing.get()) != nullptr;) {
    std::istringstream words(line);
    std::uintptr_t offset = 0;
    std::string kind;
    std::string name;
    // Undefined symbols are listed without an offset, so the hexadecimal read fails and the line
    // is dropped. The letter t marks a local function.
    if (words >> std::hex >> offset >> kind >> name && kind == "t") functions.emplace(offset, name);
  }
  return functions;
}

std::uintptr_t offsetOf(AnyEntry entry) {
  Dl_info info{};
  // An address inside the library, here that of a slot table, is enough to find where it was
  // loaded. Subtracting that base gives an offset to compare with the listing.
  dladdr(library().slots(Layout::plain, Level::SSE3), &info);
  return reinterpret_cast<std::uintptr_t>(entry) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
}

bool raisesIllegalInstruction(AnyEntry entry) {
  static sigjmp_buf back;
  const auto before = std::signal(SIGILL, [](int) { siglongjmp(back, 1); });
  // SIGILL is blocked while its handler runs, so the jump has to restore the saved signal mask, or
  // the next trap would kill the process. After the jump `raised` is true and the entry is not
  // called again.
  const bool raised = sigsetjmp(back, 1) != 0;
  if (!raised) entry();
  std::signal(SIGILL, before);
  return raised;
}

class Slots : public UnitTest {
 protected:
  static std::string symbol(const std::string& name) {
    return "__" + name + (isTransposed() ? "_transposed" : "") + "_sint8_rgba_" +
           host::nameOf(GetParam().level);
  }

  // An index into the result is a slot number, so blocks must be appended in table order. The
  // check at the head of each block reports a gap or overlap in kPlain or kTransposed.
  static std::vector<std::string> expectedNames() {
    std::vector<std::string> names;
    for (const Operation& operation : isTransposed() ? kTransposed : kPlain) {
      EXPECT_EQ(names.size(), operation.slot);
      if (!operation.name.starts_with("read")) {
        names.push_back(symbol(operation.name + (operation.slot == 5896 ? "" : "_clamp_none")));
        continue;
      }
      for (unsigned code = 0; code < 256; ++code) {
        const std::string rule = brokenRule(operation, code);
        // Trap names carry neither layout nor level, unlike those that symbol() builds.
        names.push_back(rule.empty() ? symbol(readName(operation.name, {code})) : kIllegal + rule);
      }
    }
    return names;
  }
};

FOR_ALL_UNITS(Slots);

TEST_P(Slots, HoldTheEntryOfTheRightNameAndNoTwin) {
  const auto functions = localFunctions();
  const std::vector<std::string> names = expectedNames();
  const AnyEntry* entries = slots();
  for (std::size_t slot = 0; slot < names.size(); ++slot) {
    const std::uintptr_t offset = offsetOf(entries[slot]);
    ASSERT_EQ(functions.count(offset), 1U) << "slot " << slot;
    ASSERT_EQ(functions.find(offset)->second, names[slot]) << "slot " << slot;
  }
}

TEST_P(Slots, OfIllegalSamplersTrap) {
  const std::vector<std::string> names = expectedNames();
  const AnyEntry* entries = slots();
  std::set<AnyEntry> traps;
  for (std::size_t slot = 0; slot < names.size(); ++slot) {
    if (names[slot].starts_with(kIllegal)) traps.insert(entries[slot]);
  }
  // Slots that break the same rule share a trap. Plain tables, with their ff reads, can break 8
  // rules: three on mips, two on filters, one on unknown address modes and two on unnormalized
  // repeats. Transposed tables add four for integer coordinates and one for read_imagei and
  // read_imageui.
  EXPECT_EQ(traps.size(), isTransposed() ? 13U : 8U);
  for (const AnyEntry trap : traps) EXPECT_TRUE(raisesIllegalInstruction(trap));
}

// Volatile keeps the store from being optimized away; it has to hit read-only memory and end the
// child process.
TEST_P(Slots, AreReadOnly) { EXPECT_DEATH(*const_cast<volatile AnyEntry*>(slots()) = nullptr, ""); }

TEST(Symbols, IncludeEachUnitsOwnTrapsAndTheEntriesInNoSlot) {
  std::multiset<std::string> names;
  for (const auto& [offset, name] : localFunctions()) {
    names.insert(name.starts_with(kIllegal) ? kIllegal : name);
  }
  // The two layouts have 13 + 8 = 21 traps together, and 63 is 21 for each of three levels. A trap
  // shared between units would lower the count.
  EXPECT_EQ(names.count(kIllegal), 63U);
  for (const Level level : host::kLevels) {
    const std::string suffix = std::string("_sint8_rgba_") + host::nameOf(level);
    // Neither name contains _transposed, and kPlain lists neither operation, so the slot tests
    // above would not notice if one went missing.
    EXPECT_EQ(names.count("__write8_array_2d_fi_clamp_none" + suffix), 1U);
    EXPECT_EQ(names.count("__read_2d_ff_unnormalized_linear_clamp_edge" + suffix), 1U);
  }
}

}  // namespace
}  // namespace sint8_rgba::test
