#pragma once

#include <bit>
#include <cstdint>

#include "display/colour.h"
#include "display/geometry.h"

namespace ladle {

/// Folds values into one number by which looks and rasters are told apart.
struct Hash {
  Hash& operator<<(std::uint64_t part) {
    value = (std::rotl(value, 29) ^ part) * 0x9e3779b97f4a7c15;
    value ^= value >> 32;
    return *this;
  }
  Hash& operator<<(double part) { return *this << std::bit_cast<std::uint64_t>(part); }
  Hash& operator<<(const Matrix& m) { return *this << m.a << m.b << m.c << m.d << m.tx << m.ty; }
  Hash& operator<<(const ColourTransform& colour) {
    for (std::size_t i = 0; i < colour.offset.size(); ++i) *this << colour.multiplier[i] << colour.offset[i];
    return *this;
  }

  std::uint64_t value = 1;
};

}  // namespace ladle
