#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "Engine/render/RenderTexture.h"

// A canvas on which a brush smears a target picture into view, or rubs it out again. It also reports what share of a
// five-by-five grid the brush has touched.
class SmearNode : public engine::RenderTexture {
public:
    enum PaintType : int { PAINT, ERASE };

    // The canvas takes the target's size. Null if the target or the brush is missing.
    static SmearNode* create(const engine::Sprite* target, const engine::Sprite* paint);
    static SmearNode* create(const std::string& targetFile, const std::string& paintFile);

    ~SmearNode() override;
    virtual bool init(const engine::Sprite* target, const engine::Sprite* paint);

    // Stamps, at world points. Points outside the canvas are skipped, and a stroke stops short of its end.
    virtual void draw(const engine::Vec2& point);
    virtual void draw(const engine::Vec2& from, const engine::Vec2& to);
    virtual void draw(std::vector<engine::Vec2> points);
    // Copies the whole target onto the canvas.
    virtual void drawSelf();
    virtual void clearSelf();

    // The brush and the target. A picture that is missing changes nothing.
    virtual void setPaint(const std::string& file, PaintType type);
    virtual void setPaint(engine::Texture2D* texture, PaintType type);
    virtual engine::Sprite* getPaint() const { return paintSprite; }
    virtual void setTarget(const std::string& file);
    virtual void setTarget(const engine::Color4B& color);
    virtual void setTarget(engine::Texture2D* texture);
    virtual engine::Sprite* getTarget() const { return targetSprite; }

    virtual void setPaintType(PaintType type);
    virtual PaintType getPaintType() const { return paintType; }
    // The share, 0 to 1, that one erasing stamp takes away. Set it before ERASE: a hardness of 1 that is set while
    // erasing multiplies the canvas by the target's alpha instead.
    virtual void setPaintHardness(float hardness);
    virtual float getPaintHardness() const { return paintHardness; }
    // Soft brush edges. They blend with the canvas from the next setPaintType(PAINT).
    virtual void setAntiAliasingPaint(bool soft) { bindAntiAliasingPaint(soft); }
    // The points between the stamps of a stroke. 0 or less means a quarter of the brush's width.
    void setInterpolateValue(int spacing) { interpolateValue = spacing; }
    // Target pixels with less alpha than this are never copied.
    void setTargetDiscardAlphaValue(float alpha) { bindTargetAlphaValue(alpha); }
    // Brush pixels with no more alpha than this never stamp.
    void bindPaintAlphaValue(float alpha);

    // How the canvas itself is filtered when it is shown.
    virtual void antiAliasing() { getTexture()->setAntiAliased(true); }
    virtual void disAntiAliasing() { getTexture()->setAntiAliased(false); }

    // Coverage. The delegate hears the covered share whenever a stamp's centre lands in a new cell.
    virtual bool getPrecentEnable() const { return percentEnabled; }
    virtual void setPrecentEnable(bool enable) { percentEnabled = enable; }
    // Lays a fresh grid over this part of the canvas, but keeps the count.
    void setPercentRect(engine::Rect rect);
    void resetPercentage();
    virtual int getPrecentCount() const { return paintedCount; }
    virtual void setPrecentCount(int count) { paintedCount = count; }
    virtual engine::Size getPerCellSize() const { return cellSize; }
    virtual void setPerCellSize(engine::Size size) { cellSize = size; }
    virtual std::function<void(float)> getPercentDelegate() const { return percentDelegate; }
    virtual void setPercentDelegate(std::function<void(float)> delegate) { percentDelegate = std::move(delegate); }

    virtual engine::Size getCanvaSize() const { return canvasSize; }
    virtual void setCanvaSize(engine::Size size) { canvasSize = size; }

    // Gives the program to every sprite in a tree.
    static void setGLProgram(engine::Node* node, engine::GLProgram* program);

protected:
    virtual void initShader();
    void installProgram(const std::string& keyName, const char* fragmentSource);

    // `point` is on the canvas.
    virtual void bindPaintPosition(engine::Vec2 point);
    // Where the top-left corner of the brush at `point` lies in the pixels of a picture placed on the canvas.
    engine::Vec2 brushCornerIn(const engine::Sprite* picture, engine::Vec2 point) const;

    void bindTargetColor(engine::Color4F color);
    void bindPaintTexture();
    void bindTargetTexture();
    void bindTargetAlphaValue(float alpha);
    void bindAntiAliasingPaint(bool soft);
    void updateDrawStatus(engine::Vec2 point);

private:
    using Node::draw;
    using Node::init;

    static constexpr int kGridSide = 5;

    void stamp(engine::Vec2 point);

    // Neither is ever in the scene. The brush carries the program and its uniforms.
    engine::RefPtr<engine::Sprite> targetSprite = engine::makeRef<engine::Sprite>();
    engine::RefPtr<engine::Sprite> paintSprite = engine::makeRef<engine::Sprite>();
    PaintType paintType = PAINT;
    bool softEdges = false;
    float paintHardness = 1;
    int interpolateValue = 0;
    engine::Size canvasSize;

    bool percentEnabled = false;
    engine::Rect percentRect;
    engine::Size cellSize;
    std::bitset<kGridSide * kGridSide> paintedCells;
    int paintedCount = 0;
    std::function<void(float)> percentDelegate;
};
