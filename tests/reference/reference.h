// What every entry must return, in plain scalar code that shares nothing with the library.
// It takes the long way wherever the library has a shortcut.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace reference {

using Colour = std::array<float, 4>;
using Pixel = std::array<std::int8_t, 4>;
using Point = std::array<float, 3>;
using Index = std::array<std::int32_t, 3>;

struct Image {
  Index size;
  std::size_t rowPitch;
  std::size_t slicePitch;
  std::int8_t* pixels;

  // Throws std::out_of_range outside the image.
  [[nodiscard]] std::int8_t* address(Index at) const;
  [[nodiscard]] Image layer(int k) const;
};

enum Mode { kNone, kBorder, kEdge, kRepeat, kMirror };

struct Sampler {
  unsigned code;

  [[nodiscard]] Mode mode() const { return static_cast<Mode>(code & 7); }
  [[nodiscard]] bool normalized() const { return (code & 8) != 0; }
  [[nodiscard]] bool linear() const { return (code & 16) != 0; }
};

// An index that is missing lies in the border.
using MaybeIndex = std::optional<std::int32_t>;

struct Pair {
  MaybeIndex first;
  MaybeIndex second;
  float fraction;
};

MaybeIndex nearestIndex(Sampler sampler, float coordinate, int size);
MaybeIndex nearestIndex(Sampler sampler, std::int32_t coordinate, int size);
Pair texelPair(Sampler sampler, float coordinate, int size);
int layerIndex(double layer, int layers);

// The blend of the texels that the pairs name, with no step left out.
Colour blend(const Image& image, const Pair& x, const Pair& y);

// A single-pixel read of an image with two or three axes.
Colour read(const Image& image, int axes, Sampler sampler, Point at);
Colour read(const Image& image, int axes, Sampler sampler, Index at);

// The linear clamp-to-border read of one row of a 1D image.
Colour readRow(const Image& image, Sampler sampler, float x, int row);

// One work-item of a wide read, which differs from a single read only in where NaN comes out.
Colour readWide(const Image& image, int axes, Sampler sampler, Point at);

std::int8_t encode(float value);
std::int8_t encode(std::int32_t value);
std::int8_t encode(std::uint32_t value);

}  // namespace reference
