#pragma once

#include <string>

#include "Engine/render/GLProgram.h"

namespace engine {
class Node;
}

// Gives each smear node a program, and so a set of uniforms, of its own.
class GLProgramUtility {
public:
    static std::string generatedUniqueGLProgramKey(const std::string& name, void* owner);
    // Null if it does not build. The engine's cache knows it under the key for as long as a node uses it.
    static engine::GLProgram* loadGLProgram(const char* vertexSource, const char* fragmentSource,
                                            const std::string& key);

    // What holds the uniforms of the node's program, which is the program itself; null if the node has none.
    static engine::GLProgram* getGLProgramState(engine::Node* node);

    // These do nothing to a node without a program.
    static void bindUniformInt(engine::Node* node, const std::string& name, int value);
    static void bindUniformFloat(engine::Node* node, const std::string& name, float value);
    static void bindUniformVec2(engine::Node* node, const std::string& name, engine::Vec2 value);
    static void bindUniformVec4(engine::Node* node, const std::string& name, engine::Color4F value);
    static void bindUniformTexture(engine::Node* node, const std::string& name, engine::Texture2D* value);
};
