#pragma once

#include "Engine/ui/Widget.h"

namespace engine::ui {

class Picture;

// A panel: a rectangle that may have a colour and an image, and may clip its children. Its anchor starts at its
// bottom-left corner.
class Layout : public Widget {
public:
    static Layout* create() { return make<Layout>(); }
    Layout();

    void setBackgroundColor(Color4B color) { fill = color; }
    Picture* setBackgroundImage(const std::string& file);
    void setClippingEnabled(bool enable) { clips = enable; }

    void visit(Renderer& renderer, const Mat4& parentToWorld) override;
    void draw(Renderer& renderer, const Mat4& toWorld) override;

protected:
    void onSizeChanged() override;
    bool hidesChildrenAt(Vec2 world) const override { return clips && !containsWorldPoint(world); }

private:
    Color4B fill;
    Picture* picture = nullptr;
    bool clips = false;
};

}  // namespace engine::ui
