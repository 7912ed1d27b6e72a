// Samplers 17 and 18. The groups are placed by walking them one by one, for each direction apart.
#include <algorithm>
#include <cmath>

#include "tests/reference/spans.h"

namespace reference {
namespace {

// A step or a texel that the runs can count with: a whole number that an int32 holds. NaN and the
// infinities are none.
bool isWholeInt32(float value) {
  return value >= -0x1p31f && value < 0x1p31f && value == std::floor(value);
}

// One axis of a line in whole texels, 64 bits wide so that a product of two int32 values fits.
// bilinearSpan first checks that step and floor(u) fit an int32, as the casts need.
struct WholeAxis {
  WholeAxis(const Image& image, const Line& line, int a)
      : size(image.size[a]), step(static_cast<std::int64_t>(line.step[a])) {
    const float u = line.origin[a] - 0.5f;
    phase = u - std::floor(u);
    // With origin 2.75 and firstIndex 0, u is 2.25: start is 2, phase 0.25 and open 1, so sample 0
    // blends texels 2 and 3. With origin 2.5 the phase is 0 and both are texel 2.
    start = static_cast<std::int64_t>(std::floor(u)) + step * line.firstIndex;
    open = phase != 0 ? 1 : 0;
  }

  [[nodiscard]] std::int64_t at(int group, int lane = 0) const {
    return start + step * (4 * group + lane);
  }
  [[nodiscard]] std::int64_t low(int group) const { return at(group, step < 0 ? 3 : 0); }
  [[nodiscard]] std::int64_t high(int group) const { return at(group, step < 0 ? 0 : 3) + open; }

  // Before and beyond follow the direction of travel: with a negative step a line comes in from
  // size or more and leaves below 0.
  [[nodiscard]] bool whollyBefore(int g) const { return step < 0 ? low(g) >= size : high(g) < 0; }
  [[nodiscard]] bool partlyBefore(int g) const { return step < 0 ? high(g) >= size : low(g) < 0; }
  [[nodiscard]] bool partlyBeyond(int g) const { return step < 0 ? low(g) < 0 : high(g) >= size; }
  [[nodiscard]] bool whollyBeyond(int g) const { return step < 0 ? high(g) < 0 : low(g) >= size; }

  [[nodiscard]] Pair pair(Mode mode, int group, int lane) const {
    const auto place = [&](std::int64_t i) -> MaybeIndex {
      if (mode == kBorder && (i < 0 || i >= size)) return std::nullopt;
      return static_cast<std::int32_t>(std::clamp<std::int64_t>(i, 0, size - 1));
    };
    return {place(at(group, lane)), place(at(group, lane) + open), phase};
  }

  std::int64_t size, step, start, open;
  float phase;
};

// Starts from the generic values and replaces those of the groups that are filled or interior.
class WholeRun {
 public:
  WholeRun(const Image& image, Sampler sampler, const Line& line, bool transposed)
      : image_(image), sampler_(sampler), line_(line), transposed_(transposed) {
    if (y_.step != 0) {
      diagonal();
    } else if (x_.step != 0) {
      horizontal();
    }
  }

  [[nodiscard]] const std::vector<Colour>& samples() const { return samples_; }

 private:
  [[nodiscard]] bool left(int groups = 1) const { return g_ + groups <= line_.groups(); }

  void interior(int groups = 1) {
    for (; groups > 0; --groups, ++g_) {
      for (int k = 0; k < 4; ++k) {
        samples_[4 * g_ + k] =
            blend(image_, x_.pair(sampler_.mode(), g_, k), y_.pair(sampler_.mode(), g_, k));
      }
    }
  }

  template <class Test>
  void fillWhile(Test test) {
    if (!left()) return;
    // Under kEdge this is the generic value of the first sample, taken before the loop moves g_
    // on.
    const Colour colour = sampler_.mode() == kBorder ? Colour{} : samples_[4 * g_];
    for (; left() && test(); ++g_) std::fill_n(&samples_[4 * g_], 4, colour);
  }

  void horizontal() {
    fillWhile([&] { return x_.whollyBefore(g_); });
    // One group is enough: with step 1 and open 1, a group from -4 reaches texel 0 and the next
    // starts at 0.
    if (left() && x_.partlyBefore(g_)) ++g_;
    if (left() && !x_.partlyBeyond(g_)) {
      const bool bottomIsBorder = y_.open != 0 && !y_.pair(sampler_.mode(), 0, 0).second;
      const bool slides = std::abs(x_.step) == 1 && x_.open != 0 && !bottomIsBorder;
      if (slides && transposed_) {
        transposedWindow();
      } else if (slides && x_.step < 0 && sampler_.mode() == kEdge) {
        plainBackwardWindow();
      } else {
        while (left() && !x_.partlyBeyond(g_)) interior();
      }
    }
    if (left() && !x_.whollyBeyond(g_)) ++g_;
    fillWhile([] { return true; });
  }

  void transposedWindow() {
    const bool forward = x_.step > 0;
    while (left(3) && (forward ? x_.at(g_) + 11 < x_.size : x_.at(g_) >= 10)) interior(2);
    // The loop leaves at least one group, so one can be done unchecked. With size 16 and five
    // groups from column 0, the loop does two and this line two more, whose last sample pairs
    // column 15 with 16, which pair() clamps or makes border.
    interior(left(2) && (forward ? x_.at(g_) + 7 < x_.size : x_.at(g_) >= 7) ? 2 : 1);
  }

  void plainBackwardWindow() {
    while (left(2) && x_.at(g_) >= 7) interior(2);
    // A group from column 3 down to 0 keeps its generic values, as when the loop starts at 11 and
    // takes 11 to 4.
    if (left() && x_.at(g_) >= 4) interior();
  }

  void diagonal() {
    const bool border = sampler_.mode() == kBorder;
    fillWhile([&] { return border && y_.whollyBefore(g_); });
    fillWhile([&] { return border && x_.whollyBefore(g_); });
    while (left() && (x_.partlyBefore(g_) || y_.partlyBefore(g_))) ++g_;
    while (left() && !x_.partlyBeyond(g_) && !y_.partlyBeyond(g_)) interior();
    // These groups keep their generic values until both axes are beyond, so with an x step of 0
    // inside the image they do so to the end. With a negative x step at most one group does.
    while (left() && !(x_.whollyBeyond(g_) && y_.whollyBeyond(g_))) {
      ++g_;
      if (x_.step < 0) break;
    }
    fillWhile([&] { return border; });
  }

  const Image& image_;
  Sampler sampler_;
  const Line& line_;
  bool transposed_;
  // Members are initialized in the order declared, so the axes and samples_ must stay below
  // image_, sampler_ and line_.
  WholeAxis x_{image_, line_, 0};
  WholeAxis y_{image_, line_, 1};
  std::vector<Colour> samples_ = genericSpan(image_, sampler_, line_);
  int g_ = 0;
};

}  // namespace

std::vector<Colour> bilinearSpan(const Image& image, Sampler sampler, Line line, bool transposed) {
  bool whole = true;
  for (int a = 0; a < 2; ++a) {
    const auto [low, high] = std::minmax({line.position(0)[a], line.position(line.count - 1)[a]});
    if (sampler.mode() == kBorder &&
        (high <= -0.5f || low - 0.5f >= static_cast<float>(image.size[a]))) {
      return std::vector<Colour>(4 * line.groups());
    }
    // The negated test replaces a NaN origin too. Only the local copy of the line changes, and
    // both kinds of run below start from it.
    if (sampler.mode() == kEdge && !(line.origin[a] < 0x1p30f)) line.origin[a] = 0x1p30f;
    const float u = line.origin[a] - 0.5f;
    whole = whole && isWholeInt32(line.step[a]) && isWholeInt32(std::floor(u)) &&
            passesPhaseGuard(u, line.firstIndex + line.count - 1);
  }
  return whole ? WholeRun(image, sampler, line, transposed).samples()
               : genericSpan(image, sampler, line);
}

}  // namespace reference
