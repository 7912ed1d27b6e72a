// The instruction-set level of this unit, told from the compiler's flags.
#pragma once

#include "sint8_rgba/entries.h"

#if defined(__AVX2__) || defined(__FMA__) || defined(__FAST_MATH__)
#error "these flags would change the results or the instructions that a level may use"
#elif defined(__AVX__)
#define LEVEL_NAME AVX10
#elif defined(__SSE4_1__) && !defined(__SSE4_2__)
#define LEVEL_NAME SSE41
#elif defined(__SSE3__) && !defined(__SSSE3__)
#define LEVEL_NAME SSE3
#else
#error "the compiler's flags match none of the three levels"
#endif

namespace sint8_rgba {
namespace {

constexpr Level kLevel = Level::LEVEL_NAME;

}  // namespace
}  // namespace sint8_rgba
