// A sampler's settings, and the eight-bit code by which they choose a slot.
#pragma once

namespace sint8_rgba {

// The numeric values are bits of the sampler code, so reordering these enumerators would select
// other slots.
enum class AddressMode : unsigned {
  clamp_none,
  clamp,  // to the border colour, (0, 0, 0, 0)
  clamp_edge,
  clamp_repeat,
  clamp_mirrored_repeat,
};
enum class Coords : unsigned { unnormalized, normalized };
enum class FilterMode : unsigned { nearest, linear, anisotropic };
enum class MipMode : unsigned { none, linear, anisotropic };

struct SamplerIndex {
  Coords normalizedCoords = Coords::unnormalized;
  FilterMode filterMode = FilterMode::nearest;
  AddressMode addressMode = AddressMode::clamp_none;
  MipMode mipMode = MipMode::none;

  static constexpr unsigned kCodes = 256;

  // The inverse of code(); bits above the eighth are dropped. Code 26 is 16 + 8 + 2: linear
  // filter, normalized coordinates, clamp_edge, no mipmaps.
  [[gnu::always_inline]] static constexpr SamplerIndex fromCode(unsigned code) {
    return {Coords{code >> 3 & 1}, FilterMode{code >> 4 & 3}, AddressMode{code & 7},
            MipMode{code >> 6 & 3}};
  }

  // The fields fill bits 0-2, 3, 4-5 and 6-7 without overlap, so different settings give different
  // slots.
  [[nodiscard, gnu::always_inline]] constexpr unsigned code() const {
    return static_cast<unsigned>(addressMode) | static_cast<unsigned>(normalizedCoords) << 3 |
           static_cast<unsigned>(filterMode) << 4 | static_cast<unsigned>(mipMode) << 6;
  }
};

}  // namespace sint8_rgba
