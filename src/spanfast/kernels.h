// The interior of a line with whole steps: no positions, no tests, and the same weights throughout.
#pragma once

#include "format/fetch.h"
#include "format/lerp.h"
#include "wide2d/span.h"

namespace sint8_rgba {
namespace {

struct Interior {
  Samples<float> out;
  Groups groups;
  Address first;        // the first sample's top left texel
  Address stride;       // from one sample to the next
  Address toSecondRow;  // 0 if one row is all there is to read
  float columnPhase;
  float rowPhase;
};

// Blends both rows in one sweep. topAt(address) and bottomAt(address) give their row's values for
// the group that starts there, and are called for one group after another.
template <class RowAt>
void sweep(const Interior& interior, RowAt topAt, RowAt bottomAt) {
  const Address first = interior.first;
  const Address perGroup = 4 * interior.stride;
  const Address toSecondRow = interior.toSecondRow;
  const Group weight = spread(splat(interior.rowPhase));
  if (toSecondRow == 0) {
    storeGroups(interior.out, interior.groups,
                [&](size_t i) { return topAt(first + i * perGroup); });
  } else {
    storeGroups(interior.out, interior.groups, [&](size_t i) {
      const Address at = first + i * perGroup;
      return lerp(topAt(at), bottomAt(at + toSecondRow), weight);
    });
  }
}

template <class RowAt>
void sweep(const Interior& interior, RowAt rowAt) {
  sweep(interior, rowAt, rowAt);
}

// At a step of 1 or -1, the texel ahead of one sample is the texel behind the next.
template <int Step>
auto slidingWindow(Address first, Group weight) {
  constexpr Address kAhead = Step > 0 ? kPixelBytes : 0;
  constexpr Address kBehind = kPixelBytes - kAhead;
  return [weight, before = decodeBiased(splat(load<Pixel>(first + kBehind)))](Address at) mutable {
    const BiasedFloats ahead = decodeBiased(loadRun<Step>(at + kAhead));
    const BiasedFloats behind = decodeBetween(before, ahead, loadRun<Step>(at + kBehind));
    before = ahead;
    return Step > 0 ? lerp(behind, ahead, weight) : lerp(ahead, behind, weight);
  };
}

// For samples one or two texels apart in a row, in either direction.
template <int Step>
void readRun(const Interior& interior) {
  const Group weight = spread(splat(interior.columnPhase));
  if (interior.columnPhase == 0) {
    sweep(interior, [](Address at) { return decodeGroup(loadRun<Step>(at)); });
  } else if constexpr (Step == 1 || Step == -1) {
    sweep(interior, slidingWindow<Step>(interior.first, weight),
          slidingWindow<Step>(interior.first + interior.toSecondRow, weight));
  } else {
    sweep(interior, [&](Address at) { return lerp(loadPairRun<Step>(at), weight); });
  }
}

// For samples any distance apart.
[[gnu::noinline]] void readScattered(const Interior& interior) {
  const Group weight = spread(splat(interior.columnPhase));
  const auto samples = [stride = interior.stride](Address at) {
    return Addresses::all(at).plus(I32x4{0, 1, 2, 3}, stride);
  };
  if (interior.columnPhase == 0) {
    sweep(interior, [&](Address at) { return decodeGroup(gather(samples(at))); });
  } else {
    sweep(interior, [&](Address at) { return lerp(gatherPairs(samples(at)), weight); });
  }
}

[[gnu::noinline]] void readAlongRow(const Interior& interior, int64_t step) {
  switch (step) {
    case 1: return readRun<1>(interior);
    case -1: return readRun<-1>(interior);
    case 2: return readRun<2>(interior);
    case -2: return readRun<-2>(interior);
    default: return readScattered(interior);
  }
}

}  // namespace
}  // namespace sint8_rgba
