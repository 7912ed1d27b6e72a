// Compiled once for each level. It uses no inline function that other files use too, since the
// linker would keep a single copy for all levels.
#include "host/wide_calls.h"

namespace sint8_rgba::host {
namespace {

// CALLER_LEVEL comes from the build and must agree with the instruction set flags, or the
// assertions in WideEntries stop the compilation.
constexpr Level kLevel = Level::CALLER_LEVEL;

template <class T>
T load(const float* from) {
  // Copying bytes lets the arrays have any alignment.
  T value;
  __builtin_memcpy(&value, from, sizeof value);
  return value;
}

template <Layout L, auto Block, class Vector, bool HasZ = false>
void reads(const AnyEntry* table, SamplerIndex sampler, const ImageDescriptor& image,
           WorkItems items, float* out) {
  const auto entry = LevelTable<L, kLevel>{table}[Block[sampler]];
  // Moves on by 4 or 8 work-items, the width of Vector. A count that is not a multiple of it would
  // make the last call read and store past the end.
  for (std::size_t i = 0; i < items.count; i += sizeof(Vector) / sizeof(float)) {
    const auto call = [&](auto... axes) {
      const auto result = entry(&image, load<Vector>(axes + i)...);
      __builtin_memcpy(out + 4 * i, &result, sizeof result);
    };
    if constexpr (HasZ) {
      call(items.x, items.y, items.z);
    } else {
      call(items.x, items.y);
    }
  }
}

template <Layout L, auto Slot>
void writes(const AnyEntry* table, const ImageDescriptor& image, I32x4 at, std::size_t count,
            const float* values) {
  const auto entry = LevelTable<L, kLevel>{table}[Slot];
  // 32 floats are 8 pixels of 4 channels, so 1024 pixels take 128 calls.
  for (const float* v = values; v < values + 4 * count; v += 32, at[0] += 8) {
    entry(load<F32x8>(v), load<F32x8>(v + 8), load<F32x8>(v + 16), load<F32x8>(v + 24), &image, at);
  }
}

template <Layout L, auto Read4, auto Read4Volume, auto Read8, auto Write8>
constexpr WideCalls kCalls{reads<L, Read4, F32x4>, reads<L, Read4Volume, F32x4, true>,
                           reads<L, Read8, F32x8>, writes<L, Write8>};

}  // namespace

template <Level V>
WideCalls wideCallsAt(Layout layout) {
  // Both namespaces use the same names, L included, so the block keeps the plain ones out of the
  // second return.
  if (layout == Layout::plain) {
    using namespace plain;
    return kCalls<L, read4_2d_ff, read4_3d_ff, read8_2d_ff, write8_2d_fi>;
  }
  using namespace transposed;
  return kCalls<L, read4_2d_ff, read4_3d_ff, read8_2d_ff, write8_2d_fi>;
}

// Each compilation emits just its own level; wideCalls links to all three.
template WideCalls wideCallsAt<kLevel>(Layout layout);

}  // namespace sint8_rgba::host
