// Where a texel lies.
#pragma once

#include "simd/vectors.h"

namespace sint8_rgba {
namespace {

// An integer rather than a pointer, so that it may wrap (a negative index, a pitch beyond 2^31 in
// the 32-bit build) and may name a texel outside the image that is then not loaded.
using Address = std::uintptr_t;

constexpr Address kPixelBytes = 4;

template <class T>
T load(Address from) {
  return load<T>(reinterpret_cast<const void*>(from));
}

template <class T>
void store(Address to, T value) {
  store(reinterpret_cast<void*>(to), value);
}

Address offsetOf(int32_t index, Address pitch) { return static_cast<Address>(index) * pitch; }

// The descriptor's part in addressing. Being a copy, it can stay in registers across stores.
struct Texels {
  Address origin;
  Address pitch[3];

  explicit Texels(const ImageDescriptor& image)
      : origin(reinterpret_cast<Address>(image.pixels)),
        pitch{kPixelBytes, static_cast<Address>(image.rowPitch),
              static_cast<Address>(image.slicePitch)} {}

  [[nodiscard]] Address at(int32_t column, int32_t row, int32_t slice = 0) const {
    return origin + offsetOf(column, pitch[0]) + offsetOf(row, pitch[1]) +
           offsetOf(slice, pitch[2]);
  }
};

}  // namespace
}  // namespace sint8_rgba
