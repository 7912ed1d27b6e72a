/*
 * Finds what the processor can run, loads the library and fills in image descriptors. A level and
 * a layout together name one exported table, which is looked up by symbol, and they also choose
 * the matching set of wide calls. Failures to load or to find a table are thrown as exceptions.
 */
#include "host/host.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

#include "host/wide_calls.h"

namespace sint8_rgba::host {

const char* nameOf(Level level) {
  // In the order of Level, which indexes it. slots() builds symbol names from these, so their
  // spelling must match the library's exports.
  constexpr const char* kNames[] = {"SSE3", "SSE41", "AVX10"};
  return kNames[static_cast<int>(level)];
}

const char* nameOf(Layout layout) { return layout == Layout::plain ? "plain" : "transposed"; }

bool supports(Level level) {
  switch (level) {
    case Level::SSE3: return __builtin_cpu_supports("sse3");
    case Level::SSE41: return __builtin_cpu_supports("sse4.1");
    // This also asks whether the system saves the upper halves of the registers.
    case Level::AVX10: return __builtin_cpu_supports("avx");
  }
  return false;
}

Level bestLevel() {
  for (const Level level : {Level::AVX10, Level::SSE41, Level::SSE3}) {
    if (supports(level)) return level;
  }
  throw std::runtime_error("sint8_rgba needs a processor with SSE3");
}

// path_ is declared before handle_, so it is already set when dlopen reads it.
Library::Library(std::string path)
    : path_(std::move(path)), handle_(dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
  if (!handle_) throw std::runtime_error(std::string("cannot load the library: ") + dlerror());
}

const AnyEntry* Library::slots(Layout layout, Level level) const {
  // For example, __FunctionTableTransposed_SSE41.
  std::string name = layout == Layout::plain ? "__FunctionTable_" : "__FunctionTableTransposed_";
  name += nameOf(level);
  const void* table = dlsym(handle_.get(), name.c_str());
  if (table == nullptr) throw std::runtime_error(path_ + " has no table " + name);
  return static_cast<const AnyEntry*>(table);
}

WideCalls wideCalls(Layout layout, Level level) {
  if (level == Level::AVX10) return wideCallsAt<Level::AVX10>(layout);
  if (level == Level::SSE41) return wideCallsAt<Level::SSE41>(layout);
  return wideCallsAt<Level::SSE3>(layout);
}

ImageDescriptor describe(void* pixels, Size size, std::uint64_t rowPitch,
                         std::uint64_t slicePitch) {
  static constexpr ReadConstants kRead;
  // Static, because descriptors keep pointers to both blocks.
  static constexpr WriteConstants kWrite;
  const I32x4 sizes{size.width, size.height, size.depth, 1};
  return {
      .maxIndex = sizes - 1,
      .extent = __builtin_convertvector(sizes, F32x4),
      .rowPitch = rowPitch,
      .slicePitch = slicePitch,
      .pixels = pixels,
      .readConstants = &kRead,
      .writeConstants = reinterpret_cast<const std::uint8_t*>(&kWrite) + kWriteConstantsBias,
  };
}

ImageDescriptor describe(void* pixels, Size size) {
  // Widened before multiplying, so the pitches are computed in 64 bits. A width of 8200 and a
  // height of 16400 give 32800 bytes a row and 537,920,000 a slice.
  const std::uint64_t rowPitch = std::uint64_t{4} * size.width;
  return describe(pixels, size, rowPitch, rowPitch * size.height);
}

}  // namespace sint8_rgba::host
