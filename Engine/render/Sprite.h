#pragma once

#include <string>

#include "Engine/render/BlendFunc.h"
#include "Engine/render/Texture2D.h"
#include "Engine/scene/Node.h"

namespace engine {

class GLProgram;

// A part of a texture, in pixels from its top left.
struct SpriteFrame {
    RefPtr<Texture2D> texture;
    Rect rect;
};

// Shows a picture, anchored at its middle. A new picture brings its own size; setContentSize() then stretches it.
class Sprite : public Node {
public:
    // An empty sprite.
    static Sprite* create() { return make<Sprite>(); }
    // Null if there is no picture.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithSpriteFrame(const SpriteFrame& frame);

    Sprite() { setAnchorPoint(kAnchorMiddle); }
    bool initWithFile(const std::string& file) { return setTexture(file); }
    bool initWithTexture(Texture2D* texture);

    Texture2D* getTexture() const { return frame.texture; }
    // Null empties the sprite.
    void setTexture(Texture2D* texture);
    // False if the file does not load; the sprite then keeps its picture.
    bool setTexture(const std::string& file);
    const SpriteFrame& getSpriteFrame() const { return frame; }
    void setSpriteFrame(SpriteFrame value);
    // The file of its picture, or empty text.
    std::string getFileName() const { return frame.texture ? frame.texture->getFileName() : std::string(); }

    // Flips mirror the picture in its place, and not the children.
    void setFlippedX(bool flip) { flippedX = flip; }
    void setFlippedY(bool flip) { flippedY = flip; }

    void setBlendFunc(BlendFunc value) { blend = value; }
    // Null is the standard program.
    GLProgram* getGLProgram() const { return program; }
    void setGLProgram(GLProgram* value);

    void draw(Renderer& renderer, const Mat4& toWorld) override;

protected:
    // Draws the `source` pixels of the texture over `place`, a part of the unflipped content.
    void drawPart(Renderer& renderer, const Rect& source, Rect place, const Mat4& toWorld) const;

private:
    SpriteFrame frame;
    bool flippedX = false;
    bool flippedY = false;
    BlendFunc blend;
    RefPtr<GLProgram> program;
};

}  // namespace engine
