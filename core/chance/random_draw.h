#pragma once

#include "core/outside/outside_world.h"

#include <cstdint>
#include <random>

// Whole numbers drawn from the program's one source of chance.
namespace chance {

// A whole number 0 ... n - 1 from one draw: the integer part of draw() * n, kept below n even
// where the product of a value just below 1 rounds up to n.
int drawIndex(outside::RandomSource& source, int n);
int indexFor(double drawn, int n);

// The program's sequence: a Mersenne Twister with its default seed, so every run draws the same;
// or, for a worksheet, with the sheet's number as its seed, so every device draws that sheet.
class MersenneSequence final : public outside::RandomSource {
  public:
    MersenneSequence() = default;
    explicit MersenneSequence(std::uint32_t seed) : engine_(seed) {}
    double draw() override;

  private:
    std::mt19937 engine_; // default seed on purpose: runs are repeatable
};

} // namespace chance
