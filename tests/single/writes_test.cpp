/*
 * Stores random channels at random places and compares all pixels of the image with a prediction.
 * Writes::check makes the prediction with reference::encode and hands the channels to a callable,
 * which packs them into the vectors or planes that its entry takes. An image keeps what earlier
 * rounds wrote, so each round predicts from the contents as they stand.
 */
#include <bit>
#include <cstring>

#include "tests/support/unit.h"

namespace sint8_rgba::test {
namespace {

using reference::Index;

// Rows are copied without any padding between them, so pixel (i, j, k) starts at 4 * ((k * height
// + j) * width + i) whatever the pitches.
std::vector<std::int8_t> contentsOf(const reference::Image& image) {
  std::vector<std::int8_t> bytes;
  for (int k = 0; k < image.size[2]; ++k) {
    for (int j = 0; j < image.size[1]; ++j) {
      const std::int8_t* row = image.address({0, j, k});
      bytes.insert(bytes.end(), row, row + 4 * image.size[0]);
    }
  }
  return bytes;
}

class Writes : public UnitTest {
 protected:
  // Has write(image, at, channels) store `count` pixels, again and again, and checks that these
  // pixels change as they should and no others do. The channels come pixel after pixel.
  template <class Channel, class Write>
  void check(int axes, int count, Write write) {
    for (const GuardedImage& image : guardedImages({{21, 2, 2}}, random)) {
      const Index size = image.model.size;
      if (count > size[0]) continue;
      for (int i = 0; i < 60; ++i) {
        // Both ends of the row are picked on purpose. The fourth lane, and z in a 2D write, must
        // have no effect.
        const I32x4 at{random.pick({0, size[0] - count, random.between(0, size[0] - count)}),
                       random.between(0, size[1] - 1), random.between(0, size[2] - 1), -9};
        const int row = at[1] + (axes == 3 ? at[2] * size[1] : 0);
        std::vector<std::int8_t> expected = contentsOf(image.model);
        std::vector<Channel> channels(4 * count);
        for (int c = 0; c < 4 * count; ++c) {
          channels[c] = randomChannel<Channel>();
          // With 21 columns and 2 rows per slice, a 3D write at (5, 1, 1) has row 3, and its first
          // channel is byte 4 * (3 * 21 + 5) = 272.
          expected[4 * (row * size[0] + at[0]) + c] = reference::encode(channels[c]);
        }
        write(image.descriptor, at, channels.data());
        ASSERT_EQ(contentsOf(image.model), expected) << count << " pixels into " << image.name();
      }
    }
  }

  template <class Vector>
  void checkSingle(int axes, Slot<Layout::transposed, Write<Vector>> slot) {
    using Channel = std::decay_t<decltype(Vector{}[0])>;
    check<Channel>(axes, 1, [&](const ImageDescriptor& image, I32x4 at, const Channel* c) {
      table[slot](&image, Vector{c[0], c[1], c[2], c[3]}, at);
    });
  }

 private:
  template <class Channel>
  Channel randomChannel() {
    if constexpr (std::is_same_v<Channel, float>) {
      return random.channel();
    } else {
      // Half the integers lie around the limits -128 and 127, the rest are any bits. As unsigned,
      // a negative draw becomes a huge value and must saturate to 127.
      return static_cast<Channel>(random.oneIn(2) ? random.between(-130, 260) : random.bits());
    }
  }
};

FOR_ALL_UNITS(Writes);

TEST_P(Writes, OfFourPixels) {
  Write4* write =
      isTransposed() ? table[transposed::write4_2d_fi] : plainTable[plain::write4_2d_fi];
  check<float>(2, 4, [&](const ImageDescriptor& image, I32x4 at, const float* channels) {
    F32x4 v[4];
    for (int i = 0; i < 16; ++i) {
      // The result of place is a position among 16 floats: divided by 4 it names the vector, and
      // the remainder names the lane.
      v[place(i / 4, i % 4, 4) / 4][place(i / 4, i % 4, 4) % 4] = channels[i];
    }
    write(&image, v[0], v[1], v[2], v[3], at);
  });
}

TEST_P(Writes, OfEightPixels) {
  check<float>(2, 8, [&](const ImageDescriptor& image, I32x4 at, const float* channels) {
    float vectors[32];
    for (int pixel = 0; pixel < 8; ++pixel) {
      // A plain vector holds pixel k and pixel k + 4.
      const int item = isTransposed() ? pixel : pixel % 4 * 2 + pixel / 4;
      for (int c = 0; c < 4; ++c) vectors[place(item, c, 8)] = channels[4 * pixel + c];
    }
    wideCalls().write8(slots(), image, at, 8, vectors);
  });
}

TEST_P(Writes, OfSpans) {
  // The counts cover an empty span, spans with and without a partial last group, and 21, a full
  // row.
  for (const int count : {0, 1, 3, 4, 5, 7, 8, 14, 21}) {
    // Each source ends as near to a guard as its alignment allows.
    const std::size_t floats = isTransposed() ? (count + 3) / 4 * 4 : 4 * count;
    const GuardedFloats planes[] = {GuardedFloats(floats), GuardedFloats(floats),
                                    GuardedFloats(floats), GuardedFloats(floats)};
    check<float>(2, count, [&](const ImageDescriptor& image, I32x4 at, const float* channels) {
      if (isTransposed()) {
        for (int i = 0; i < 4 * count; ++i) planes[i % 4].data()[i / 4] = channels[i];
        EXPECT_EQ(1, table[transposed::write_array_2d_fi](&image, at[0], at[1], count,
                                                          planes[0].data(), planes[1].data(),
                                                          planes[2].data(), planes[3].data()));
      } else {
        std::copy_n(channels, floats, planes[0].data());
        EXPECT_EQ(
            1, plainTable[plain::write_array_2d_fi](&image, at[0], at[1], count, planes[0].data()));
      }
    });
  }
}

using SingleWrites = Writes;
// The alias gives the same fixture a second suite name, so these tests can have parameters of
// their own: the transposed layout alone.
FOR_LAYOUTS(SingleWrites, Layout::transposed);

TEST_P(SingleWrites, OfEachType) {
  checkSingle(2, transposed::write_2d_fi);
  checkSingle(2, transposed::write_2d_ii);
  checkSingle(2, transposed::write_2d_ui);
  checkSingle(3, transposed::write_3d_fi);
  checkSingle(3, transposed::write_3d_ii);
  checkSingle(3, transposed::write_3d_ui);
}

TEST_P(SingleWrites, ConvertAPixelFromAnyAlignment) {
  const std::int32_t colour[] = {300, -300, 0, -1};
  // Byte 1 of a 16-byte aligned buffer is certain to be misaligned for an integer, and memcpy
  // fills it without a misaligned store. The 9s around the output show any byte written beyond the
  // four.
  alignas(16) char source[17];
  std::memcpy(source + 1, colour, sizeof colour);
  std::int8_t bytes[] = {9, 9, 9, 9, 9, 9};
  table[transposed::convert_pixel](reinterpret_cast<const std::int32_t*>(source + 1), bytes + 1);
  EXPECT_EQ(std::to_array(bytes), (std::array<std::int8_t, 6>{9, 127, -128, 0, -1, 9}));
}

TEST_P(SingleWrites, TheEightWideSpanWriteOnlyReturnsOne) {
  EXPECT_EQ(table[transposed::write8_array_2d_fi](), 1);
}

}  // namespace
}  // namespace sint8_rgba::test
