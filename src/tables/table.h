// A function table that is filled at compile time.
#pragma once

#include "sint8_rgba/tables.h"
#include "tables/illegal_samplers.h"
#include "tables/names.h"

namespace sint8_rgba {
namespace {

// The language allows no such cast in a constant, but Clang folds whatever stands in a conditional
// on __builtin_constant_p.
template <class Entry>
constexpr AnyEntry eraseType(Entry* entry) {
  return __builtin_constant_p(0) ? reinterpret_cast<AnyEntry>(entry) : nullptr;
}

// An entry fits a slot only if it has the type that the public headers promise for that slot.
struct FunctionTable {
  AnyEntry slots[kTransposed ? transposed::kSlotCount : plain::kSlotCount]{};

  template <class Entry>
  constexpr void set(Slot<kLayout, Entry> slot, Entry* entry) {
    slots[slot.number] = eraseType(entry);
  }

  template <template <Level> class Promised, class Entry>
  constexpr void set(WideSlot<kLayout, Promised> slot, Entry* entry) {
    set(Slot<kLayout, Promised<kLevel>>{slot.number}, entry);
  }

  template <class SlotType, class Entry, size_t N>
  constexpr void set(SamplerBlock<SlotType> block, const Member<Entry> (&family)[N]) {
    for (unsigned code = 0; code < SamplerIndex::kCodes; ++code) {
      const AnyEntry trap = brokenRule<Entry>(SamplerIndex::fromCode(code));
      if (trap != nullptr) slots[block.first + code] = trap;
    }
    for (const Member<Entry>& member : family) set(block[member.sampler], member.entry);
  }
};

}  // namespace
}  // namespace sint8_rgba
