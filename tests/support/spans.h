// Tests of span reads.
#pragma once

#include "tests/reference/spans.h"
#include "tests/support/unit.h"

namespace sint8_rgba::test {

using reference::Line;

class SpanTest : public UnitTest {
 protected:
  // Also checks the result and that nothing but the whole groups was written.
  std::vector<Colour> readSpan(const ImageDescriptor& image, Sampler sampler, const Line& line);

  testing::AssertionResult gives(const std::vector<Colour>& expected, const GuardedImage& image,
                                 Sampler sampler, const Line& line);

  // A line near the image, in the sampler's units, with steps of every kind.
  Line randomLine(Sampler sampler, reference::Index size);

 private:
  static constexpr std::size_t kRoom = 4096;
  const GuardedFloats planes_[4] = {GuardedFloats(kRoom), GuardedFloats(kRoom),
                                    GuardedFloats(kRoom), GuardedFloats(kRoom)};
};

}  // namespace sint8_rgba::test
