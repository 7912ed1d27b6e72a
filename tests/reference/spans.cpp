#include "tests/reference/spans.h"

#include <cmath>

namespace reference {

bool passesPhaseGuard(float value, int n) {
  return value - std::floor(value) < 1 - std::fabs(static_cast<float>(n) * 0x1p-23f);
}

Point Line::position(int sample) const {
  // Beyond 2^24 an index is the rounded sum of its lane's, which goes up by 4 for each group.
  const int additions = std::abs(firstIndex) + sample > 1 << 24 ? sample / 4 : 0;
  auto n = static_cast<float>(firstIndex + sample - 4 * additions);
  for (int i = 0; i < additions; ++i) n += 4;
  return {origin[0] + step[0] * n, origin[1] + step[1] * n, 0};
}

std::vector<Colour> genericSpan(const Image& image, Sampler sampler, const Line& line) {
  std::vector<Colour> samples(4 * line.groups());
  for (int i = 0; i < 4 * line.groups(); ++i) {
    samples[i] = readWide(image, 2, sampler, line.position(i));
  }
  return samples;
}

std::vector<Colour> nearestBorderSpan(const Image& image, const Line& line) {
  const Sampler sampler{1};
  std::vector<Colour> samples = genericSpan(image, sampler, line);
  const MaybeIndex row = nearestIndex(sampler, line.origin[1], image.size[1]);
  // Past 2^24 the indices themselves are rounded, and no run is taken.
  const bool exact =
      line.firstIndex >= -(1 << 24) && std::int64_t{line.firstIndex} + 4 * line.groups() <= 1 << 24;
  if (line.step != std::array{1.0f, 0.0f} || !row || !exact ||
      !passesPhaseGuard(line.origin[0], line.count - 1)) {
    return samples;
  }

  // Groups wholly inside count their columns on from the first of them, while all four columns are
  // in the row. Where positions round up the count runs out of row first, and the groups left over
  // keep the columns of their positions.
  const auto columnAt = [&](int i) {
    return nearestIndex(sampler, line.position(i)[0], image.size[0]);
  };
  MaybeIndex column;
  for (int i = 0; i < 4 * line.groups(); i += 4) {
    if (!columnAt(i) || !columnAt(i + 3)) continue;
    if (!column) column = columnAt(i);
    if (*column + 3 >= image.size[0]) break;
    for (int k = 0; k < 4; ++k) {
      samples[i + k] = read(image, 2, sampler, Index{(*column)++, *row, 0});
    }
  }
  return samples;
}

}  // namespace reference
