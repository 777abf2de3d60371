#pragma once

#include "Classes/KivraFramework/smearnode/SmearNode.h"

// A smear canvas that paints inside one region of a map: a picture of the target's size, whose regions are flat
// colours. It stamps nothing until setPaint() gives it a brush.
class SmearSegment : public SmearNode {
public:
    // Null if the target is missing.
    static SmearSegment* createWithSegment(const std::string& segmentFile, const std::string& targetFile);

    virtual bool initWithSegment(const std::string& segmentFile, const std::string& targetFile);

    // A file that does not load changes nothing.
    virtual void setSegment(const std::string& file);
    // Only replaces the sprite that getSegment() gives: the map in use stays.
    virtual void setSegment(engine::Sprite* sprite) { segment = sprite; }
    virtual engine::Sprite* getSegment() const { return segment; }

    // Chooses the region to paint.
    virtual void setSegmentColor(const engine::Color4F& color) { bindSegmentColor(color); }
    // The map's colour under a world point; transparent black outside it.
    engine::Color4F getPixelColor(const engine::Vec2& worldPoint) const;

    using SmearNode::setTarget;
    void setTarget(engine::Texture2D* picture) override;
    virtual void setTargetColor(const engine::Color4F& color) { bindTargetColor(color); }
    virtual void setTargetColor(const engine::Color4B& color) { setTargetColor(engine::toColor4F(color)); }

protected:
    void initShader() override;
    void bindSegmentTexture();
    void bindSegmentColor(const engine::Color4F& color);

private:
    engine::RefPtr<engine::Image> segmentPixels;
    engine::RefPtr<engine::Sprite> segment;
};
