// A line with whole steps that moves along y, and perhaps along x too.
#pragma once

#include "spanfast/kernels.h"
#include "spanfast/whole_line.h"

namespace sint8_rgba {
namespace {

template <SamplerIndex S>
Stretches diagonalStretches(const WholeLine& line, size_t groups) {
  const Stretches x = crossing(line.x, groups);
  const Stretches y = crossing(line.y, groups);
  const size_t begin = max(x.interior.begin, y.interior.begin);
  const Groups interior{begin, max(begin, min(x.interior.end, y.interior.end))};
  // Beyond an edge the line still moves along it, so only the border has a single colour.
  if constexpr (!kHasBorder<S>) return {{0, groups}, interior};

  // Positions far from their origin can round by most of a step, so the first group that is past
  // the image on one axis only is still read at its own positions.
  const size_t pastOne = min(x.touching.end, y.touching.end);
  const size_t pastBoth = max(x.touching.end, y.touching.end);
  const size_t end = max(interior.end, min(pastOne + 1, pastBoth));
  return {{max(x.touching.begin, y.touching.begin), end}, interior};
}

template <SamplerIndex S>
void readDiagonalRun(const Span& span, const WholeLine& line) {
  const auto [x, y] = line;
  const Stretches stretches = diagonalStretches<S>(line, span.groups());
  fillBorder(span, stretches.touching);
  readStraddling<S>(span, stretches);
  if (stretches.interior.empty()) return;

  const Texels texels(*span.image);
  const size_t begin = stretches.interior.begin;
  readScattered({
      .out = span.out,
      .groups = stretches.interior,
      .first = texels.at(x.texelOf(begin), y.texelOf(begin)),
      .stride = static_cast<Address>(x.step) * kPixelBytes +
                static_cast<Address>(y.step) * texels.pitch[1],
      .toSecondRow = y.isOpen() ? texels.pitch[1] : 0,
      .columnPhase = x.phase,
      .rowPhase = y.phase,
  });
}

}  // namespace
}  // namespace sint8_rgba
