// Calls to the wide entries from code that is not compiled for their level. A real host compiles
// each kernel for its level; here one small file is, and takes its vectors from arrays.
#pragma once

#include <cstddef>

#include "sint8_rgba/tables.h"

namespace sint8_rgba::host {

// `count` work-items, a multiple of the entry's width.
struct WorkItems {
  std::size_t count;
  const float* x;
  const float* y;
  const float* z = nullptr;
};

struct WideCalls {
  // Stores the result of one call after another, as the entry returns them; 4 floats a work-item.
  using Reads = void(const AnyEntry* table, SamplerIndex sampler, const ImageDescriptor& image,
                     WorkItems items, float* out);
  // Passes each 32 floats as the four vectors of one call, and moves right by eight pixels.
  using Writes = void(const AnyEntry* table, const ImageDescriptor& image, I32x4 at,
                      std::size_t count, const float* values);

  Reads* read4;
  Reads* read4Volume;
  Reads* read8;
  Writes* write8;
};

template <Level V>
WideCalls wideCallsAt(Layout layout);

// The processor must support the level.
WideCalls wideCalls(Layout layout, Level level);

}  // namespace sint8_rgba::host
