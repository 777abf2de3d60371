#pragma once

#include <map>
#include <string>
#include <variant>

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/render/Texture2D.h"

namespace engine {

// A shader program with its own set of uniform values, which are applied whenever it draws; one that was never set
// is zero. Programs of the same source share their compiled code, so a second one costs next to nothing.
class GLProgram : public Ref {
public:
    using Uniform = std::variant<int, float, Vec2, Color4F, RefPtr<Texture2D>>;

    // Takes `a_position`, `a_texCoord` and `a_color`; gives `v_texCoord` and `v_fragmentColor`.
    static const char* const kSpriteVertexShader;

    // Null, with the compiler's message in the log, if it does not build.
    static GLProgram* create(const std::string& vertexSource, const std::string& fragmentSource) {
        return make<GLProgram>(vertexSource, fragmentSource);
    }
    bool init(const std::string& vertexSource, const std::string& fragmentSource);

    // Gives GL's pending error code, or 0, and clears it.
    static unsigned takeError();

    void setUniform(const std::string& name, Uniform value) { uniforms.insert_or_assign(name, std::move(value)); }
    // Null if it was never set.
    const Uniform* findUniform(const std::string& name) const;

    // Makes it GL's current program. Texture unit 0 is left to what is drawn, and is what an unset sampler reads.
    void use() const;

private:
    struct Code;

    const Code* code = nullptr;
    std::map<std::string, Uniform> uniforms;
};

// Finds programs by key. It does not own them: a program goes with its last user.
class GLProgramCache {
public:
    static GLProgramCache* getInstance();

    void addGLProgram(GLProgram* program, const std::string& key);
    GLProgram* getGLProgram(const std::string& key) const;

private:
    std::map<std::string, WeakRef<GLProgram>> programs;
};

}  // namespace engine
