#pragma once

#include "core/chance/random_draw.h"

#include <deque>
#include <gtest/gtest.h>
#include <initializer_list>

// A random source that hands out the draws a test scripts, and counts them.
class ScriptedDraws final : public outside::RandomSource {
  public:
    ScriptedDraws() = default;
    ScriptedDraws(std::initializer_list<double> draws) : pending_(draws) {}

    // Scripts the draw that gives index i of n (0 ... n - 1).
    void addIndex(int i, int n) { pending_.push_back((i + 0.5) / n); }
    void add(double draw) { pending_.push_back(draw); }

    double draw() override {
        ++taken_;
        if (pending_.empty()) {
            ADD_FAILURE() << "more draws taken than scripted";
            return 0.0;
        }
        const double next = pending_.front();
        pending_.pop_front();
        return next;
    }

    int taken() const { return taken_; }
    std::size_t left() const { return pending_.size(); }

  private:
    std::deque<double> pending_;
    int taken_ = 0;
};
