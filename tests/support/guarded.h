// Memory hemmed in by inaccessible pages, so that one byte too many is a crash.
#pragma once

#include <deque>
#include <string>

#include "host/host.h"
#include "tests/reference/reference.h"
#include "tests/support/random.h"

namespace sint8_rgba::test {

// A stretch of address space that is inaccessible but for what has been opened.
class Reservation {
 public:
  explicit Reservation(std::size_t bytes);
  ~Reservation();
  Reservation(const Reservation&) = delete;
  Reservation& operator=(const Reservation&) = delete;

  // Opens the pages that hold these bytes.
  std::int8_t* open(std::size_t offset, std::size_t bytes);

 private:
  std::size_t bytes_;
  std::int8_t* base_;
};

// Floats that end at an inaccessible page.
class GuardedFloats {
 public:
  explicit GuardedFloats(std::size_t count);

  [[nodiscard]] float* data() const { return data_; }

 private:
  Reservation memory_;
  float* data_;
};

enum class Rows {
  startAtGuard,
  endAtGuard,
  packed,     // the last one ends at a guard
  unaligned,  // the same, with an odd pitch
  farApart,   // each ends at a guard, 3 GiB after the one before
};

// An image of random pixels. One that is too large to fill is zero but for its two ends.
class GuardedImage {
 public:
  GuardedImage(host::Size size, Rows rows, Random& random);

  [[nodiscard]] std::string name() const;

  reference::Image model;
  ImageDescriptor descriptor{};

 private:
  Rows rows_;
  Reservation memory_;
};

// Each size with each kind of guard, and in the 64-bit build one that reaches beyond 4 GiB.
std::deque<GuardedImage> guardedImages(std::initializer_list<host::Size> sizes, Random& random);

// For each axis, an image as long as one can be and one just too long for exact half texels.
std::deque<GuardedImage> longestImages(int axes, Random& random);

}  // namespace sint8_rgba::test
