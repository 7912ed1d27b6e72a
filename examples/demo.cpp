/*
 * Loads the library, writes two neighbouring pixels through its table and prints linear reads
 * between them; a failed load or lookup ends in the handler, with the message on stderr.
 */
#include <cstdio>
#include <exception>

#include "host/host.h"

using namespace sint8_rgba;

int main(int argc, char** argv) try {
  const host::Library library(argc > 1 ? argv[1] : "Libraries/ImageFormats/sint8_rgba");
  const auto table = library.table<Layout::transposed>();  // at this processor's best level

  std::int8_t pixels[2][4];
  const ImageDescriptor image = host::describe(pixels, {.width = 2});
  table[transposed::write_2d_fi](&image, F32x4{-100, 0, 10, 300}, I32x4{0, 0});
  table[transposed::write_2d_fi](&image, F32x4{100, 50, 20, -300}, I32x4{1, 0});

  const SamplerIndex sampler{Coords::unnormalized, FilterMode::linear, AddressMode::clamp_edge};
  // Pixel centres lie at 0.5 and 1.5, so x = 0.75 weighs the second pixel by 0.25: red is about
  // -50 there.
  for (const float x : {0.5f, 0.75f, 1.0f, 1.5f}) {
    const F32x4 c = table[transposed::read_2d_ff[sampler]](&image, F32x4{x, 0.5f});
    std::printf("x = %.2f: %7.2f %7.2f %7.2f %7.2f\n", x, c[0], c[1], c[2], c[3]);
  }
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
