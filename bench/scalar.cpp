/*
 * Reads and writes pixels one channel at a time, as the baseline for the benchmarks. Reads turn
 * each coordinate into byte offsets that are already clamped to the image, add up the offsets of
 * the axes, and for linear filtering blend along x, then y, then z. Writes go the other way, from
 * floats to saturated bytes along one row.
 */
#include "bench/scalar.h"

#include <algorithm>
#include <cmath>

namespace sint8_rgba::bench {
namespace {

struct Pair {
  std::size_t first;  // offsets in bytes
  std::size_t second;
  float fraction;
};

std::size_t offsetOf(const ImageDescriptor& image, int axis, int index) {
  const std::uint64_t pitches[] = {4, image.rowPitch, image.slicePitch};
  return pitches[axis] * std::clamp<int>(index, 0, image.maxIndex[axis]);
}

Pair pairAt(const ImageDescriptor& image, int axis, float position) {
  // Stopping at 0 makes the cast below round down and keeps the fraction in [0, 1). Position 2.3
  // gives pixels 1 and 2 with fraction 0.8; position 0.1 gives pixel 0 alone.
  const float centres = std::max(position - 0.5f, 0.0f);
  const int first = static_cast<int>(centres);
  return {offsetOf(image, axis, first), offsetOf(image, axis, first + 1),
          centres - static_cast<float>(first)};
}

float lerp(float a, float b, float weight) { return a + weight * (b - a); }

float bilinear(const std::int8_t* channel, Pair x, Pair y) {
  const auto row = [&](std::size_t at) {
    return lerp(channel[at + x.first], channel[at + x.second], x.fraction);
  };
  return lerp(row(y.first), row(y.second), y.fraction);
}

}  // namespace

void scalarReads(const ImageDescriptor& image, FilterMode filter, host::WorkItems items,
                 float* out) {
  const auto* pixels = static_cast<const std::int8_t*>(image.pixels);
  for (std::size_t i = 0; i < items.count; ++i, out += 4) {
    if (filter == FilterMode::nearest) {
      std::size_t at = offsetOf(image, 0, static_cast<int>(items.x[i])) +
                       offsetOf(image, 1, static_cast<int>(items.y[i]));
      if (items.z != nullptr) at += offsetOf(image, 2, static_cast<int>(items.z[i]));
      std::copy_n(pixels + at, 4, out);
      continue;
    }
    const Pair x = pairAt(image, 0, items.x[i]);
    const Pair y = pairAt(image, 1, items.y[i]);
    if (items.z == nullptr) {
      for (int c = 0; c < 4; ++c) out[c] = bilinear(pixels + c, x, y);
    } else {
      const Pair z = pairAt(image, 2, items.z[i]);
      for (int c = 0; c < 4; ++c) {
        out[c] = lerp(bilinear(pixels + z.first + c, x, y), bilinear(pixels + z.second + c, x, y),
                      z.fraction);
      }
    }
  }
}

// The row is clamped but the count is not, so it must fit the width.
void scalarWrites(const ImageDescriptor& image, int row, std::size_t count, const float* colours) {
  auto* bytes = static_cast<std::int8_t*>(image.pixels) + offsetOf(image, 1, row);
  for (std::size_t i = 0; i < 4 * count; ++i) {
    // Clamping first makes the rounded value fit a byte: 300 becomes 127.
    bytes[i] = static_cast<std::int8_t>(std::lrint(std::clamp(colours[i], -128.0f, 127.0f)));
  }
}

}  // namespace sint8_rgba::bench
