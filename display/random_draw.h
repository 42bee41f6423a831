#pragma once

#include <cstdint>
#include <random>

// The program's one source of chance, handed to everyone who draws.
namespace display {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // The next value of the sequence, uniform in [0, 1).
    virtual double draw() = 0;
};

// A whole number 0 ... n - 1 from one draw: the integer part of draw() * n, kept below n even
// where the product of a value just below 1 rounds up to n.
int drawIndex(RandomSource& source, int n);
int indexFor(double drawn, int n);

// The program's sequence: a Mersenne Twister with its default seed, so every run draws the same.
class MersenneSequence final : public RandomSource {
  public:
    double draw() override;

  private:
    std::mt19937 engine_; // default seed on purpose: runs are repeatable
};

} // namespace display
