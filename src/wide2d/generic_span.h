// The generic span read, which gives each group the value of the four-wide read at its positions.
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
    if (span.step[1] == 0) return readHorizontalGroups<S>(span, groups);
    readSlantedGroups<S>(span, groups);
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
  const Axes xAxis = axisX(*span.image);
  const Axes yAxis = axisY(*span.image);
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

}  // namespace
}  // namespace sint8_rgba
