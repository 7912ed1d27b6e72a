// The entries of this unit. Each only gives a name and a signature to a function from the other
// folders, which is inlined into it.
#pragma once

#include "single/reads.h"
#include "single/writes.h"
#include "spanfast/classify.h"
#include "tables/names.h"
#include "wide2d/four_wide.h"
#include "wide2d/unit_step_run.h"
#include "wide3d/four_wide.h"

namespace sint8_rgba {
namespace {

using Image = const ImageDescriptor*;

// Picks the loop for a span at compile time, from the sampler alone. Unnormalized linear reads
// under clamp or clamp_edge take the bilinear path, nearest reads with a border have their own,
// and the rest share the generic one.
template <SamplerIndex S>
int readSpan(const Span& span) {
  // Has to come first: the bilinear path computes count - 1 and groups - 1, which would wrap
  // around for an empty span.
  if (span.groups() == 0) return 0;
  if constexpr (kHasFastPaths<S>) {
    readBilinearSpan<S>(span);
  } else if constexpr (kHasBorder<S> && !kIsLinear<S>) {
    readNearestBorderSpan<S>(span);
  } else {
    readGenericSpan<S>(span);
  }
  return 0;
}

// Makes sixteen functions, such as read4_2d_ff_unnormalized_linear_clamp, and the array
// read4_2d_ff that pairs each with its sampler for the table. S in the body is the constant that
// FAMILY_ENTRY defines there.
FAMILY(read4_2d_ff, ALL_SAMPLERS, FULL_NAME, Group, (Image image, F32x4 x, F32x4 y),
       return read4<S>(*image, x, y));

FAMILY(read4_3d_ff, ALL_SAMPLERS, FULL_NAME, Group, (Image image, F32x4 x, F32x4 y, F32x4 z),
       return read4<S>(*image, x, y, z));

FAMILY(read8_2d_ff, ALL_SAMPLERS, FULL_NAME, EightWideResult<kLevel> SINT8_RGBA_FOUR_REGISTERS,
       (Image image, F32x8 x, F32x8 y), return read8<S>(*image, x, y));

ENTRY(SINT8_RGBA_FOUR_REGISTERS void, write4_2d_fi_clamp_none,
      (Image image, F32x4 a, F32x4 b, F32x4 c, F32x4 d, I32x4 at)) {
  write4(*image, join(a, b, c, d), at);
}

// The image follows the colours here but precedes them in write4. The order is part of the
// function's type, which must match its slot's or FunctionTable::set does not compile.
ENTRY(SINT8_RGBA_FOUR_REGISTERS void, write8_2d_fi_clamp_none,
      (F32x8 a, F32x8 b, F32x8 c, F32x8 d, Image image, I32x4 at)) {
  write8(*image, a, b, c, d, at);
}

// Kept in the plain units too, where it has no slot.
ENTRY([[gnu::used]] int, write8_array_2d_fi_clamp_none, ()) { return 1; }

#if UNIT_IS_TRANSPOSED

FAMILY(read_array_2d_ff, ALL_SAMPLERS, FULL_NAME, int,
       (Image image, int32_t firstIndex, size_t count, float* outR, float* outG, float* outB,
        float* outA, F32x4 origin, F32x4 step),
       return readSpan<S>({image, firstIndex, count, {outR, outG, outB, outA}, origin, step}));

ENTRY(int, write_array_2d_fi_clamp_none,
      (Image image, size_t x, size_t y, size_t count, const float* srcR, const float* srcG,
       const float* srcB, const float* srcA)) {
  writeSpan(*image, x, y, count, {srcR, srcG, srcB, srcA});
  return 1;
}

#define READS(family, SAMPLERS, SPELL, kind, Colour, Coordinates)        \
  FAMILY(family, SAMPLERS, SPELL, Colour, (Image image, Coordinates at), \
         return readPixel<kind, Colour, S>(*image, at))

// In a suffix, the first letter is the colour's type and the second the coordinates'. Integer
// coordinates leave three samplers that differ in address mode alone, so SHORT_NAME is enough to
// tell them apart. One use makes 16 + 8 + 8 + 3 + 3 + 3 = 41 entries.
#define READS_OF_KIND(read, kind)                                     \
  READS(read##_ff, ALL_SAMPLERS, FULL_NAME, kind, F32x4, F32x4);      \
  READS(read##_if, NEAREST_SAMPLERS, FULL_NAME, kind, I32x4, F32x4);  \
  READS(read##_uf, NEAREST_SAMPLERS, FULL_NAME, kind, U32x4, F32x4);  \
  READS(read##_fi, INTEGER_SAMPLERS, SHORT_NAME, kind, F32x4, I32x4); \
  READS(read##_ii, INTEGER_SAMPLERS, SHORT_NAME, kind, I32x4, I32x4); \
  READS(read##_ui, INTEGER_SAMPLERS, SHORT_NAME, kind, U32x4, I32x4)

READS_OF_KIND(read_2d, k2d);
READS_OF_KIND(read_3d, k3d);
READS_OF_KIND(read_2d_arr, k2dArray);
// Two entries each. The table must set them after the 2D families, which would otherwise overwrite
// them.
READS(read_1d_ff, LINEAR_BORDER_SAMPLERS, FULL_NAME, k1d, F32x4, F32x4);
READS(read_1d_arr_ff, LINEAR_BORDER_SAMPLERS, FULL_NAME, k1dArray, F32x4, F32x4);

#define WRITE(name, axes, Colour)                             \
  ENTRY(void, name, (Image image, Colour colour, I32x4 at)) { \
    writePixel<axes>(*image, colour, at);                     \
  }

WRITE(write_2d_fi_clamp_none, 2, F32x4)
WRITE(write_2d_ii_clamp_none, 2, I32x4)
WRITE(write_2d_ui_clamp_none, 2, U32x4)
WRITE(write_3d_fi_clamp_none, 3, F32x4)
WRITE(write_3d_ii_clamp_none, 3, I32x4)
WRITE(write_3d_ui_clamp_none, 3, U32x4)

ENTRY(void, convert_pixel, (const int32_t* colour, void* pixel)) { convertPixel(colour, pixel); }

#else

// Shares its name with the transposed family, so makeTable adds either one without a condition.
FAMILY(read_array_2d_ff, ALL_SAMPLERS, FULL_NAME, int,
       (Image image, int32_t firstIndex, size_t count, float* out, F32x4 origin, F32x4 step),
       return readSpan<S>({image, firstIndex, count, {out}, origin, step}));

ENTRY(int, write_array_2d_fi_clamp_none,
      (Image image, size_t x, size_t y, size_t count, const float* src)) {
  writeSpan(*image, x, y, count, {src});
  return 1;
}

// In no slot either. It is the read that the edge fills of the bilinear span read have inlined.
ENTRY([[gnu::used]] F32x4, read_2d_ff_unnormalized_linear_clamp_edge, (Image image, F32x4 at)) {
  // ENTRY defines no S as FAMILY does, so the sampler is spelled out here and has to agree with
  // the entry's name.
  constexpr SamplerIndex S{Coords::unnormalized, FilterMode::linear, clamp_edge};
  return readLinear<k2d, S>(*image, at);
}

#endif

}  // namespace
}  // namespace sint8_rgba
