/*
 * Curves that start at 0 and arrive at 1, though some leave that range on the way. Several of the
 * "out" curves are their "in" partner turned round, 1 - in(1 - t), so a change to quadIn or backIn
 * changes both. named() picks from the plain functions, while in() and out() build closures that
 * carry a rate and so cannot be in its table.
 */
#include "Engine/action/Easing.h"

#include <cmath>
#include <utility>

#include "Engine/core/Geometry.h"

namespace engine::ease {

float linear(float t) { return t; }
float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return (1 - std::cos(t * kPi)) / 2; }
float quadIn(float t) { return t * t; }
float quadOut(float t) { return 1 - quadIn(1 - t); }

float backIn(float t) {
    constexpr float kOvershoot = 1.7f;
    // Dips below 0 before it rises: t = 0.5 gives 0.25 * (0.5 - 0.85), about -0.09.
    return t * t * (t + kOvershoot * (t - 1));
}

float backOut(float t) { return 1 - backIn(1 - t); }

float bounceOut(float t) {
    constexpr float kHalfTurns = 3.5f;
    // The cosine is zero where t * t is 1/7, 3/7, 5/7 and 1, and there the curve touches 1. The
    // other two factors make each rebound smaller than the one before.
    return 1 - std::abs(std::cos(t * t * kHalfTurns * kPi)) * (1 - quadOut(t * t)) * (1 - t * t);
}

float elasticOut(float t) {
    constexpr float kSwings = 3;
    return 1 - (1 - exponentialOut(t)) * std::cos(t * kSwings * 2 * kPi);
}

float exponentialOut(float t) {
    constexpr float kHalvings = 10;
    // Dividing by the value at t = 1 makes the curve end on 1 and not 1/1024 short of it.
    return (1 - std::exp2(-kHalvings * t)) / (1 - std::exp2(-kHalvings));
}

Easing in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

// Not the mirror of in(): out(2) is a square root and takes 0.25 to 0.5, where quadOut gives
// 0.4375.
Easing out(float rate) { return in(1 / rate); }

Function named(std::string_view name) {
    constexpr Function hold = [](float t) { return t < 1 ? 0.f : 1.f; };
    static constexpr std::pair<std::string_view, Function> kEasings[] = {
        {"linear", linear},         {"step", hold},
        {"sineIn", sineIn},         {"sineOut", sineOut},
        {"sineInOut", sineInOut},   {"quadIn", quadIn},
        {"quadOut", quadOut},       {"backIn", backIn},
        {"backOut", backOut},       {"bounceOut", bounceOut},
        {"elasticOut", elasticOut}, {"exponentialOut", exponentialOut},
        {"smooth", sineInOut},      {"in", quadIn},
        {"out", quadOut},           {"back", backOut},
        {"windup", backIn},         {"bounce", bounceOut},
        {"elastic", elasticOut},    {"hold", hold},
    };
    for (const auto& [known, function] : kEasings)
        if (known == name) return function;
    return nullptr;
}

}  // namespace engine::ease
