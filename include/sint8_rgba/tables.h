// The function tables: which entry sits in which slot.
//
//   F32x4 colour = table[transposed::read_2d_ff[sampler]](&image, at);
//
// The functions here are always inlined. A host is compiled once for each level, and the linker
// could otherwise give its SSE code a copy made for AVX.
#pragma once

#include "sint8_rgba/entries.h"
#include "sint8_rgba/sampler.h"

namespace sint8_rgba {

using AnyEntry = void (*)();

// A slot number that knows its table's layout and its entry's type.
template <Layout L, class Entry>
struct Slot {
  unsigned number;
};

template <Layout L, template <Level> class Entry>
struct WideSlot {
  unsigned number;
};

// One slot for each sampler code. Those that the operation cannot serve hold an entry that traps.
template <class SlotType>
struct SamplerBlock {
  unsigned first;

  [[gnu::always_inline]] constexpr SlotType operator[](SamplerIndex sampler) const {
    return {first + sampler.code()};
  }
};

// A table of any level. It reaches every entry but the wide ones.
template <Layout L>
struct Table {
  const AnyEntry* slots;

  template <class Entry>
  [[gnu::always_inline]] Entry* operator[](Slot<L, Entry> slot) const {
    return reinterpret_cast<Entry*>(slots[slot.number]);
  }
};

// A table whose level is known at compile time. It reaches the wide entries too.
template <Layout L, Level V>
struct LevelTable : Table<L> {
  using Table<L>::operator[];

  template <template <Level> class Entry>
  [[gnu::always_inline]] Entry<V>* operator[](WideSlot<L, Entry> slot) const {
    return reinterpret_cast<Entry<V>*>(this->slots[slot.number]);
  }
};

// In these names the first letter of the pair is the colour's type (float, int, uint) and the
// second the coordinates'. "array_2d" is a span of pixels; "arr" is an image array.

// __FunctionTable_<level>
namespace plain {
inline constexpr Layout L = Layout::plain;
inline constexpr unsigned kSlotCount = 1027;

inline constexpr SamplerBlock<WideSlot<L, Read4>> read4_2d_ff{0};
inline constexpr SamplerBlock<WideSlot<L, Read4Volume>> read4_3d_ff{256};
inline constexpr Slot<L, Write4> write4_2d_fi{512};
inline constexpr SamplerBlock<Slot<L, ReadSpan>> read_array_2d_ff{513};
inline constexpr Slot<L, WriteSpan> write_array_2d_fi{769};
inline constexpr SamplerBlock<WideSlot<L, Read8>> read8_2d_ff{770};
inline constexpr WideSlot<L, Write8> write8_2d_fi{1026};
}  // namespace plain

// __FunctionTableTransposed_<level>. Single pixels have no layout; their entries are all here.
namespace transposed {
inline constexpr Layout L = Layout::transposed;
inline constexpr unsigned kSlotCount = 6155;

template <class Colour, class Coordinates>
using ReadBlock = SamplerBlock<Slot<L, Read<Colour, Coordinates>>>;

inline constexpr ReadBlock<F32x4, F32x4> read_1d_ff{0};
inline constexpr ReadBlock<F32x4, I32x4> read_2d_fi{256};
inline constexpr ReadBlock<F32x4, F32x4> read_2d_ff{512};
inline constexpr SamplerBlock<WideSlot<L, Read4>> read4_2d_ff{768};
inline constexpr ReadBlock<F32x4, I32x4> read_3d_fi{1024};
inline constexpr ReadBlock<F32x4, F32x4> read_3d_ff{1280};
inline constexpr SamplerBlock<WideSlot<L, Read4Volume>> read4_3d_ff{1536};
inline constexpr ReadBlock<F32x4, F32x4> read_1d_arr_ff{1792};
inline constexpr ReadBlock<F32x4, I32x4> read_2d_arr_fi{2048};
inline constexpr ReadBlock<F32x4, F32x4> read_2d_arr_ff{2304};
inline constexpr Slot<L, Write<F32x4>> write_2d_fi{2560};
inline constexpr Slot<L, Write4> write4_2d_fi{2561};
inline constexpr Slot<L, Write<F32x4>> write_3d_fi{2562};
inline constexpr SamplerBlock<Slot<L, ReadSpanTransposed>> read_array_2d_ff{2563};
inline constexpr Slot<L, WriteSpanTransposed> write_array_2d_fi{2819};

inline constexpr ReadBlock<I32x4, I32x4> read_2d_ii{2820};
inline constexpr ReadBlock<I32x4, F32x4> read_2d_if{3076};
inline constexpr ReadBlock<I32x4, I32x4> read_3d_ii{3332};
inline constexpr ReadBlock<I32x4, F32x4> read_3d_if{3588};
inline constexpr ReadBlock<I32x4, I32x4> read_2d_arr_ii{3844};
inline constexpr ReadBlock<I32x4, F32x4> read_2d_arr_if{4100};
inline constexpr Slot<L, Write<I32x4>> write_2d_ii{4356};
inline constexpr Slot<L, Write<I32x4>> write_3d_ii{4357};

inline constexpr ReadBlock<U32x4, I32x4> read_2d_ui{4358};
inline constexpr ReadBlock<U32x4, F32x4> read_2d_uf{4614};
inline constexpr ReadBlock<U32x4, I32x4> read_3d_ui{4870};
inline constexpr ReadBlock<U32x4, F32x4> read_3d_uf{5126};
inline constexpr ReadBlock<U32x4, I32x4> read_2d_arr_ui{5382};
inline constexpr ReadBlock<U32x4, F32x4> read_2d_arr_uf{5638};
inline constexpr Slot<L, Write<U32x4>> write_2d_ui{5894};
inline constexpr Slot<L, Write<U32x4>> write_3d_ui{5895};

inline constexpr Slot<L, ConvertPixel> convert_pixel{5896};
inline constexpr SamplerBlock<WideSlot<L, Read8>> read8_2d_ff{5897};
inline constexpr WideSlot<L, Write8> write8_2d_fi{6153};
inline constexpr Slot<L, Write8Span> write8_array_2d_fi{6154};
}  // namespace transposed

}  // namespace sint8_rgba
