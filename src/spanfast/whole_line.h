// A line whose steps are whole numbers of texels. All its samples share the origin's fractions, its
// phases, so integers alone tell which texels a sample reads and where the line crosses the edges.
#pragma once

#include "wide2d/generic_span.h"

namespace sint8_rgba {
namespace {

// 64 bits hold any step times any exact sample index, so nothing here can overflow.
struct WholeAxis {
  int64_t start;  // the first texel of the first sample's pair
  int64_t step;
  int64_t size;
  float phase;

  [[nodiscard]] bool isOpen() const { return phase != 0; }

  // Only for groups whose first sample lies in the image.
  [[nodiscard]] int32_t texelOf(size_t group) const {
    return static_cast<int32_t>(start + 4 * step * static_cast<int64_t>(group));
  }

  [[nodiscard]] int64_t pace() const { return step < 0 ? -step : step; }

  // The lowest and the highest texel that a group reads, counted from the edge where the line
  // comes in. Seen from there every line runs forward, which makes one case of both directions.
  [[nodiscard]] int64_t nearest(size_t group) const {
    return (step < 0 ? size - 1 - isOpen() - start : start) +
           4 * pace() * static_cast<int64_t>(group);
  }

  [[nodiscard]] int64_t farthest(size_t group) const {
    return nearest(group) + 3 * pace() + isOpen();
  }
};

struct WholeLine {
  WholeAxis x;
  WholeAxis y;
};

// The five stretches as one axis sees them. If the image is too short for a whole group, the
// interior may end before it begins.
Stretches crossing(const WholeAxis& axis, size_t groups) {
  const int64_t perGroup = 4 * axis.pace();
  const auto groupsToCover = [&](int64_t distance) -> size_t {
    if (distance <= 0) return 0;
    if (distance > perGroup * static_cast<int64_t>(groups - 1)) return groups;
    return (distance + perGroup - 1) / perGroup;
  };
  return {
      .touching = {groupsToCover(-axis.farthest(0)), groupsToCover(axis.size - axis.nearest(0))},
      .interior = {groupsToCover(-axis.nearest(0)), groupsToCover(axis.size - axis.farthest(0))},
  };
}

}  // namespace
}  // namespace sint8_rgba
