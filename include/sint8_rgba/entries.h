// The type of every entry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sint8_rgba/image.h"

#ifndef __clang__
#error "sint8_rgba must be called from Clang: other compilers return four-wide results in memory"
#endif
#ifndef __SSE2__
#error "sint8_rgba takes its arguments in vector registers: compile with -msse3 or more"
#endif

// On 32-bit x86 the default convention has three vector argument registers; this one has four.
#ifdef __i386__
#define SINT8_RGBA_FOUR_REGISTERS __attribute__((intel_ocl_bicc))
#else
#define SINT8_RGBA_FOUR_REGISTERS
#endif

namespace sint8_rgba {

// AVX10 is AVX 1.0: no AVX2, no FMA.
enum class Level { SSE3, SSE41, AVX10 };

// Plain is pixel after pixel (RGBA RGBA ...), transposed is channel after channel (RRRR GGGG ...).
enum class Layout { plain, transposed };

using F32x8 = float __attribute__((vector_size(32)));
using FourWideResult = float __attribute__((vector_size(64)));

template <Level V>
struct alignas(V == Level::AVX10 ? 32 : 16) EightWideResult {
  float values[32];
};

// These entries use the same registers at every level, so any code may call any level's.

template <class Colour, class Coordinates>
using Read = Colour(const ImageDescriptor* image, Coordinates at);

template <class Colour>
using Write = void(const ImageDescriptor* image, Colour colour, I32x4 at);

using ConvertPixel = void(const std::int32_t* colour, void* pixel);

using Write4 = void SINT8_RGBA_FOUR_REGISTERS(const ImageDescriptor* image, F32x4 v0, F32x4 v1,
                                              F32x4 v2, F32x4 v3, I32x4 at);

using ReadSpan = int(const ImageDescriptor* image, std::int32_t firstIndex, std::size_t count,
                     float* out, F32x4 origin, F32x4 step);

using ReadSpanTransposed = int(const ImageDescriptor* image, std::int32_t firstIndex,
                               std::size_t count, float* outR, float* outG, float* outB,
                               float* outA, F32x4 origin, F32x4 step);

using WriteSpan = int(const ImageDescriptor* image, std::size_t x, std::size_t y, std::size_t count,
                      const float* src);

using WriteSpanTransposed = int(const ImageDescriptor* image, std::size_t x, std::size_t y,
                                std::size_t count, const float* srcR, const float* srcG,
                                const float* srcB, const float* srcA);

using Write8Span = int();  // writes nothing

// Where a vector wider than 128 bits travels depends on the flags that its caller is compiled
// with, so the types of these entries can be named only in code compiled to match their level.
template <Level V>
struct WideEntries {
#if defined(__AVX512F__)
  static_assert(V != V, "wide entries cannot be called from code compiled with AVX-512");
#elif defined(__AVX__)
  static_assert(V == Level::AVX10, "wide SSE entries need a caller compiled without -mavx");
#else
  static_assert(V != Level::AVX10, "wide AVX10 entries need a caller compiled with -mavx");
#endif

  using Read4 = FourWideResult(const ImageDescriptor* image, F32x4 x, F32x4 y);
  using Read4Volume = FourWideResult(const ImageDescriptor* image, F32x4 x, F32x4 y, F32x4 z);
  using Read8 = EightWideResult<V> SINT8_RGBA_FOUR_REGISTERS(const ImageDescriptor* image, F32x8 x,
                                                             F32x8 y);
  using Write8 = void SINT8_RGBA_FOUR_REGISTERS(F32x8 v0, F32x8 v1, F32x8 v2, F32x8 v3,
                                                const ImageDescriptor* image, I32x4 at);
};

template <Level V>
using Read4 = typename WideEntries<V>::Read4;
template <Level V>
using Read4Volume = typename WideEntries<V>::Read4Volume;
template <Level V>
using Read8 = typename WideEntries<V>::Read8;
template <Level V>
using Write8 = typename WideEntries<V>::Write8;

}  // namespace sint8_rgba
