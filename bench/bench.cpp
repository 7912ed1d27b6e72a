// Pixels per second of each family of entries, by level and layout, beside a scalar loop.
// A benchmark's name is <family>/<workload>/<level>/<layout>, or <family>/<workload>/scalar.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "bench/scalar.h"
#include "host/host.h"

namespace sint8_rgba::bench {
namespace {

constexpr std::size_t kLong = 1024;
constexpr std::size_t kShort = 16;
// 1040 floats are 4160 bytes, so each plane starts 64 bytes further into a 4096-byte span than the
// one before it.
constexpr std::size_t kPlane = kLong + 16;  // so that the planes do not share cache sets

constexpr host::Size kSmall{4100, 2050};   // of which one line stays in the first cache
constexpr host::Size kLarge{8200, 16400};  // 513 MiB, of which each call reads another line
constexpr host::Size kVolume{1030, 250, 8};

// By their codes.
enum Sampler : unsigned {
  // SamplerIndex::fromCode takes these apart: 27 is 16 + 8 + 3, so linear, normalized, repeating.
  // The repeat and mirror codes all contain the 8 for normalized coordinates.
  kNearestBorder = 1,
  kNearestEdge = 2,
  kNearestRepeat = 11,
  kLinearBorder = 17,
  kLinearEdge = 18,
  kNormalizedLinearEdge = 26,
  kLinearRepeat = 27,
  kLinearMirror = 28,
};

// In texels.
struct Line {
  float x, y, dx, dy;
};

constexpr Line kCentres{2.5f, 3.5f, 1, 0};
constexpr Line kUnit{2.3f, 3.6f, 1, 0};
constexpr Line kDouble{2.3f, 3.6f, 2, 0};
constexpr Line kRotated{2.3f, 3.6f, 0.94f, 0.34f};

struct Workload {
  const char* name;
  Sampler sampler = kLinearEdge;
  Line line = kUnit;
  std::size_t count = kLong;
  host::Size size = kSmall;
};

// A layout with the table and the wide calls that belong to it. plain() and transposed() only put
// a type on `slots`, so the caller must match them to `layout`; the wrong one would call an entry
// through another function's type.
struct Unit {
  Layout layout;
  const AnyEntry* slots;
  host::WideCalls wide;

  [[nodiscard]] Table<Layout::plain> plain() const { return {slots}; }
  [[nodiscard]] Table<Layout::transposed> transposed() const { return {slots}; }
};

// One line's worth of arguments, in the units that the sampler takes.
struct Call {
  // Scalar loops take texels, while an entry with a normalized sampler takes fractions of the
  // image. `count` must not exceed kLong, the length of the arrays.
  Call(const Workload& workload, bool inTexels)
      : sampler(SamplerIndex::fromCode(workload.sampler)), count(workload.count) {
    const auto [x0, y0, dx, dy] = workload.line;
    const F32x4 size{static_cast<float>(workload.size.width),
                     static_cast<float>(workload.size.height), 1, 1};
    // The last two lanes divide by 1, so that their zeros stay zeros. With a normalized sampler, x
    // = 2.3 on a width of 4100 becomes about 0.00056.
    const F32x4 unit =
        inTexels || sampler.normalizedCoords == Coords::unnormalized ? F32x4{1, 1, 1, 1} : size;
    origin = F32x4{x0, y0} / unit;
    step = F32x4{dx, dy} / unit;
    for (std::size_t i = 0; i < count; ++i) {
      const F32x4 at = origin + step * static_cast<float>(i);
      x[i] = at[0];
      y[i] = at[1];
      // z is not scaled, so workloads that use it need unnormalized coordinates. It climbs from
      // 0.7 to about 6.84, inside the 8 slices of kVolume.
      z[i] = 0.7f + 0.006f * static_cast<float>(i);
    }
  }

  [[nodiscard]] host::WorkItems items(bool withZ = false) const {
    return {count, x, y, withZ ? z : nullptr};
  }

  ImageDescriptor image{};
  SamplerIndex sampler;
  std::size_t count;
  F32x4 origin{};
  F32x4 step{};
  float x[kLong]{};
  float y[kLong]{};
  float z[kLong]{};
  // Holds results or colours, either 4 floats a pixel from the start or four planes kPlane apart.
  // F32x4 access needs its alignment. It starts as zeros, which are what the write families store.
  alignas(64) float floats[4 * kPlane]{};
};

void readSpan(const Unit& unit, Call& c) {
  float* out = c.floats;
  if (unit.layout == Layout::plain) {
    unit.plain()[plain::read_array_2d_ff[c.sampler]](&c.image, 0, c.count, out, c.origin, c.step);
  } else {
    unit.transposed()[transposed::read_array_2d_ff[c.sampler]](&c.image, 0, c.count, out,
                                                               out + kPlane, out + 2 * kPlane,
                                                               out + 3 * kPlane, c.origin, c.step);
  }
}

// Makes one indirect call a pixel, so the cost of calling is part of the figure. The Unit must be
// of the transposed layout, the only one whose table has single-pixel entries.
template <auto Block>
void readPixels(const Unit& unit, Call& c) {
  const auto read = unit.transposed()[Block[c.sampler]];
  for (std::size_t i = 0; i < c.count; ++i) {
    reinterpret_cast<F32x4*>(c.floats)[i] = read(&c.image, F32x4{c.x[i], c.y[i], c.z[i]});
  }
}

template <auto Reads, bool WithZ = false>
void readWide(const Unit& unit, Call& c) {
  (unit.wide.*Reads)(unit.slots, c.sampler, c.image, c.items(WithZ), c.floats);
}

// Passes on the filter mode but not the address mode, so border, repeat and mirror workloads are
// set beside the same edge-clamped loop.
template <bool WithZ = false>
void readScalar(Call& c) {
  scalarReads(c.image, c.sampler.filterMode, c.items(WithZ), c.floats);
}

void writePixels(const Unit& unit, Call& c) {
  const auto write = unit.transposed()[transposed::write_2d_fi];
  for (I32x4 at{}; at[0] < static_cast<int>(c.count); ++at[0]) {
    write(&c.image, reinterpret_cast<F32x4*>(c.floats)[at[0]], at);
  }
}

// Write4 is one type for both layouts, so a single pointer serves. Each call takes the same 16
// floats either way, as four pixels or as four channels. The count has to be a multiple of 4, or
// the last call would run past it.
void writeFours(const Unit& unit, Call& c) {
  const auto write = unit.layout == Layout::plain ? unit.plain()[plain::write4_2d_fi]
                                                  : unit.transposed()[transposed::write4_2d_fi];
  const auto* v = reinterpret_cast<F32x4*>(c.floats);
  for (int i = 0; i < static_cast<int>(c.count); i += 4) {
    write(&c.image, v[i], v[i + 1], v[i + 2], v[i + 3], I32x4{i});
  }
}

void writeEights(const Unit& unit, Call& c) {
  unit.wide.write8(unit.slots, c.image, I32x4{}, c.count, c.floats);
}

void writeSpan(const Unit& unit, Call& c) {
  const float* src = c.floats;
  if (unit.layout == Layout::plain) {
    unit.plain()[plain::write_array_2d_fi](&c.image, 0, 0, c.count, src);
  } else {
    unit.transposed()[transposed::write_array_2d_fi](&c.image, 0, 0, c.count, src, src + kPlane,
                                                     src + 2 * kPlane, src + 3 * kPlane);
  }
}

void writeScalar(Call& c) { scalarWrites(c.image, 0, c.count, c.floats); }

struct Family {
  const char* name;
  void (*call)(const Unit&, Call&);
  void (*scalar)(Call&);
  // False for entries that only the transposed table has; addAll then leaves out the plain layout.
  bool hasLayouts;
  std::vector<Workload> workloads;
};

std::vector<Family> families() {
  const std::vector<Workload> reads2d = {
      {"nearest_edge_step_1", kNearestEdge, kUnit},
      {"nearest_border_rotated", kNearestBorder, kRotated},
      {"linear_edge_centres", kLinearEdge, kCentres},
      {"linear_edge_step_1", kLinearEdge, kUnit},
      {"linear_edge_step_2", kLinearEdge, kDouble},
      {"linear_edge_rotated", kLinearEdge, kRotated},
      {"linear_border_rotated", kLinearBorder, kRotated},
      {"linear_repeat_rotated", kLinearRepeat, kRotated},
  };
  const std::vector<Workload> reads3d = {
      {"nearest_edge", kNearestEdge, {2.3f, 3.6f, 0.94f, 0.2f}, kLong, kVolume},
      {"linear_edge", kLinearEdge, {2.3f, 3.6f, 0.94f, 0.2f}, kLong, kVolume},
  };
  // The long crossing lines begin outside the image: y turns positive at i = 149 and x at i = 320.
  // Backward steps start far enough right to end inside, as 3000.3 - 2 * 1023 = 954.3 shows. At y
  // = 0.1, linear filtering reaches above row 0 along the whole line.
  std::vector<Workload> spans = {
      {"nearest_border_step_1", kNearestBorder, kUnit},
      {"nearest_repeat_rotated", kNearestRepeat, kRotated},
      {"linear_edge_step_-1", kLinearEdge, {2000.3f, 3.6f, -1, 0}},
      {"linear_edge_step_-2", kLinearEdge, {3000.3f, 3.6f, -2, 0}},
      {"linear_edge_step_3", kLinearEdge, {2.3f, 3.6f, 3, 0}},
      {"linear_edge_diagonal", kLinearEdge, {2.3f, 3.6f, 1, 1}},
      {"linear_edge_step_0.5", kLinearEdge, {2.5f, 3.6f, 0.5f, 0}},
      {"linear_edge_step_1.37", kLinearEdge, {2.333f, 3.6f, 1.37f, 0}},
      {"linear_edge_crossing", kLinearEdge, {-300.3f, -50.6f, 0.94f, 0.34f}},
      {"linear_border_crossing", kLinearBorder, {-300.3f, -50.6f, 0.94f, 0.34f}},
      {"linear_border_along_edge", kLinearBorder, {2.3f, 0.1f, 0.7f, 0}},
      {"linear_normalized_step_1", kNormalizedLinearEdge, kUnit},
      {"linear_mirror_rotated", kLinearMirror, kRotated},
      {"short_nearest_border_step_1", kNearestBorder, kUnit, kShort},
      {"short_linear_edge_step_1", kLinearEdge, kUnit, kShort},
      {"short_linear_edge_crossing", kLinearEdge, {-5.7f, 3.6f, 1, 0}, kShort},
      {"short_linear_edge_rotated", kLinearEdge, kRotated, kShort},
      {"short_linear_border_rotated", kLinearBorder, kRotated, kShort},
      {"large_linear_edge_step_1", kLinearEdge, kUnit, kLong, kLarge},
      {"large_linear_edge_rotated", kLinearEdge, kRotated, kLong, kLarge},
  };
  // Spans also run the workloads of read, read4 and read8 under the same names, so that the four
  // families can be compared.
  spans.insert(spans.begin(), reads2d.begin(), reads2d.end());
  using host::WideCalls;
  return {
      {"read", readPixels<transposed::read_2d_ff>, readScalar, false, reads2d},
      {"read_3d", readPixels<transposed::read_3d_ff>, readScalar<true>, false, reads3d},
      {"read_array_layer", readPixels<transposed::read_2d_arr_ff>, readScalar, false, reads3d},
      {"read4", readWide<&WideCalls::read4>, readScalar, true, reads2d},
      {"read8", readWide<&WideCalls::read8>, readScalar, true, reads2d},
      {"read4_3d", readWide<&WideCalls::read4Volume, true>, readScalar<true>, true, reads3d},
      {"read_span", readSpan, readScalar, true, spans},
      {"write", writePixels, writeScalar, false, {{"row"}}},
      {"write4", writeFours, writeScalar, true, {{"row"}}},
      {"write8", writeEights, writeScalar, true, {{"row"}}},
      {"write_span", writeSpan, writeScalar, true, {{"row"}, {.name = "short", .count = kShort}}},
  };
}

// Made once, on the first call, and large enough for kLarge; smaller images use its beginning. The
// generator keeps its default seed, so each run starts from the same pixels.
std::uint32_t* randomPixels() {
  static std::vector<std::uint32_t> pixels = [] {
    std::vector<std::uint32_t> words(std::size_t{kLarge.width} * kLarge.height);
    std::generate(words.begin(), words.end(), std::minstd_rand());
    return words;
  }();
  return pixels.data();
}

// The lambda copies what it captures, because it runs only in RunSpecifiedBenchmarks, when the
// workloads that addAll went through are gone.
void add(const std::string& name, const Workload& workload, bool inTexels,
         const std::function<void(Call&)>& work) {
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    Call call(workload, inTexels);
    call.image = host::describe(randomPixels(), workload.size);
    // Sliding the image's corner over the large image moves the line to memory that is not cached.
    const bool roams = workload.size.height == kLarge.height;
    // Leaving out the last 1024 rows keeps the lines inside the buffer from every corner: the
    // rotated one goes down about 350 rows. A line that went down 1024 or more could leave it.
    constexpr std::size_t kCorners = std::size_t{kLarge.width} * (kLarge.height - kLong);
    std::size_t corner = 0;
    for ([[maybe_unused]] auto iteration : state) {
      // The stride is in pixels and shares no factor with kCorners = 8200 * 15376, so every corner
      // comes up once before any repeats. The first move goes 853 rows down and 5403 pixels right.
      if (roams) call.image.pixels = randomPixels() + (corner = (corner + 7'000'003) % kCorners);
      work(call);
      benchmark::ClobberMemory();
    }
    state.counters["pixels"] = {static_cast<double>(call.count),
                                benchmark::Counter::kIsIterationInvariantRate};
  });
}

void addAll(const host::Library& library) {
  for (const Family& family : families()) {
    for (const Workload& workload : family.workloads) {
      const std::string prefix = std::string(family.name) + "/" + workload.name + "/";
      // The scalar loop has neither level nor layout, so it is registered once a workload, with
      // its coordinates in texels.
      add(prefix + "scalar", workload, true, family.scalar);
      for (const Level level : host::kLevels) {
        for (const Layout layout : {Layout::plain, Layout::transposed}) {
          // The test for support must come before wideCalls, which requires it.
          if (!host::supports(level) || (!family.hasLayouts && layout == Layout::plain)) continue;
          const Unit unit{layout, library.slots(layout, level), host::wideCalls(layout, level)};
          add(prefix + host::nameOf(level) + "/" + host::nameOf(layout), workload, false,
              [unit, call = family.call](Call& c) { call(unit, c); });
        }
      }
    }
  }
}

}  // namespace
}  // namespace sint8_rgba::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Must outlive the run, since the registered benchmarks hold pointers into its tables.
  const sint8_rgba::host::Library library(LIBRARY_PATH);
  sint8_rgba::bench::addAll(library);
  // A filter that matches nothing runs no benchmark, and that counts as failure.
  return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;
}
