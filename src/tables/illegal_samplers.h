// The entries for samplers that an operation cannot serve. Each only traps; its name, which a
// debugger shows, is the rule that the sampler broke.
#pragma once

#include <type_traits>

#include "format/index_rules.h"
#include "sint8_rgba/tables.h"

// Decides at compile time which sampler codes of a table block get a trap instead of a read.
// brokenRule applies the rules common to all reads, then those for the entry's colour and
// coordinate types, and returns the trap named after the first broken rule. FunctionTable::set
// stores these traps and then puts the family's entries in the slots that are left. As the first
// match wins, the order of the tests decides which name a debugger shows.
#define ILLEGAL_SAMPLER(rule)                        \
  void rule() asm("__illegal_sampler_mode__" #rule); \
  void rule() { __builtin_trap(); }

namespace sint8_rgba {
namespace {

ILLEGAL_SAMPLER(linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0)
ILLEGAL_SAMPLER(anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0)
ILLEGAL_SAMPLER(unknown_mip_mode)
ILLEGAL_SAMPLER(anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0)
ILLEGAL_SAMPLER(unknown_filter_mode)
ILLEGAL_SAMPLER(unknown_address_mode)
ILLEGAL_SAMPLER(clamp_repeat_must_use_normalized_coords)
ILLEGAL_SAMPLER(clamp_mirrored_repeat_must_use_normalized_coords)
ILLEGAL_SAMPLER(integer_coords_may_not_use_clamp_repeat)
ILLEGAL_SAMPLER(integer_coords_may_not_use_clamp_mirrored_repeat)
ILLEGAL_SAMPLER(integer_coords_may_not_use_normalized_coords)
ILLEGAL_SAMPLER(integer_coords_must_use_nearest_filter_mode)
ILLEGAL_SAMPLER(read_imagei_and_read_imageu_must_use_nearest_filter_mode)

// Each function below returns the first of its rules that the sampler breaks, or null.

constexpr AnyEntry ruleOfAllReads(SamplerIndex sampler) {
  switch (sampler.mipMode) {
    case MipMode::none: break;
    case MipMode::linear: return linear_mip_filtering_is_not_a_feature_of_OpenCL_1_0;
    case MipMode::anisotropic: return anisotropic_mip_filtering_is_not_a_feature_of_OpenCL_1_0;
    default: return unknown_mip_mode;
  }
  if (sampler.filterMode == FilterMode::anisotropic) {
    return anisotropic_filtering_is_not_a_feature_of_OpenCL_1_0;
  }
  // Relies on anisotropic being the highest known filter mode, just as the next line relies on
  // clamp_mirrored_repeat being the highest known address mode.
  if (sampler.filterMode > FilterMode::anisotropic) return unknown_filter_mode;
  return sampler.addressMode > clamp_mirrored_repeat ? unknown_address_mode : nullptr;
}

constexpr AnyEntry ruleOfFloatCoordinates(SamplerIndex sampler) {
  if (sampler.normalizedCoords == Coords::normalized) return nullptr;
  if (sampler.addressMode == clamp_repeat) return clamp_repeat_must_use_normalized_coords;
  if (sampler.addressMode != clamp_mirrored_repeat) return nullptr;
  return clamp_mirrored_repeat_must_use_normalized_coords;
}

// The address mode is tested before the coordinates and the filter, so a normalized linear sampler
// with clamp_repeat is reported for clamp_repeat, though it breaks three rules.
constexpr AnyEntry ruleOfIntegerCoordinates(SamplerIndex sampler) {
  if (sampler.addressMode == clamp_repeat) return integer_coords_may_not_use_clamp_repeat;
  if (sampler.addressMode == clamp_mirrored_repeat) {
    return integer_coords_may_not_use_clamp_mirrored_repeat;
  }
  if (sampler.normalizedCoords == Coords::normalized) {
    return integer_coords_may_not_use_normalized_coords;
  }
  if (sampler.filterMode == FilterMode::nearest) return nullptr;
  return integer_coords_must_use_nearest_filter_mode;
}

// The filter outranks the address mode: an unnormalized linear sampler with clamp_mirrored_repeat
// gets the filter's trap. The table's two exceptions for that sampler overwrite this result.
constexpr AnyEntry ruleOfIntegerColours(SamplerIndex sampler) {
  if (sampler.filterMode == FilterMode::nearest) return ruleOfFloatCoordinates(sampler);
  return read_imagei_and_read_imageu_must_use_nearest_filter_mode;
}

template <class T, class... Types>
constexpr bool kIsOneOf = (std::is_same_v<T, Types> || ...);

// The trap for a sampler in a block of entries of this type, or null if the block serves it.
template <class Entry>
constexpr AnyEntry brokenRule(SamplerIndex sampler) {
  if (const AnyEntry rule = ruleOfAllReads(sampler)) return rule;
  if (kIsOneOf<Entry, Read<F32x4, I32x4>, Read<I32x4, I32x4>, Read<U32x4, I32x4>>) {
    return ruleOfIntegerCoordinates(sampler);
  }
  if (kIsOneOf<Entry, Read<I32x4, F32x4>, Read<U32x4, F32x4>>) return ruleOfIntegerColours(sampler);
  // What remains has float colours and float coordinates, wide and span reads included. Six
  // unnormalized and ten normalized samplers pass, the sixteen of ALL_SAMPLERS. The rules and the
  // lists must agree, as a sampler that passes without having an entry leaves its slot null.
  return ruleOfFloatCoordinates(sampler);
}

}  // namespace
}  // namespace sint8_rgba
