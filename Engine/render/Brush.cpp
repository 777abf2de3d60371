/*
 * Turns a Brush into GL state just before its batch is drawn. apply() takes the brush's own
 * program or else a standard one, and sets blending, scissor and stencil afresh, so nothing
 * depends on the brush before it.
 */
#include "Engine/render/Brush.h"

#include <GLES2/gl2.h>

#include "Engine/core/Immortal.h"

namespace engine {
namespace {

RefPtr<GLProgram> build(const std::string& body) {
    return GLProgram::create(GLProgram::kSpriteVertexShader, R"(
        precision highp float;
        varying vec4 v_fragmentColor;
        varying vec2 v_texCoord;
        uniform sampler2D s_texture;
        uniform float f_threshold;
        void main() {)" + body + "}");
}

struct StandardPrograms {
    RefPtr<GLProgram> flat = build("gl_FragColor = v_fragmentColor;");
    RefPtr<GLProgram> textured = build("gl_FragColor = texture2D(s_texture, v_texCoord) * v_fragmentColor;");
    // A discarded fragment leaves the stencil as it was. With a threshold of 0.5, a texel of alpha
    // 0.8 under a vertex alpha of 0.5 gives 0.4 and is discarded.
    RefPtr<GLProgram> mask = build(R"(
        if (texture2D(s_texture, v_texCoord).a * v_fragmentColor.a <= f_threshold) discard;
        gl_FragColor = vec4(1.0);)");
};

GLProgram* standardProgram(const Brush& brush) {
    const StandardPrograms& programs = immortal<StandardPrograms>();
    if (!brush.texture) return programs.flat;
    if (!brush.stencil.writes) return programs.textured;
    // All masks share this program, so the threshold has to be set again before each use.
    if (programs.mask) programs.mask->setUniform("f_threshold", brush.stencil.alphaThreshold);
    return programs.mask;
}

GLenum toGL(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

void enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

bool Brush::operator==(const Brush& other) const {
    return texture.get() == other.texture.get() && program == other.program && blend == other.blend &&
           scissor == other.scissor && stencil == other.stencil;
}

void Brush::apply() const {
    if (const GLProgram* chosen = program ? program : standardProgram(*this)) chosen->use();
    // GLProgram::use() leaves unit 0 active, and a sampler with no texture of its own reads unit
    // 0, so this is the texture that s_texture finds.
    if (texture) texture->bind();

    // One and Zero would yield the source unchanged, so blending can be off.
    enable(GL_BLEND, blend != kBlendReplace);
    glBlendFunc(toGL(blend.source), toGL(blend.destination));

    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor.minX(), scissor.minY(), scissor.size.width, scissor.size.height);

    const bool colors = !stencil.writes;
    glColorMask(colors, colors, colors, colors);
    enable(GL_STENCIL_TEST, stencil.writes || stencil.tests);
    glStencilMask(stencil.writes);
    // Writing passes everywhere and touches only the bits in `writes`: with writes 4, a value of 4
    // sets that bit and 0 clears it. Testing with tests 3 and value 3 passes only where both low
    // bits are set.
    glStencilFunc(colors ? GL_EQUAL : GL_ALWAYS, stencil.value, stencil.tests);
    glStencilOp(GL_KEEP, GL_KEEP, colors ? GL_KEEP : GL_REPLACE);
}

}  // namespace engine
