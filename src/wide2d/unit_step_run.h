// The span read of the nearest filter under `clamp`, which copies a row outright when it can.
#pragma once

#include "wide2d/generic_span.h"

namespace sint8_rgba {
namespace {

bool isUnitStepRun(const Span& span) {
  // A NaN step is neither less nor greater, and so counts as the step of a run.
  const Mask differs = (span.step < F32x4{1, 0}) | (span.step > F32x4{1, 0});
  if ((signBits(differs) & kLanesXY) != 0 || !span.hasExactIndices()) return false;
  const F32x4 phase = span.origin - floor(span.origin);
  return passesPhaseGuard(*span.image, phase, static_cast<int32_t>(span.count) - 1)[0] != 0;
}

// Copies consecutive pixels from the column of the first interior sample on, even where rounding
// makes the positions skip one. Those that the row has no pixels left for go by their positions.
template <SamplerIndex S>
void readUnitStepRun(const Span& span) {
  const Groups interior = readAroundInterior<S>(span);
  if (interior.empty()) return;
  const I32x4 start = truncate(span.positionOf(4 * interior.begin));
  const size_t groupsInRow = (truncate(span.image->extent)[0] - start[0]) / 4;
  const Groups copied{interior.begin, min(interior.end, interior.begin + groupsInRow)};
  const Address first = Texels(*span.image).at(start[0], start[1]);
  storeGroups(span.out, copied,
              [&](size_t i) { return decodeGroup(loadRun<1>(first + i * sizeof(Pixels))); });
  readStraddling<S>(span, {interior, copied});
}

template <SamplerIndex S>
void readNearestBorderSpan(Span span) {
  if (isUnitStepRun(span)) {
    span.step[1] = 0;
    // A normalized step of 1 crosses the whole image, so there is never anything to copy.
    if constexpr (!kIsNormalized<S>) return readUnitStepRun<S>(span);
  }
  readGenericSpan<S>(span);
}

}  // namespace
}  // namespace sint8_rgba
