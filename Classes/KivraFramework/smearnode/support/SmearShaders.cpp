/*
 * Holds the GLSL that draws one brush stamp. The shared part finds the spot in another picture,
 * drops pixels the brush does not cover, and picks the target's picture or a flat colour; each
 * program adds its own test of where paint may land. With a corner of (50, 20) and a 20 by 20
 * brush, the brush's middle is pixel (60, 30), or (0.3, 0.3) in a 200 by 100 target. The uniform
 * names must match the strings that the nodes bind.
 */
#include "Classes/KivraFramework/smearnode/support/SmearShaders.h"

// A macro, so that the sources stay constant texts.
#define SMEAR_COMMON                                                                       \
    "#ifdef GL_ES\n"                                                                       \
    "precision highp float;\n"                                                             \
    "#endif\n"                                                                             \
    "varying vec4 v_fragmentColor;\n"                                                      \
    "varying vec2 v_texCoord;\n"                                                           \
    "uniform sampler2D s_texture_paint, s_texture_target;\n"                               \
    "uniform float f_alpha_value_paint, f_alpha_value_target, f_solid_rate;\n"             \
    "uniform vec2 v_texCoord_target, v_texSize_paint, v_texSize_target;\n"                 \
    "uniform int b_solid_enable, b_paint_anti_aliasing, b_color_enable;\n"                 \
    "uniform vec4 v_color_target;\n"                                                       \
    "vec2 spot(vec2 corner, vec2 size) {\n"                                                \
    "    return (corner + v_texCoord * v_texSize_paint) / size;\n"                         \
    "}\n"                                                                                  \
    "float brushStrength() {\n"                                                            \
    "    float alpha = texture2D(s_texture_paint, v_texCoord).a;\n"                        \
    "    if (alpha <= f_alpha_value_paint) discard;\n"                                     \
    "    return b_paint_anti_aliasing == 1 ? alpha : 1.0;\n"                               \
    "}\n"                                                                                  \
    "vec4 targetColor() {\n"                                                               \
    "    vec2 at = clamp(spot(v_texCoord_target, v_texSize_target), 0.0, 1.0);\n"          \
    "    return b_color_enable == 0 ? texture2D(s_texture_target, at) : v_color_target;\n" \
    "}\n"                                                                                  \
    "vec4 paintOrErase() {\n"                                                              \
    "    vec4 color = targetColor();\n"                                                    \
    "    if (b_color_enable == 0 && color.a < f_alpha_value_target) discard;\n"            \
    "    color *= v_fragmentColor * brushStrength();\n"                                    \
    "    return b_solid_enable != 0 ? color : vec4(0.0, 0.0, 0.0, f_solid_rate);\n"        \
    "}\n"

// With the solid flag on, this writes the target's colour times the brush's strength; otherwise
// black with the solid rate as alpha, which works only with the erasing blend. The discards come
// first in both modes, so the brush's shape and the target's threshold limit erasing too.
const char* const smearPositonTextureColor_frag = SMEAR_COMMON R"(
void main() {
    gl_FragColor = paintOrErase();
})";

// A pixel is dropped when the inverted flag equals its covered state: uncovered and not inverted,
// or covered and inverted. Alpha exactly at the threshold counts as uncovered.
const char* const SmearClippingPositonTextureColor_frag = SMEAR_COMMON R"(
uniform sampler2D s_texture_stencil;
uniform vec2 v_texCoord_stencil, v_texSize_stencil;
uniform float f_alpha_threshold;
uniform int b_stencil_inverted;

void main() {
    bool covered = texture2D(s_texture_stencil, spot(v_texCoord_stencil, v_texSize_stencil)).a > f_alpha_threshold;
    if (b_stencil_inverted == (covered ? 1 : 0)) discard;
    gl_FragColor = paintOrErase();
})";

// Shares the text above, so an edit to the stencil program changes both.
const char* const SmearClippingBonePositonTextureColor_frag = SmearClippingPositonTextureColor_frag;

// The map is sampled with the target's corner, so the two must be the same size and place. The
// chosen colour is multiplied by the map's alpha before comparing, as the map's colours are taken
// to be premultiplied: a chosen red of 1 matches 0.5 where the alpha is 0.5. The tolerance is
// slightly below 1/255, so a channel one step off already fails.
const char* const SmearSegmentPositonTextureColor_frag = SMEAR_COMMON R"(
uniform sampler2D s_texture_segment;
uniform vec2 v_texSize_segment;
uniform vec4 v_color_segment;

// Just under one step of an 8-bit channel.
const vec3 tolerance = vec3(0.00392);

void main() {
    vec4 region = texture2D(s_texture_segment, spot(v_texCoord_target, v_texSize_segment));
    if (region.a == 0.0 || any(greaterThan(abs(region.rgb - v_color_segment.rgb * region.a), tolerance))) discard;
    gl_FragColor = targetColor() * brushStrength() * region.a * v_fragmentColor;
})";
