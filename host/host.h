// A stand-in for the host runtime: the least it takes to load the library and describe an image.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sint8_rgba/tables.h"

namespace sint8_rgba::host {

inline constexpr Level kLevels[] = {Level::SSE3, Level::SSE41, Level::AVX10};

const char* nameOf(Level level);
const char* nameOf(Layout layout);

// Whether both the processor and the operating system allow the level's instructions.
bool supports(Level level);

// Throws std::runtime_error if there is none.
Level bestLevel();

// The loaded library. Its tables are valid for as long as it lives.
// A missing file or table throws std::runtime_error.
class Library {
 public:
  explicit Library(std::string path);

  [[nodiscard]] const AnyEntry* slots(Layout layout, Level level) const;

  template <Layout L>
  [[nodiscard]] Table<L> table(Level level = bestLevel()) const {
    return {slots(L, level)};
  }

 private:
  std::string path_;
  std::unique_ptr<void, int (*)(void*)> handle_;
};

struct Size {
  std::int32_t width;
  std::int32_t height = 1;
  std::int32_t depth = 1;  // or the number of layers
};

ImageDescriptor describe(void* pixels, Size size, std::uint64_t rowPitch, std::uint64_t slicePitch);

// For an image without padding.
ImageDescriptor describe(void* pixels, Size size);

}  // namespace sint8_rgba::host
