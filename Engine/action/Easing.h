// An easing maps the share of the time that has passed to the share of the way that is done.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

using Easing = std::function<float(float)>;

namespace ease {

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float backIn(float t);
float backOut(float t);
float bounceOut(float t);
float elasticOut(float t);
float exponentialOut(float t);

// t to the power of `rate`, and of its reciprocal.
Easing in(float rate);
Easing out(float rate);

// For content files: one of the plain functions above by its name or by the short one in Content/README.md, or
// "step", which holds until the end. Null for any other name.
using Function = float (*)(float);
Function named(std::string_view name);

}  // namespace ease
}  // namespace engine
