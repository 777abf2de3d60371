/*
 * Holds one ingredient's row of data in memory, filled in a single step by initFromParser and then
 * read through plain accessors. Positions are handed out by value, so changing a returned Vec2
 * moves nothing until it is passed back to the setter. The setters touch only this object and
 * write nothing to the table or to storage.
 */
#pragma once

#include "Classes/KivraFramework/ConfigBase.h"

// An ingredient, and where it stands in the making steps.
class MaterialInfo : public ConfigBase {
public:
    void initFromParser(kivraFramework::CSVParse* parser, int row) override;

    int get_id() const { return id; }
    void set_id(int value) { id = value; }
    engine::Vec2 get_beforePosition() const { return beforePosition; }
    void set_beforePosition(engine::Vec2 value) { beforePosition = value; }
    engine::Vec2 get_afterPosition() const { return afterPosition; }
    void set_afterPosition(engine::Vec2 value) { afterPosition = value; }
    engine::Vec2 get_mixPosition() const { return mixPosition; }
    void set_mixPosition(engine::Vec2 value) { mixPosition = value; }
    engine::Vec2 get_animationOffsetToScreenCenter() const { return animationOffsetToScreenCenter; }
    void set_animationOffsetToScreenCenter(engine::Vec2 value) { animationOffsetToScreenCenter = value; }
    int get_zorder() const { return zorder; }
    void set_zorder(int value) { zorder = value; }

private:
    int id = 0;
    engine::Vec2 beforePosition;
    engine::Vec2 afterPosition;
    engine::Vec2 mixPosition;
    engine::Vec2 animationOffsetToScreenCenter;
    int zorder = 0;
};
