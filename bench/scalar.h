// What a caller without the library would write: one channel at a time, clamped to the edge.
#pragma once

#include "host/wide_calls.h"

namespace sint8_rgba::bench {

// Coordinates are in texels. Reads a 3D image if `items` has z.
void scalarReads(const ImageDescriptor& image, FilterMode filter, host::WorkItems items,
                 float* out);

void scalarWrites(const ImageDescriptor& image, int row, std::size_t count, const float* colours);

}  // namespace sint8_rgba::bench
