/*
 * Draws from one shared generator, so a replay needs the same calls in the same order.
 */
#include "Engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void Random::seed(unsigned value) { generator().seed(value); }

int Random::between(int low, int high) {
    // The distribution needs its lower bound first: between(6, 1) draws from 1 to 6.
    return std::uniform_int_distribution<int>(std::min(low, high), std::max(low, high))(generator());
}

float Random::real(float low, float high) {
    return low + (high - low) * std::generate_canonical<float, 24>(generator());
}

}  // namespace engine
