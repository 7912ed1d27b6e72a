// The calling convention, register by register. All tests use one row of eight pixels whose bytes
// count from 1 to 32.
#include <numeric>

#include "tests/support/unit.h"
#include "tests/tables/raw_call.h"

namespace sint8_rgba::test {
namespace {

constexpr bool k64Bit = sizeof(void*) == 8;
// Column 0 of row 1. Row 0 stays zero, so fillRow() and the checks concern row 1 alone.
constexpr I32x4 kSecondRow{0, 1};

class Registers : public UnitTest {
 protected:
  static bool isAvx() { return GetParam().level == Level::AVX10; }

  static AnyEntry entry(unsigned plainSlot, unsigned transposedSlot) {
    return slots()[isTransposed() ? transposedSlot : plainSlot];
  }

  // The floats of the first `width` pixels in the unit's layout.
  static std::vector<float> counting(std::size_t width) {
    std::vector<float> floats(4 * width);
    for (std::size_t i = 0; i < floats.size(); ++i) {
      // Float i is channel i % 4 of pixel i / 4: i = 9 stores 10 as channel 1 of pixel 2, and
      // place() decides where that lies.
      floats[place(i / 4, i % 4, width)] = static_cast<float>(i + 1);
    }
    return floats;
  }

  void fillRow() { std::iota(pixels[1], pixels[1] + 32, 1); }

  // Bytes past the given count must still be zero, so a write that runs too far fails as well.
  // Call it after the entry has run.
  void expectRowWritten(int bytes) {
    for (int i = 0; i < 32; ++i) EXPECT_EQ(pixels[1][i], i < bytes ? i + 1 : 0) << "byte " << i;
    EXPECT_EQ(call.bytesPopped(), 0U);
  }

  std::int8_t pixels[2][32]{};
  const ImageDescriptor image = host::describe(pixels, {8, 2});
  RawCall call{isAvx()};
};

FOR_ALL_UNITS(Registers);

TEST_P(Registers, OfTheFourWideWrite) {
  const std::vector<float> values = counting(4);
  call.pointer(&image);
  for (int v = 0; v < 16; v += 4) call.inRegister(&values[v]);
  // On 32 bits the four colour vectors take the registers, and the coordinate, a fifth vector,
  // goes on the stack.
  k64Bit ? call.inRegister(&kSecondRow) : call.onStack(&kSecondRow);
  call(entry(512, 2561));
  expectRowWritten(16);
}

TEST_P(Registers, OfTheEightWideWrite) {
  std::vector<float> values = counting(8);
  if (!isTransposed()) {
    // In the plain layout vector v joins pixels v and v + 4. Index 12 takes element 1 * 4 + 1 * 16
    // + 0 = 20, so vector 1 holds elements 4 to 7 and then 20 to 23.
    for (int i = 0; i < 32; ++i) values[i] = counting(8)[i / 8 * 4 + i % 8 / 4 * 16 + i % 4];
  }
  // The same 128 bytes travel in three ways: in four 32-byte registers with AVX, on the stack for
  // 64 bits without it, and for 32 bits half in registers and half on the stack.
  if (isAvx()) {
    for (int v = 0; v < 32; v += 8) call.inRegister(&values[v], 32);
  } else if (k64Bit) {
    call.onStack(values.data(), 128);
  } else {
    for (int half = 0; half < 16; half += 4) call.inRegister(&values[half]);
    call.onStack(&values[16], 64);
  }
  call.pointer(&image);
  k64Bit ? call.inRegister(&kSecondRow) : call.onStack(&kSecondRow);
  call(entry(1026, 6153));
  expectRowWritten(32);
}

TEST_P(Registers, OfTheSpanWrite) {
  const std::vector<float> values = counting(8);
  alignas(16) float source[32];
  std::copy(values.begin(), values.end(), source);
  // Column 0, row 1 and a count of 7, one pixel less than the source holds, so bytes 28 to 31 must
  // stay zero.
  call.pointer(&image).integer(0).integer(1).integer(7).pointer(source);
  if (isTransposed()) call.pointer(source + 8).pointer(source + 16).pointer(source + 24);
  call(entry(769, 2819));
  expectRowWritten(28);
  EXPECT_EQ(static_cast<int>(call.integerResult()), 1);
}

// These are texel centres, where bilinear weights are 1 and 0, so the linear sampler 17 returns
// the stored values unblended.
constexpr float kColumns[] = {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f};
constexpr float kRows[] = {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f};
constexpr float kSlices[] = {0.5f, 0.5f, 0.5f, 0.5f};

TEST_P(Registers, OfTheFourWideReads) {
  fillRow();
  for (const AnyEntry read : {entry(0 + 17, 768 + 17), entry(256 + 17, 1536 + 17)}) {
    call = RawCall(isAvx());
    call.pointer(&image).inRegister(kColumns).inRegister(kRows).inRegister(kSlices)(read);
    // With AVX the 16 floats come back in two vectors of eight, otherwise in four of four: float 9
    // is lane 1 of vector 1 or lane 1 of vector 2.
    const int width = isAvx() ? 8 : 4;
    std::vector<float> result(16);
    for (int i = 0; i < 16; ++i) result[i] = call.vectorResult(i / width)[i % width];
    EXPECT_EQ(result, counting(4));
    EXPECT_EQ(call.bytesPopped(), 0U);
  }
}

TEST_P(Registers, OfTheEightWideRead) {
  fillRow();
  alignas(32) float room[36]{};
  float* block = isAvx() ? room : room + 4;
  call.pointer(block).pointer(&image);
  for (const float* lanes : {kColumns, kRows}) {
    if (isAvx()) {
      call.inRegister(lanes, 32);
    } else if (k64Bit) {
      call.onStack(lanes, 32);
    } else {
      call.inRegister(lanes).inRegister(lanes + 4);
    }
  }
  call(entry(770 + 17, 5897 + 17));
  EXPECT_EQ(std::vector(block, block + 32), counting(8));
  EXPECT_EQ(call.integerResult(), reinterpret_cast<std::uintptr_t>(block));
  // The block's address is a hidden first argument and also the result; on 32 bits the callee pops
  // its four bytes.
  EXPECT_EQ(call.bytesPopped(), k64Bit ? 0U : 4U);
}

TEST_P(Registers, OfTheSpanRead) {
  fillRow();
  alignas(16) float out[32]{};
  // Sample 0 lies at 3.5 + 1 * -3 = 0.5, the centre of column 0. Read as 64 bits, the index would
  // be 4294967293 instead.
  const F32x4 origin{3.5f, 1.5f};
  const F32x4 step{1, 0};
  // The upper half of firstIndex's register is not part of the argument.
  call.pointer(&image).integer(std::uint32_t{0} - 3).integer(8).pointer(out);
  if (isTransposed()) call.pointer(out + 8).pointer(out + 16).pointer(out + 24);
  call.inRegister(&origin).inRegister (&step)(entry(513 + 17, 2563 + 17));
  EXPECT_EQ(std::vector(out, out + 32), counting(8));
  EXPECT_EQ(static_cast<int>(call.integerResult()), 0);
  EXPECT_EQ(call.bytesPopped(), 0U);
}

using SinglePixelRegisters = Registers;
// Single-pixel slots exist in the transposed table alone, so these tests index slots() directly
// instead of calling entry().
FOR_LAYOUTS(SinglePixelRegisters, Layout::transposed);

TEST_P(SinglePixelRegisters, OfTheWrite) {
  const F32x4 colour{1, 2, 3, 4};
  call.pointer(&image).inRegister(&colour).inRegister (&kSecondRow)(slots()[2560]);
  expectRowWritten(4);
}

TEST_P(SinglePixelRegisters, OfTheRead) {
  fillRow();
  // x = 2 is midway between the centres of pixels 1 and 2, so bytes 5 to 8 and 9 to 12 average to
  // 7, 8, 9 and 10.
  const F32x4 at{2, 1.5f};
  call.pointer(&image).inRegister (&at)(slots()[512 + 18]);
  EXPECT_EQ(std::vector(call.vectorResult(0), call.vectorResult(0) + 4),
            (std::vector<float>{7, 8, 9, 10}));
  EXPECT_EQ(call.bytesPopped(), 0U);
}

}  // namespace
}  // namespace sint8_rgba::test
