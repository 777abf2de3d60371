/*
 * Draws into a texture through a framebuffer of its own and shows the result with a child sprite.
 * Each operation is bracketed by begin() and end(), which hand the target to the renderer and take
 * it back, so the two must be paired. initWithSize() has to succeed before any of them is used.
 */
#include "Engine/render/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "Engine/render/Image.h"
#include "Engine/render/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, Buffers buffers) {
    return makeWith<RenderTexture>([&](RenderTexture& canvas) { return canvas.initWithSize(width, height, buffers); });
}

bool RenderTexture::initWithSize(int width, int height, Buffers buffers) {
    // A second call is refused, as it would lose the names of the GL objects already held.
    if (!Renderer::isAvailable() || framebuffer) return false;
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) return false;

    texture = makeRef<Texture2D>(width, height);
    glGenFramebuffers(1, &framebuffer);
    // The attachments below go to the framebuffer that is bound, so this comes first; it needs the
    // texture for its size.
    begin();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->bind(), 0);
    if (buffers == Buffers::ColorDepthStencil) {
        glGenRenderbuffers(1, &depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
        // One packed buffer serves both points, as OpenGL ES 2.0 has no combined attachment point.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) Renderer::getInstance()->clear({});
    // Comes before the failure is returned, so that the former target is restored either way.
    end();
    if (!complete) return false;

    sprite = Sprite::createWithTexture(texture);
    // GL puts the first row at the bottom, while pictures here count rows from the top.
    sprite->setFlippedY(true);
    addChild(sprite);
    return true;
}

RenderTexture::~RenderTexture() {
    if (!framebuffer) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthStencil);
}

void RenderTexture::begin() { Renderer::getInstance()->beginTarget({framebuffer, texture->getRect()}); }

void RenderTexture::beginWithClear(Color4F color) {
    begin();
    Renderer::getInstance()->clear(color);
}

void RenderTexture::end() { Renderer::getInstance()->endTarget(); }

void RenderTexture::drawNode(Node* node) {
    begin();
    // Starting from the identity, the node's own position counts but its parents' do not.
    node->visit(*Renderer::getInstance(), kIdentity);
    end();
}

void RenderTexture::clear(Color4F color) {
    beginWithClear(color);
    end();
}

Image* RenderTexture::newImage() {
    begin();
    // Pixels are read from the current target, so this must happen before end().
    Image* image = Renderer::getInstance()->readPixels();
    end();
    return image;
}

}  // namespace engine
