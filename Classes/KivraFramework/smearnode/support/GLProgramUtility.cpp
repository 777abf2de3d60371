/*
 * Builds shader programs, files them in the engine's cache and passes uniform values on to them.
 * Each typed bind function wraps its value and goes through one helper, which looks up the
 * sprite's program and drops the value if there is none.
 */
#include "Classes/KivraFramework/smearnode/support/GLProgramUtility.h"

#include "Engine/core/Log.h"
#include "Engine/render/Sprite.h"

using namespace engine;

namespace {

void bindUniform(Node* node, const std::string& name, GLProgram::Uniform value) {
    if (GLProgram* state = GLProgramUtility::getGLProgramState(node)) state->setUniform(name, std::move(value));
}

}  // namespace

// The owner's address follows the name, so two nodes alive at once get different keys and cannot
// overwrite each other's uniforms.
std::string GLProgramUtility::generatedUniqueGLProgramKey(const std::string& name, void* owner) {
    return fmt::format("{}{}", name, owner);
}

GLProgram* GLProgramUtility::loadGLProgram(const char* vertexSource, const char* fragmentSource,
                                           const std::string& key) {
    GLProgram* program = GLProgram::create(vertexSource, fragmentSource);
    // An error is logged but does not stop the load; only a null program is kept out of the cache.
    if (const unsigned error = GLProgram::takeError()) {
        logError("OpenGL error 0x{:04X} in {} {} {}", error, __FILE__, __func__, __LINE__);
    }
    if (program) GLProgramCache::getInstance()->addGLProgram(program, key);
    return program;
}

GLProgram* GLProgramUtility::getGLProgramState(Node* node) {
    const auto* sprite = dynamic_cast<Sprite*>(node);
    return sprite ? sprite->getGLProgram() : nullptr;
}

void GLProgramUtility::bindUniformInt(Node* node, const std::string& name, int value) {
    bindUniform(node, name, value);
}

void GLProgramUtility::bindUniformFloat(Node* node, const std::string& name, float value) {
    bindUniform(node, name, value);
}

void GLProgramUtility::bindUniformVec2(Node* node, const std::string& name, Vec2 value) {
    bindUniform(node, name, value);
}

void GLProgramUtility::bindUniformVec4(Node* node, const std::string& name, Color4F value) {
    bindUniform(node, name, value);
}

void GLProgramUtility::bindUniformTexture(Node* node, const std::string& name, Texture2D* value) {
    // Passed as a RefPtr, so the uniform holds its own reference to the texture.
    bindUniform(node, name, RefPtr<Texture2D>(value));
}
