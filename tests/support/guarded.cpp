/*
 * Builds images and float buffers in address space reserved without access, so that an access that
 * strays onto an unopened page faults at once. For an image, the pitches are worked out first
 * without pixels. The whole span plus a margin on both sides is then reserved, and the pieces are
 * opened, filled and finally described. A piece is one row, or the whole image where rows lie too
 * close together to have guards of their own.
 */
#include "tests/support/guarded.h"

#include <sys/mman.h>

#include <algorithm>
#include <stdexcept>

namespace sint8_rgba::test {
namespace {

constexpr std::size_t kPage = 4096;

// Rounds up to a multiple of a page: 1 gives 4096, 4096 stays, and 0 stays 0.
std::size_t wholePages(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }

reference::Image layOut(host::Size size, Rows rows) {
  const std::size_t rowBytes = std::size_t{4} * size.width;
  // The added page stays closed, so each row has a guard next to it. A row of 32 pixels takes 128
  // bytes, and its pitch is 4096 + 4096 = 8192.
  std::size_t rowPitch = wholePages(rowBytes) + kPage;
  if (rows == Rows::packed) rowPitch = rowBytes;
  if (rows == Rows::unaligned) rowPitch = rowBytes + 3;
  std::size_t slicePitch = rowPitch * (size.height + (rows == Rows::packed ? 0 : 1));
  // The assignment goes to whichever pitch the conditional picks: between slices if there are
  // several, else between rows.
  if (rows == Rows::farApart) (size.depth > 1 ? slicePitch : rowPitch) = std::size_t{3} << 30;
  return {{size.width, size.height, size.depth}, rowPitch, slicePitch, nullptr};
}

std::size_t bytesSpanned(const reference::Image& image) {
  // The last row counts with its own bytes only, not its pitch, so that a packed or unaligned
  // image can end right at a guard.
  return std::size_t{4} * image.size[0] + image.rowPitch * (image.size[1] - 1) +
         image.slicePitch * (image.size[2] - 1);
}

// Enough that the rows and slices next to the image are inaccessible too.
std::size_t marginOf(const reference::Image& image) {
  return wholePages(std::max(image.rowPitch, image.slicePitch)) + 2 * kPage;
}

void fillEnds(std::int8_t* bytes, std::size_t count, Random& random) {
  // Works inwards from both ends, at most 65536 bytes from each. With 5 bytes, i runs to 2 and the
  // middle byte is written twice. What is not reached keeps the zeros of a fresh anonymous
  // mapping.
  for (std::size_t i = 0; i < std::min<std::size_t>((count + 1) / 2, 1 << 16); ++i) {
    bytes[i] = static_cast<std::int8_t>(random.bits());
    bytes[count - 1 - i] = static_cast<std::int8_t>(random.bits());
  }
}

}  // namespace

Reservation::Reservation(std::size_t bytes)
    : bytes_(bytes),
      base_(static_cast<std::int8_t*>(
          mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))) {
  if (base_ == MAP_FAILED) throw std::runtime_error("out of address space");
}

Reservation::~Reservation() { munmap(base_, bytes_); }

std::int8_t* Reservation::open(std::size_t offset, std::size_t bytes) {
  // mprotect wants an address at a page boundary, so the start moves down and the length grows by
  // as much: offset 5000 with 100 bytes becomes offset 4096 with 1004.
  if (bytes > 0 && mprotect(base_ + offset - offset % kPage, bytes + offset % kPage,
                            PROT_READ | PROT_WRITE) != 0) {
    throw std::runtime_error("out of memory");
  }
  return base_ + offset;
}

// For 10 floats, the 40 bytes start at 4096 - 40 = 4056 and end where the extra, closed page
// begins. memory_ must stay declared before data_, which is initialized from it.
GuardedFloats::GuardedFloats(std::size_t count)
    : memory_(wholePages(4 * count) + kPage),
      data_(reinterpret_cast<float*>(memory_.open(wholePages(4 * count) - 4 * count, 4 * count))) {}

GuardedImage::GuardedImage(host::Size size, Rows rows, Random& random)
    : model(layOut(size, rows)), rows_(rows), memory_(bytesSpanned(model) + 2 * marginOf(model)) {
  const bool onePiece = rows == Rows::packed || rows == Rows::unaligned;
  const std::size_t pieceBytes = onePiece ? bytesSpanned(model) : std::size_t{4} * size.width;
  // Slack pushes a piece to the end of its last page: 128 bytes start 3968 into it. Without slack,
  // the piece starts right after a closed page instead.
  const std::size_t slack = rows == Rows::startAtGuard ? 0 : wholePages(pieceBytes) - pieceBytes;
  for (int k = 0; k < (onePiece ? 1 : size.depth); ++k) {
    for (int j = 0; j < (onePiece ? 1 : size.height); ++j) {
      const std::size_t offset = j * model.rowPitch + k * model.slicePitch;
      std::int8_t* piece = memory_.open(marginOf(model) + slack + offset, pieceBytes);
      fillEnds(piece, pieceBytes, random);
      if (offset == 0) model.pixels = piece;
    }
  }
  descriptor = host::describe(model.pixels, size, model.rowPitch, model.slicePitch);
  descriptor.maxIndex[3] = -77;
}

std::string GuardedImage::name() const {
  constexpr const char* kRows[] = {"startAtGuard", "endAtGuard", "packed", "unaligned", "farApart"};
  return std::to_string(model.size[0]) + "x" + std::to_string(model.size[1]) + "x" +
         std::to_string(model.size[2]) + " " + kRows[static_cast<int>(rows_)];
}

// A deque, since an image can be neither copied nor moved, and emplace_back on a deque never
// relocates its elements.
std::deque<GuardedImage> guardedImages(std::initializer_list<host::Size> sizes, Random& random) {
  std::deque<GuardedImage> images;
  for (const host::Size size : sizes) {
    for (const Rows rows : {Rows::startAtGuard, Rows::endAtGuard, Rows::unaligned}) {
      images.emplace_back(size, rows, random);
    }
  }
  if (sizeof(void*) == 8) {
    // The last size decides whether the far-apart image has slices, so the list must not be empty.
    const bool deep = std::prev(sizes.end())->depth > 1;
    images.emplace_back(host::Size{13, 6, deep ? 3 : 1}, Rows::farApart, random);
  }
  return images;
}

std::deque<GuardedImage> longestImages(int axes, Random& random) {
  std::deque<GuardedImage> images;
  for (int a = 0; a < axes; ++a) {
    // From 1 << 23 on, neighbouring floats are 1 apart, so half texels there cannot be
    // represented.
    for (const int length : {(1 << 23) + 2, 1 << 24}) {
      const auto along = [&](int axis) { return axis == a ? length : 1; };
      images.emplace_back(host::Size{along(0), along(1), along(2)}, Rows::packed, random);
    }
  }
  return images;
}

}  // namespace sint8_rgba::test
