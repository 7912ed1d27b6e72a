/*
 * Collects the arguments of a call in a State, then has an assembly routine load them into
 * registers and stack, call the entry and store what comes back. Arguments are appended, so the
 * order in which they are added is the order in which the entry gets them.
 */
#include "tests/tables/raw_call.h"

#include <cstring>

// The offsets in the assembly follow State: six vectors of 32 bytes put the stack at 192, and its
// 128 bytes put useYmm at 320. The words after it follow at multiples of the pointer size.
extern "C" void callWithState(void* state, sint8_rgba::AnyEntry entry);

// The same code serves both builds; BX and its kin are the registers of pointer size.
asm(R"(
  .intel_syntax noprefix
  .macro define_call WORD, AX, BX, CX, SI, DI, BP, SP
  .set STACK, 192
  .set USE_YMM, 320
  .set RESULT, USE_YMM + \WORD
  .set POPPED, USE_YMM + 2 * \WORD
  .set INTEGERS, USE_YMM + 3 * \WORD
  .pushsection .text
callWithState:
  push \BP
  mov \BP, \SP
  push \BX
  push \SI
  push \DI
  .if \WORD == 8
    mov rbx, rdi
    mov rax, rsi
  .else
    mov ebx, [ebp + 8]
    mov eax, [ebp + 12]
  .endif
  and \SP, -32
  sub \SP, 128
  lea \SI, [\BX + STACK]
  mov \DI, \SP
  mov \CX, 128
  rep movsb
  .irp n, 0, 1, 2, 3, 4, 5
    movups xmm\n, [\BX + 32 * \n]
  .endr
  cmp byte ptr [\BX + USE_YMM], 0
  je .Lloaded
  .irp n, 0, 1, 2, 3, 4, 5
    vmovups ymm\n, [\BX + 32 * \n]
  .endr
.Lloaded:
  .if \WORD == 8
    mov rdi, [rbx + INTEGERS]
    mov rsi, [rbx + INTEGERS + 8]
    mov rdx, [rbx + INTEGERS + 16]
    mov rcx, [rbx + INTEGERS + 24]
    mov r8, [rbx + INTEGERS + 32]
    mov r9, [rbx + INTEGERS + 40]
  .endif
  sub [\BX + POPPED], \SP
  call \AX
  add [\BX + POPPED], \SP
  mov [\BX + RESULT], \AX
  .irp n, 0, 1, 2, 3
    movups [\BX + 32 * \n], xmm\n
  .endr
  cmp byte ptr [\BX + USE_YMM], 0
  je .Lsaved
  vmovups [\BX], ymm0
  vmovups [\BX + 32], ymm1
  vzeroupper
.Lsaved:
  lea \SP, [\BP - 3 * \WORD]
  pop \DI
  pop \SI
  pop \BX
  pop \BP
  ret
  .popsection
  .endm
)"
#ifdef __x86_64__
    "define_call 8, rax, rbx, rcx, rsi, rdi, rbp, rsp\n"
#else
    "define_call 4, eax, ebx, ecx, esi, edi, ebp, esp\n"
#endif
    ".att_syntax");

namespace sint8_rgba::test {

RawCall& RawCall::integer(std::uintptr_t value) {
  if (sizeof(void*) == 8 && integers_ < 6) {
    state_.integers[integers_++] = value;
  } else {
    // In a 32-bit build every integer lands here, 4 bytes each.
    std::memcpy(state_.stack + stackBytes_, &value, sizeof value);
    stackBytes_ += sizeof value;
  }
  return *this;
}

RawCall& RawCall::inRegister(const void* vector, std::size_t bytes) {
  std::memcpy(state_.vectors[vectors_++], vector, bytes);
  return *this;
}

RawCall& RawCall::onStack(const void* vector, std::size_t bytes) {
  // Rounds up to a multiple of 16: after 20 bytes the vector goes to 32. The routine copies the
  // block to an aligned address, so this alignment holds in the call.
  stackBytes_ = (stackBytes_ + 15) / 16 * 16;
  std::memcpy(state_.stack + stackBytes_, vector, bytes);
  stackBytes_ += bytes;
  return *this;
}

// The results overwrite the first vectors and the popped bytes add up, so each call needs a fresh
// object.
void RawCall::operator()(AnyEntry entry) { callWithState(&state_, entry); }

}  // namespace sint8_rgba::test
