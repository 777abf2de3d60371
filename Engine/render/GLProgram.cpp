/*
 * Compiles pairs of shaders and sets their uniforms. Compiled code is kept in one map under its
 * two sources, so programs with equal sources share it while each keeps its own uniform values.
 * For that reason use() sends the values every time: the shared code may still hold those of
 * another program. init() must have succeeded before use(), which follows `code` unchecked.
 */
#include "Engine/render/GLProgram.h"

#include <GLES2/gl2.h>

#include <vector>

#include "Engine/core/Immortal.h"
#include "Engine/core/Log.h"
#include "Engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kMaxText = 1024;

bool attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Starts out empty, so there is a valid string to log even if GL writes nothing.
        char message[kMaxText] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        logError("A shader does not compile: {}", message);
    }
    glAttachShader(program, shader);
    // GL keeps an attached shader until its program goes, so deleting the program later frees this
    // one too, also after a failure.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    // Locations count only if they are bound before linking. The numbers are those that DrawList
    // uses for its vertex arrays.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_texCoord");
    glBindAttribLocation(program, 2, "a_color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kMaxText] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        logError("A shader program does not link: {}", message);
    }
    return linked;
}

template <class T>
T valueOrZero(const GLProgram::Uniform* uniform) {
    // get_if gives null for a null pointer and for a value of another type, so a uniform that is
    // unset or of the wrong type is sent as zero.
    const T* value = std::get_if<T>(uniform);
    return value ? *value : T();
}

}  // namespace

// One linked program with the uniforms it really uses, looked up once so that use() need not ask
// GL for them.
struct GLProgram::Code {
    struct Slot {
        std::string name;
        GLint location;
        GLenum type;
    };

    GLuint program = 0;
    std::vector<Slot> slots;

    bool build(const std::string& vertexSource, const std::string& fragmentSource) {
        program = glCreateProgram();
        // Stops at the first stage that fails, so later stages add no errors of their own.
        if (!attachShader(program, GL_VERTEX_SHADER, vertexSource) ||
            !attachShader(program, GL_FRAGMENT_SHADER, fragmentSource) || !link(program)) {
            glDeleteProgram(program);
            return false;
        }
        GLint count = 0;
        // Only active uniforms are counted. One that is declared but has no effect, such as
        // f_threshold in the flat program, can be left out by the linker and then gets no slot.
        glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i) {
            char name[kMaxText] = "";
            GLint elements = 0;
            GLenum type = 0;
            glGetActiveUniform(program, i, sizeof name, nullptr, &elements, &type, name);
            slots.push_back({name, glGetUniformLocation(program, name), type});
        }
        return true;
    }
};

// The renderer hands over positions that are already projected.
const char* const GLProgram::kSpriteVertexShader = R"(
    attribute vec4 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    varying vec4 v_fragmentColor;
    varying vec2 v_texCoord;

    void main() {
        gl_Position = a_position;
        v_fragmentColor = a_color;
        v_texCoord = a_texCoord;
    })";

bool GLProgram::init(const std::string& vertexSource, const std::string& fragmentSource) {
    if (!Renderer::isAvailable()) return false;
    auto& compiled = immortal<std::map<std::pair<std::string, std::string>, Code>>();
    // Finds the entry or makes an empty one, so equal sources compile only once. A map's entries
    // stay in place as others come and go, which keeps `code` valid.
    const auto [entry, isNew] = compiled.try_emplace({vertexSource, fragmentSource});
    if (isNew && !entry->second.build(vertexSource, fragmentSource)) {
        // An entry that failed must not stay, or the next init() with these sources would take it
        // for finished code.
        compiled.erase(entry);
        return false;
    }
    code = &entry->second;
    return true;
}

// Without a renderer GL is not called at all.
unsigned GLProgram::takeError() { return Renderer::isAvailable() ? glGetError() : GL_NO_ERROR; }

const GLProgram::Uniform* GLProgram::findUniform(const std::string& name) const {
    const auto found = uniforms.find(name);
    return found == uniforms.end() ? nullptr : &found->second;
}

void GLProgram::use() const {
    glUseProgram(code->program);
    // Unit 0 is left for the brush's texture. With two textures set as uniforms, they get units 1
    // and 2, and a sampler without one reads unit 0.
    int lastUnit = 0;
    for (const Code::Slot& slot : code->slots) {
        const Uniform* uniform = findUniform(slot.name);
        if (slot.type == GL_INT) {
            glUniform1i(slot.location, valueOrZero<int>(uniform));
        } else if (slot.type == GL_FLOAT) {
            glUniform1f(slot.location, valueOrZero<float>(uniform));
        } else if (slot.type == GL_FLOAT_VEC2) {
            const auto point = valueOrZero<Vec2>(uniform);
            glUniform2f(slot.location, point.x, point.y);
        } else if (slot.type == GL_FLOAT_VEC4) {
            const auto color = valueOrZero<Color4F>(uniform);
            glUniform4f(slot.location, color.r, color.g, color.b, color.a);
        } else if (slot.type == GL_SAMPLER_2D) {
            const auto texture = valueOrZero<RefPtr<Texture2D>>(uniform);
            glUniform1i(slot.location, texture ? ++lastUnit : 0);
            if (!texture) continue;
            glActiveTexture(GL_TEXTURE0 + lastUnit);
            texture->bind();
            // Brush::apply() binds its texture right after this and expects unit 0 to be active.
            glActiveTexture(GL_TEXTURE0);
        }
    }
}

GLProgramCache* GLProgramCache::getInstance() { return &immortal<GLProgramCache>(); }

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    // Clears out the entries whose program is gone, so that the map does not grow with dead keys.
    // A key that is still in use is given the new program.
    std::erase_if(programs, [](const auto& entry) { return !entry.second.get(); });
    programs[key] = program;
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    const auto found = programs.find(key);
    // Null can mean an unknown key or a program that is gone.
    return found == programs.end() ? nullptr : found->second.get();
}

}  // namespace engine
