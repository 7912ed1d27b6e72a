// How a host describes an image to the library.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sint8_rgba {

using F32x4 = float __attribute__((vector_size(16)));
using I32x4 = std::int32_t __attribute__((vector_size(16)));
using U32x4 = std::uint32_t __attribute__((vector_size(16)));

// Both constant blocks must hold the values they are born with here. One pair serves all images.
struct ReadConstants {
  std::uint8_t unused0[48]{};
  F32x4 halfTexel{0.5f, 0.5f, 0.5f, 0.5f};
  std::uint8_t unused1[32]{};
  F32x4 one{1, 1, 1, 1};
  F32x4 rintThreshold{0x1p23f, 0x1p23f, 0x1p23f, 0x1p23f};
  std::uint8_t unused2[64]{};
  I32x4 laneOffsets{0, 1, 2, 3};
  std::uint8_t unused3[48]{};
  F32x4 groupAdvance{4, 4, 4, 4};
};

struct WriteConstants {
  F32x4 singleUpper{127, 127, 127, 127};
  std::uint8_t unused0[160]{};
  I32x4 byteMask{255, 255, 255, 255};
  F32x4 groupLower{-128, -128, -128, -128};
  std::uint8_t unused1[80]{};
  I32x4 absMask{0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF};
  std::uint8_t unused2[80]{};
  F32x4 groupUpper{127, 127, 127, 127};
};

// ImageDescriptor::writeConstants points this many bytes into its block.
inline constexpr std::size_t kWriteConstantsBias = 128;

// Pixel (i, j, k) is the bytes R, G, B, A at pixels + 4 i + j rowPitch + k slicePitch.
// Vector lanes are x, y, and z or the layer. Sizes go up to 2^24, pitches stay below 2^32.
struct ImageDescriptor {
  I32x4 maxIndex;  // size - 1
  F32x4 extent;    // size; not negative in the lanes that have no axis
  std::uint64_t rowPitch;
  std::uint64_t slicePitch;
  void* pixels;
  const ReadConstants* readConstants;
  const std::uint8_t* writeConstants;
};

static_assert(alignof(ImageDescriptor) == 16);
static_assert(offsetof(ImageDescriptor, maxIndex) == 0);
static_assert(offsetof(ImageDescriptor, extent) == 16);
static_assert(offsetof(ImageDescriptor, rowPitch) == 32);
static_assert(offsetof(ImageDescriptor, slicePitch) == 40);
static_assert(offsetof(ImageDescriptor, pixels) == 48);
static_assert(offsetof(ImageDescriptor, readConstants) == (sizeof(void*) == 8 ? 56 : 52));
static_assert(offsetof(ImageDescriptor, writeConstants) == (sizeof(void*) == 8 ? 64 : 56));

static_assert(alignof(ReadConstants) == 16 && sizeof(ReadConstants) == 272);
static_assert(offsetof(ReadConstants, halfTexel) == 48);
static_assert(offsetof(ReadConstants, one) == 96);
static_assert(offsetof(ReadConstants, rintThreshold) == 112);
static_assert(offsetof(ReadConstants, laneOffsets) == 192);
static_assert(offsetof(ReadConstants, groupAdvance) == 256);

static_assert(alignof(WriteConstants) == 16 && sizeof(WriteConstants) == 400);
static_assert(offsetof(WriteConstants, singleUpper) == kWriteConstantsBias - 128);
static_assert(offsetof(WriteConstants, byteMask) == kWriteConstantsBias + 48);
static_assert(offsetof(WriteConstants, groupLower) == kWriteConstantsBias + 64);
static_assert(offsetof(WriteConstants, absMask) == kWriteConstantsBias + 160);
static_assert(offsetof(WriteConstants, groupUpper) == kWriteConstantsBias + 256);

}  // namespace sint8_rgba
