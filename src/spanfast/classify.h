// The bilinear span read with unnormalized coordinates, under `clamp` or `clamp_edge`. It looks at
// the line once and hands it to the loop that suits it.
#pragma once

#include "spanfast/diagonal_run.h"
#include "spanfast/horizontal_run.h"

namespace sint8_rgba {
namespace {

template <SamplerIndex S>
constexpr bool kHasFastPaths = kIsLinear<S> && !kIsNormalized<S> && S.addressMode != clamp_none;

// Whether the first and the last sample asked for lie beyond the same edge. The surplus samples
// have no say, and get the border colour even if they reach the image.
bool isAllOutside(const Span& span) {
  const F32x4 half = span.image->readConstants->halfTexel;
  const F32x4 first = span.positionOf(0);
  const F32x4 last = span.positionOf(span.count - 1);
  return any((max(first, last) <= -half) | (span.image->extent <= min(first, last) - half));
}

Mask isInt32(F32x4 v) { return toFloat(truncate(v)) == v; }

template <SamplerIndex S>
void readBilinearSpan(Span span) {
  if constexpr (kHasBorder<S>) {
    if (isAllOutside(span)) return fill(span, {0, span.groups()}, F32x4{});
  } else {
    // Callers may rely on this clip, though a line from beyond it then misses its true positions.
    span.origin = min(span.origin, splat(0x1p30f));
  }

  const F32x4 centres = span.origin - span.image->readConstants->halfTexel;
  const F32x4 texel = floor(centres);
  const F32x4 phase = centres - texel;
  const Mask isWhole = isInt32(span.step) & isInt32(texel) &
                       passesPhaseGuard(*span.image, phase, span.indexOf(span.count - 1));
  if ((signBits(~isWhole) & kLanesXY) != 0 || !span.hasExactIndices()) {
    // Such lines keep the values of the generic span read, so they share its loops: one for
    // horizontal lines of any step, one for all others.
    return readGenericSpan<S>(span);
  }

  const auto wholeAxis = [&](int lane) {
    const int64_t step = truncate(span.step)[lane];
    return WholeAxis{truncate(texel)[lane] + step * span.firstIndex, step,
                     span.image->maxIndex[lane] + int64_t{1}, phase[lane]};
  };
  const WholeLine line{wholeAxis(0), wholeAxis(1)};
  if (line.y.step != 0) return readDiagonalRun<S>(span, line);
  if (line.x.step != 0) return readHorizontalRun<S>(span, line.x);
  fill(span, {0, span.groups()}, readLinear<k2d, S>(*span.image, span.origin));
}

}  // namespace
}  // namespace sint8_rgba
