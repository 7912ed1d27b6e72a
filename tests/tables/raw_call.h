// Calls an entry with registers and stack laid out by hand, so that no compiler has a say.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sint8_rgba/tables.h"

namespace sint8_rgba::test {

class RawCall {
 public:
  // `useYmm` loads and saves all 32 bytes of each vector register.
  explicit RawCall(bool useYmm) : state_{.useYmm = useYmm ? 1U : 0U} {}

  // The next integer argument: in a register while one is left, else on the stack.
  RawCall& integer(std::uintptr_t value);
  RawCall& pointer(const void* value) { return integer(reinterpret_cast<std::uintptr_t>(value)); }
  // The next vector register.
  RawCall& inRegister(const void* vector, std::size_t bytes = 16);
  // The next place on the stack that is aligned to 16 bytes.
  RawCall& onStack(const void* vector, std::size_t bytes = 16);

  void operator()(AnyEntry entry);

  [[nodiscard]] const float* vectorResult(int n) const { return state_.vectors[n]; }
  [[nodiscard]] std::uintptr_t integerResult() const { return state_.result; }
  [[nodiscard]] std::uintptr_t bytesPopped() const { return state_.popped; }

 private:
  // The assembly code knows this layout.
  struct State {
    float vectors[6][8]{};
    std::uint8_t stack[128]{};
    std::uintptr_t useYmm = 0;
    std::uintptr_t result = 0;
    std::uintptr_t popped = 0;
    std::uintptr_t integers[6]{};
  } state_;
  std::size_t integers_ = 0;
  std::size_t vectors_ = 0;
  std::size_t stackBytes_ = 0;
};

}  // namespace sint8_rgba::test
