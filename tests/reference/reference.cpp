/*
 * Works out reads and channel encodings one plain step at a time. A coordinate is scaled to texels
 * by the address mode, turned into one index or into two neighbours with a weight, and then into a
 * colour. A missing index stands for the border and gives zeros without touching memory; an index
 * that is present goes through Image::address, which throws when it is off the image. Linear reads
 * blend along x, then y, then z.
 */
#include "tests/reference/reference.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace reference {
namespace {

constexpr Colour kBorderColour{};

// Repeat and mirror take c in units of the whole image, whatever the normalized bit says. Mirror
// measures the distance to the nearest even number: on 5 texels, 1.5 is 0.5 away from 2 and gives
// 2.5.
float scale(Sampler sampler, float c, int size) {
  const auto extent = static_cast<float>(size);
  const float factor = sampler.normalized() ? extent : 1.0f;
  switch (sampler.mode()) {
    case kRepeat: return extent * (c - std::floor(c));
    case kMirror: return extent * std::fabs(c - 2 * std::nearbyint(c * 0.5f));
    case kEdge: {
      const float upper = sampler.normalized() ? 1.0f : extent;
      return factor * (std::isnan(c) ? upper : std::clamp(c, 0.0f, upper));
    }
    default: return factor * c;
  }
}

// Takes a double so that floats and 32-bit integers both arrive exactly. NaN fails the comparison
// and counts as outside.
MaybeIndex insideOnly(double index, int size) {
  if (index >= 0 && index < size) return static_cast<std::int32_t>(index);
  return std::nullopt;
}

Colour texel(const Image& image, MaybeIndex i, MaybeIndex j, MaybeIndex k = 0) {
  if (!i || !j || !k) return kBorderColour;
  Colour colour;
  std::copy_n(image.address({*i, *j, *k}), 4, colour.begin());
  return colour;
}

Colour lerp(Colour a, const Colour& b, float weight) {
  for (int c = 0; c < 4; ++c) {
    const float difference = b[c] - a[c];
    // A statement of its own keeps the product rounded before the sum where a compiler fuses only
    // within one expression.
    const float product = weight * difference;
    a[c] += product;
  }
  return a;
}

Colour allChannels(std::uint32_t bits) {
  const auto value = std::bit_cast<float>(bits);
  return {value, value, value, value};
}

Colour quietened(float nan) { return allChannels(std::bit_cast<std::uint32_t>(nan) | 0x00400000); }

template <class Coordinates>
Colour readNearest(const Image& image, int axes, Sampler sampler, Coordinates at) {
  const auto index = [&](int a) {
    return a < axes ? nearestIndex(sampler, at[a], image.size[a]) : 0;
  };
  return texel(image, index(0), index(1), index(2));
}

Colour readLinear(const Image& image, int axes, Sampler sampler, Point at) {
  // With two axes the third pair stays at slice 0 with weight 0, so the last blend changes
  // nothing.
  std::array<Pair, 3> pairs{Pair{}, Pair{}, Pair{0, 0, 0}};
  // From the outermost axis in, the first that is NaN or wholly in the border decides.
  for (int a = axes - 1; a >= 0; --a) {
    if (sampler.mode() == kBorder && std::isnan(at[a])) return quietened(at[a]);
    pairs[a] = texelPair(sampler, at[a], image.size[a]);
    // Leaving here also keeps out the NaN fraction of an infinite coordinate, which is infinity
    // minus itself.
    if (!pairs[a].first && !pairs[a].second) return kBorderColour;
  }
  const auto slice = [&](MaybeIndex k) {
    return k ? blend(image.layer(*k), pairs[0], pairs[1]) : kBorderColour;
  };
  return lerp(slice(pairs[2].first), slice(pairs[2].second), pairs[2].fraction);
}

}  // namespace

std::int8_t* Image::address(Index at) const {
  for (int a = 0; a < 3; ++a) {
    if (at[a] < 0 || at[a] >= size[a]) throw std::out_of_range("the reference left the image");
  }
  return pixels + std::size_t{4} * at[0] + rowPitch * at[1] + slicePitch * at[2];
}

Image Image::layer(int k) const { return {{size[0], size[1], 1}, rowPitch, 0, address({0, 0, k})}; }

MaybeIndex nearestIndex(Sampler sampler, float coordinate, int size) {
  const float t = scale(sampler, coordinate, size);
  if (sampler.mode() == kBorder) return insideOnly(t, size);
  // False for NaN and for t equal to size. Repeat can reach size by rounding: -2^-30 becomes 1
  // after the subtraction, so on 5 texels t is 5 and wraps to 0.
  if (t < static_cast<float>(size)) return static_cast<std::int32_t>(t);
  return sampler.mode() == kRepeat ? 0 : size - 1;
}

MaybeIndex nearestIndex(Sampler sampler, std::int32_t coordinate, int size) {
  if (sampler.mode() == kBorder) return insideOnly(coordinate, size);
  return sampler.mode() == kEdge ? std::clamp(coordinate, 0, size - 1) : coordinate;
}

Pair texelPair(Sampler sampler, float coordinate, int size) {
  const float u = scale(sampler, coordinate, size) - 0.5f;
  const float whole = std::floor(u);
  const auto place = [&](double index) -> MaybeIndex {
    if (sampler.mode() == kBorder) return insideOnly(index, size);
    const auto i = static_cast<std::int32_t>(index);
    if (sampler.mode() == kRepeat) return (i + size) % size;
    return sampler.mode() == kNone ? i : std::clamp(i, 0, size - 1);
  };
  // On a texel centre both places name the same texel, so 4.5 on 5 texels does not ask for texel
  // 5. The 1.0 makes the sum a double, exact where a float would lose the 1.
  return {place(whole), place(whole == u ? whole : whole + 1.0), u - whole};
}

int layerIndex(double layer, int layers) {
  if (std::isnan(layer)) return layers - 1;
  return static_cast<int>(std::clamp(std::nearbyint(layer), 0.0, layers - 1.0));
}

Colour blend(const Image& image, const Pair& x, const Pair& y) {
  const auto row = [&](MaybeIndex j) {
    return lerp(texel(image, x.first, j), texel(image, x.second, j), x.fraction);
  };
  return lerp(row(y.first), row(y.second), y.fraction);
}

Colour read(const Image& image, int axes, Sampler sampler, Point at) {
  return sampler.linear() ? readLinear(image, axes, sampler, at)
                          : readNearest(image, axes, sampler, at);
}

Colour read(const Image& image, int axes, Sampler sampler, Index at) {
  return readNearest(image, axes, sampler, at);
}

Colour readRow(const Image& image, Sampler sampler, float x, int row) {
  const Pair pair = texelPair(sampler, x, image.size[0]);
  // A NaN x arrives here with both places missing and gives zeros, where readLinear would return
  // the NaN.
  return pair.first || pair.second ? blend(image, pair, {row, row, 0}) : kBorderColour;
}

// Goes from x outward and lets a NaN win over a border further out: {NaN, -5} gives NaN here but
// zeros in read.
Colour readWide(const Image& image, int axes, Sampler sampler, Point at) {
  if (sampler.linear() && sampler.mode() == kBorder) {
    for (int a = 0; a < axes; ++a) {
      if (std::isnan(at[a])) return quietened(at[a]);
      const bool infinite = std::isinf(scale(sampler, at[a], image.size[a]));
      if (axes == 3 && infinite) return allChannels(0xFFC00000);
    }
  }
  return read(image, axes, sampler, at);
}

std::int8_t encode(float value) {
  if (std::isnan(value)) return 127;
  return static_cast<std::int8_t>(std::clamp(std::nearbyint(value), -128.0f, 127.0f));
}

std::int8_t encode(std::int32_t value) {
  return static_cast<std::int8_t>(std::clamp(value, -128, 127));
}

std::int8_t encode(std::uint32_t value) { return static_cast<std::int8_t>(std::min(value, 127U)); }

}  // namespace reference
