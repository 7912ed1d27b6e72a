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

// Blends both rows in one sweep. rowAt(address) gives one row's values for the group there.
template <class RowAt>
void sweep(const Interior& interior, RowAt rowAt) {
  const Address perGroup = 4 * interior.stride;
  const Address toSecondRow = interior.toSecondRow;
  const Group weight = spread(splat(interior.rowPhase));
  Address at = interior.first - perGroup;
  if (toSecondRow == 0) {
    storeGroups(interior.out, interior.groups, [&](size_t) { return rowAt(at += perGroup); });
  } else {
    storeGroups(interior.out, interior.groups, [&](size_t) {
      at += perGroup;
      return lerp(rowAt(at), rowAt(at + toSecondRow), weight);
    });
  }
}

// For samples a step of 1 or 2 apart in one row, either way.
template <int Step>
void readRun(const Interior& interior) {
  const Group weight = spread(splat(interior.columnPhase));
  if (interior.columnPhase == 0) {
    sweep(interior, [](Address at) { return decodeGroup(loadRun<Step>(at)); });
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
