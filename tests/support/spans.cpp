/*
 * Reads a line of samples through the unit's table into guarded buffers and compares them bit for
 * bit with the expected ones. Both layouts are gathered into the same vector of colours, so
 * callers need not tell them apart. The output planes are shared by successive reads, and the
 * samples are copied out before the next one.
 */
#include "tests/support/spans.h"

#include <algorithm>

namespace sint8_rgba::test {

std::vector<Colour> SpanTest::readSpan(const ImageDescriptor& image, Sampler sampler,
                                       const Line& line) {
  constexpr float kUnwritten = -12345;
  constexpr std::size_t kMargin = 16;
  // Sized by whole groups, so the surplus samples after line.count are collected and compared as
  // well.
  std::vector<Colour> samples(4 * line.groups());
  // A transposed read fills one plane per channel. A plain one puts all four channels into the
  // first plane.
  const std::size_t floats = samples.size() * (isTransposed() ? 1 : 4);
  // The output ends at the guard or 16 bytes short of it, so it meets both alignments.
  const std::size_t gap = random.pick({0, 4});
  float* out[4];
  for (int c = 0; c < 4; ++c) {
    // With 144 floats and a gap of 4, the output starts at 4096 - 4 - 144 = 3948 and ends at 4092.
    // Floats, gap and margin together must fit into kRoom.
    out[c] = planes_[c].data() + kRoom - gap - floats;
    // The marker fills the margin before the output, the output itself and the gap after it.
    // Writes to the margin or the gap are found by counting markers afterwards; those beyond the
    // gap hit the closed page.
    std::fill(out[c] - kMargin, out[c] + floats + gap, kUnwritten);
  }

  const F32x4 origin{line.origin[0], line.origin[1]};
  const F32x4 step{line.step[0], line.step[1]};
  EXPECT_EQ(0, isTransposed() ? table[transposed::read_array_2d_ff[indexOf(sampler)]](
                                    &image, line.firstIndex, line.count, out[0], out[1], out[2],
                                    out[3], origin, step)
                              : plainTable[plain::read_array_2d_ff[indexOf(sampler)]](
                                    &image, line.firstIndex, line.count, out[0], origin, step));

  for (int c = 0; c < 4; ++c) {
    const auto unwritten = std::count(out[c] - kMargin, out[c], kUnwritten) +
                           std::count(out[c] + floats, out[c] + floats + gap, kUnwritten);
    EXPECT_EQ(static_cast<std::size_t>(unwritten), kMargin + gap) << "wrote outside the output";
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i][c] = isTransposed() ? out[c][i] : out[0][4 * i + c];
    }
  }
  return samples;
}

testing::AssertionResult SpanTest::gives(const std::vector<Colour>& expected,
                                         const GuardedImage& image, Sampler sampler,
                                         const Line& line) {
  const std::vector<Colour> got = readSpan(image.descriptor, sampler, line);
  // The loop follows what was read, so expected must hold at least as many colours, surplus
  // samples included.
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (auto result = sameBits(got[i], expected[i]); !result) {
      return result << ": sample " << i << " of " << line.count << " from index " << line.firstIndex
                    << ", origin " << testing::PrintToString(line.origin) << ", step "
                    << testing::PrintToString(line.step) << ", sampler " << sampler.code << ", "
                    << image.name();
    }
  }
  return testing::AssertionSuccess();
}

Line SpanTest::randomLine(Sampler sampler, reference::Index size) {
  // The upper limit is itself drawn, which favours short lines, and a count of 0 can occur.
  Line line{{},
            {},
            random.oneIn(2) ? 0 : random.between(-40, 40),
            random.between(0, random.pick({12, 40, 300}))};
  for (int a = 0; a < 2; ++a) {
    const auto extent = static_cast<float>(size[a]);
    // Positions and steps are chosen in texels and then scaled: on a normalized axis of 40 texels,
    // a step of 1 becomes 1/40.
    const float scale = sampler.normalized() ? 1 / extent : 1;
    const float edge = random.pick({0.0f, extent, extent / 2});
    line.origin[a] =
        scale * (edge + random.pick({0.25f * static_cast<float>(random.between(-24, 24)),
                                     random.real(-6, 6)}));
    line.step[a] =
        scale *
        random.pick({0.0f, 1.0f, 0.5f, 2.0f, 3.0f, random.real(0, 0.05f), random.real(0, 2)}) *
        random.pick({1.0f, -1.0f});
  }
  // Makes horizontal lines common, beyond those where 0 was picked anyway.
  if (random.oneIn(3)) line.step[1] = 0;
  return line;
}

}  // namespace sint8_rgba::test
