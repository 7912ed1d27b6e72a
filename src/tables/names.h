// How entries get their names. Each is a local function of its own under the name that spells its
// settings, so that a debugger or a profiler can tell it from the others.
#pragma once

#include "format/layout.h"
#include "simd/level.h"
#include "sint8_rgba/tables.h"

// The samplers that an operation can serve. Each list includes the one before it.
#define INTEGER_SAMPLERS(X, ...)                    \
  X(unnormalized, nearest, clamp_none, __VA_ARGS__) \
  X(unnormalized, nearest, clamp, __VA_ARGS__)      \
  X(unnormalized, nearest, clamp_edge, __VA_ARGS__)

#define NEAREST_SAMPLERS(X, ...)                    \
  INTEGER_SAMPLERS(X, __VA_ARGS__)                  \
  X(normalized, nearest, clamp_none, __VA_ARGS__)   \
  X(normalized, nearest, clamp, __VA_ARGS__)        \
  X(normalized, nearest, clamp_edge, __VA_ARGS__)   \
  X(normalized, nearest, clamp_repeat, __VA_ARGS__) \
  X(normalized, nearest, clamp_mirrored_repeat, __VA_ARGS__)

#define ALL_SAMPLERS(X, ...)                       \
  NEAREST_SAMPLERS(X, __VA_ARGS__)                 \
  LINEAR_BORDER_SAMPLERS(X, __VA_ARGS__)           \
  X(unnormalized, linear, clamp_none, __VA_ARGS__) \
  X(unnormalized, linear, clamp_edge, __VA_ARGS__) \
  X(normalized, linear, clamp_none, __VA_ARGS__)   \
  X(normalized, linear, clamp_edge, __VA_ARGS__)   \
  X(normalized, linear, clamp_repeat, __VA_ARGS__) \
  X(normalized, linear, clamp_mirrored_repeat, __VA_ARGS__)

// The only ones for which 1D images have entries of their own.
#define LINEAR_BORDER_SAMPLERS(X, ...)        \
  X(unnormalized, linear, clamp, __VA_ARGS__) \
  X(normalized, linear, clamp, __VA_ARGS__)

#define QUOTE(words) #words
#define QUOTE_EXPANDED(words) QUOTE(words)

#if UNIT_IS_TRANSPOSED
#define TABLE_SYMBOL "__FunctionTableTransposed_" QUOTE_EXPANDED(LEVEL_NAME)
#define UNIT_SUFFIX "_transposed_sint8_rgba_" QUOTE_EXPANDED(LEVEL_NAME)
#else
#define TABLE_SYMBOL "__FunctionTable_" QUOTE_EXPANDED(LEVEL_NAME)
#define UNIT_SUFFIX "_sint8_rgba_" QUOTE_EXPANDED(LEVEL_NAME)
#endif

// Opens the definition of the entry `name`, whose symbol is __<name><layout>_sint8_rgba_<level>.
#define ENTRY(Result, name, parameters)                     \
  Result name parameters asm("__" QUOTE(name) UNIT_SUFFIX); \
  Result name parameters

// Defines an entry for each of SAMPLERS, all with one body that sees its sampler as S, and lists
// them in an array called `family`. SPELL makes an entry's name.
#define FAMILY(family, SAMPLERS, SPELL, Result, parameters, ...)         \
  SAMPLERS(FAMILY_ENTRY, family, SPELL, Result, parameters, __VA_ARGS__) \
  constexpr Member<Result parameters> family[] = {SAMPLERS(FAMILY_MEMBER, family, SPELL)}

#define FAMILY_ENTRY(coords, filter, mode, family, SPELL, Result, parameters, ...)   \
  ENTRY(Result, SPELL(family, coords, filter, mode), parameters) {                   \
    constexpr SamplerIndex S{Coords::coords, FilterMode::filter, AddressMode::mode}; \
    __VA_ARGS__;                                                                     \
  }

#define FAMILY_MEMBER(coords, filter, mode, family, SPELL) \
  {{Coords::coords, FilterMode::filter, AddressMode::mode}, SPELL(family, coords, filter, mode)},

#define FULL_NAME(family, coords, filter, mode) family##_##coords##_##filter##_##mode
#define SHORT_NAME(family, coords, filter, mode) family##_##mode

namespace sint8_rgba {
namespace {

template <class Entry>
struct Member {
  SamplerIndex sampler;
  Entry* entry;
};

}  // namespace
}  // namespace sint8_rgba
