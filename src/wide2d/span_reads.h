// The generic span read, which gives each group the value of the four-wide read at its positions,
// and the one shortcut of the nearest filter that does not quite.
#pragma once

#include "wide2d/batches.h"
#include "wide2d/four_wide.h"
#include "wide2d/span.h"

namespace sint8_rgba {
namespace {

// Right for any groups of any span.
template <SamplerIndex S>
[[gnu::noinline]] void readGroups(const Span& span, Groups groups) {
  if constexpr (kHasBorder<S>) {
    Walk walk(span, groups.begin);
    for (size_t group = groups.begin; group < groups.end; ++group, walk.next()) {
      span.out.storeGroup(group, read4<S>(*span.image, walk.x(), walk.y()));
    }
  } else if constexpr (kIsLinear<S>) {
    readLinearGroups<S>(span, groups);
  } else {
    readNearestGroups<S>(span, groups);
  }
}

// A line meets the image once, so its groups fall into five stretches, any of which may be empty:
//
//   leading | straddling | interior | straddling | trailing
//           ^ touching.begin                     ^ touching.end
struct Stretches {
  Groups touching;
  Groups interior;
};

template <SamplerIndex S>
void readStraddling(const Span& span, Stretches stretches) {
  const Groups before{stretches.touching.begin, stretches.interior.begin};
  const Groups after{stretches.interior.end, stretches.touching.end};
  if (!before.empty()) readGroups<S>(span, before);
  if (!after.empty()) readGroups<S>(span, after);
}

void fillBorder(const Span& span, Groups touching) {
  fill(span, {0, touching.begin}, F32x4{});
  fill(span, {touching.end, span.groups()}, F32x4{});
}

// Drops groups from both ends until one passes the test.
template <class Test>
Groups trimTo(Groups groups, Test test) {
  while (!groups.empty() && !test(groups.begin)) ++groups.begin;
  while (!groups.empty() && !test(groups.end - 1)) --groups.end;
  return groups;
}

// Writes all but the interior of a span under `clamp`, and returns the interior.
template <SamplerIndex S>
Groups readAroundInterior(const Span& span) {
  const Axis xAxis = axis<0>(*span.image);
  const Axis yAxis = axis<1>(*span.image);
  const Groups touching = trimTo({0, span.groups()}, [&](size_t group) {
    const Walk at(span, group);
    return !all(onlyBorder<S>(at.x(), xAxis) | onlyBorder<S>(at.y(), yAxis));
  });
  const Groups interior = trimTo(touching, [&](size_t group) {
    const Walk at(span, group);
    return all(noBorder<S>(at.x(), xAxis) & noBorder<S>(at.y(), yAxis));
  });
  fillBorder(span, touching);
  readStraddling<S>(span, {touching, interior});
  return interior;
}

template <SamplerIndex S>
void readGenericSpan(const Span& span) {
  if constexpr (kHasBorder<S>) {
    // In the interior clamp_edge gives the same values, and has no border to look out for.
    constexpr SamplerIndex kToEdge{S.normalizedCoords, S.filterMode, clamp_edge};
    if (span.hasExactIndices()) return readGroups<kToEdge>(span, readAroundInterior<S>(span));
  }
  readGroups<S>(span, {0, span.groups()});
}

// Whether a phase is so far below 1 that adding whole numbers up to n does not round it up.
Mask passesPhaseGuard(const ImageDescriptor& image, F32x4 phase, int32_t n) {
  const F32x4 error = keepBits(toFloat(splat(n)) * 0x1p-23f, writeConstants(image).absMask);
  return phase < image.readConstants->one - error;
}

bool isUnitStepRun(const Span& span) {
  // A NaN step counts as equal, as it always has.
  if (__builtin_islessgreater(span.step[0], 1.0f) || __builtin_islessgreater(span.step[1], 0.0f))
    return false;
  const F32x4 phase = span.origin - floor(span.origin);
  return span.hasExactIndices() &&
         passesPhaseGuard(*span.image, phase, static_cast<int32_t>(span.count) - 1)[0];
}

// Copies consecutive pixels from the column of the first interior sample on, even where rounding
// makes the positions skip one. Those that the row has no pixels left for go by their positions.
template <SamplerIndex S>
void readUnitStepRun(const Span& span) {
  const Groups interior = readAroundInterior<S>(span);
  if (interior.empty()) return;
  const I32x4 start = truncate(span.positionOf(4 * interior.begin));
  const size_t groupsInRow = (span.image->maxIndex[0] + 1 - start[0]) / 4;
  const Groups copied{interior.begin, min(interior.end, interior.begin + groupsInRow)};
  const Address first = Texels(*span.image).at(start[0], start[1]);
  storeGroups(span.out, copied, [&](size_t group) {
    return decodeGroup(loadRun<1>(first + (group - copied.begin) * sizeof(Pixels)));
  });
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
