// A span read's request: samples at origin + step * n, for n from firstIndex on, in whole groups.
#pragma once

#include "format/layout.h"

namespace sint8_rgba {
namespace {

struct Span {
  const ImageDescriptor* image;
  int32_t firstIndex;
  size_t count;
  Samples<float> out;
  F32x4 origin;
  F32x4 step;

  [[nodiscard]] size_t groups() const { return (count + 3) / 4; }

  // The n of a sample of the output. It wraps rather than overflows.
  [[nodiscard]] int32_t indexOf(size_t sample) const {
    return static_cast<int32_t>(static_cast<uint32_t>(firstIndex) + sample);
  }

  [[nodiscard]] F32x4 positionOf(size_t sample) const {
    return origin + step * static_cast<float>(indexOf(sample));
  }

  // Whether every n is exact as a float. Only then do the positions move one way on each axis,
  // which all the shortcuts rest on.
  [[nodiscard]] bool hasExactIndices() const {
    constexpr int64_t kLimit = 1 << 24;
    return count <= kLimit && -kLimit <= firstIndex &&
           firstIndex + 4 * static_cast<int64_t>(groups()) <= kLimit;
  }
};

// The groups from `begin` up to but not including `end`.
struct Groups {
  size_t begin;
  size_t end;

  [[nodiscard]] bool empty() const { return begin == end; }
};

// The positions of one group after another.
class Walk {
 public:
  Walk(const Span& span, size_t group)
      : origin_(span.origin),
        step_(span.step),
        indices_(toFloat(span.indexOf(4 * group) + span.image->readConstants->laneOffsets)),
        advance_(span.image->readConstants->groupAdvance) {}

  [[nodiscard]] F32x4 x() const { return origin_[0] + step_[0] * indices_; }
  [[nodiscard]] F32x4 y() const { return origin_[1] + step_[1] * indices_; }
  void next() { indices_ += advance_; }

 private:
  F32x4 origin_;
  F32x4 step_;
  F32x4 indices_;
  F32x4 advance_;
};

// Stores what valueOf(group) gives for each of the groups, in order. `out` is taken by value so
// that no store can seem to change it.
template <class ValueOf>
void storeGroups(Samples<float> out, Groups groups, ValueOf valueOf) {
  for (size_t group = groups.begin; group < groups.end; ++group)
    out.storeGroup(group, valueOf(group));
}

void fill(const Span& span, Groups groups, F32x4 colour) {
  storeGroups(span.out, groups, [&](size_t) { return repeat(colour); });
}

}  // namespace
}  // namespace sint8_rgba
