// All writes. None checks its coordinates.
#pragma once

#include <type_traits>

#include "format/address.h"
#include "format/codec.h"
#include "format/layout.h"

namespace sint8_rgba {
namespace {

// Encodes colours to pixels and stores them, one at a time, in groups of four, or along a span in
// one row. Texels turns coordinates into an address, and float colours bring a bound from
// writeConstants to their encoding, while integer colours go without. convertPixel takes no image
// and stores straight to the address it is given.
template <int AxisCount, class Colour>
void writePixel(const ImageDescriptor& image, Colour colour, I32x4 at) {
  const Address texel = Texels(image).at(at[0], at[1], AxisCount == 3 ? at[2] : 0);
  if constexpr (std::is_same_v<Colour, F32x4>) {
    store(texel, encode(colour, writeConstants(image).singleUpper));
  } else {
    store(texel, encode(colour));
  }
}

void convertPixel(const void* colour, void* pixel) { store(pixel, encode(load<I32x4>(colour))); }

void write4(const ImageDescriptor& image, Group group, I32x4 at) {
  store(Texels(image).at(at[0], at[1]), encodeGroup(group, writeConstants(image).groupUpper));
}

// In both layouts the low halves of the four vectors are the first group, the high halves the next.
void write8(const ImageDescriptor& image, F32x8 a, F32x8 b, F32x8 c, F32x8 d, I32x4 at) {
  const Address first = Texels(image).at(at[0], at[1]);
  const F32x4 upper = writeConstants(image).groupUpper;
  const Group low = join(quad<0>(a), quad<0>(b), quad<0>(c), quad<0>(d));
  const Group high = join(quad<1>(a), quad<1>(b), quad<1>(c), quad<1>(d));
  store(first, encodeGroup(low, upper));
  // Four texels further along the same row, so the whole write covers columns at[0] to at[0] + 7.
  store(first + sizeof(Pixels), encodeGroup(high, upper));
}

void writeSpan(const ImageDescriptor& image, size_t x, size_t y, size_t count,
               Samples<const float> source) {
  const Texels texels(image);
  const Address first = texels.origin + x * kPixelBytes + y * texels.pitch[1];
  const F32x4 groupUpper = writeConstants(image).groupUpper;
  const F32x4 singleUpper = writeConstants(image).singleUpper;
  for (size_t group = 0; group < count / 4; ++group) {
    store(first + group * sizeof(Pixels), encodeGroup(source.loadGroup(group), groupUpper));
  }
  // The colours left over start at the last multiple of four. With a count of 10, the loop above
  // writes groups 0 and 1, and this one writes colours 8 and 9.
  for (size_t i = count - count % 4; i < count; ++i) {
    store(first + i * kPixelBytes, encode(source.loadColour(i), singleUpper));
  }
}

}  // namespace
}  // namespace sint8_rgba
