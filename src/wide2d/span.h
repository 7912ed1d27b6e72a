// A span read's request: samples at origin + step * n, for n from firstIndex on, in whole groups.
#pragma once

#include "format/layout.h"

namespace sint8_rgba {
namespace {

// Those lanes of `origin` and `step` that count, as sign bits.
constexpr int kLanesXY = 0b11;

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

  [[nodiscard]] size_t size() const { return end - begin; }
  [[nodiscard]] bool empty() const { return begin == end; }
};

// The positions of one group after another: four x, then four y.
class Walk {
 public:
  Walk(const Span& span, size_t group)
      : origin_(join(splat(span.origin[0]), splat(span.origin[1]))),
        step_(join(splat(span.step[0]), splat(span.step[1]))),
        indices_(twice(toFloat(span.indexOf(4 * group) + span.image->readConstants->laneOffsets))),
        advance_(twice(span.image->readConstants->groupAdvance)) {}

  [[nodiscard]] F32x8 xy() const { return origin_ + step_ * indices_; }
  [[nodiscard]] F32x4 x() const { return quad<0>(xy()); }
  [[nodiscard]] F32x4 y() const { return quad<1>(xy()); }
  void next() { indices_ += advance_; }

 private:
  static F32x8 twice(F32x4 v) { return join(v, v); }

  F32x8 origin_;
  F32x8 step_;
  F32x8 indices_;
  F32x8 advance_;
};

// Stores valueOf(0), valueOf(1) and so on into the groups, in order. `out` is taken by value so
// that no store can seem to change it.
template <class ValueOf>
void storeGroups(Samples<float> out, Groups groups, ValueOf valueOf) {
  for (size_t i = 0; i < groups.size(); ++i) out.storeGroup(groups.begin + i, valueOf(i));
}

void fill(const Span& span, Groups groups, F32x4 colour) {
  storeGroups(span.out, groups, [&](size_t) { return repeat(colour); });
}

// Whether a phase is so far below 1 that adding whole numbers up to n does not round it up.
Mask passesPhaseGuard(const ImageDescriptor& image, F32x4 phase, int32_t n) {
  const F32x4 error = keepBits(toFloat(splat(n)) * 0x1p-23f, writeConstants(image).absMask);
  return phase < image.readConstants->one - error;
}

}  // namespace
}  // namespace sint8_rgba
