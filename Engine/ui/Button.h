#pragma once

#include "Engine/ui/Pressable.h"

namespace engine::ui {

class Picture;

// A button is as large as its normal image, until it is given a size of its own.
class Button : public Pressable {
public:
    static Button* create(const std::string& normal = {}, const std::string& pressed = {},
                          const std::string& disabled = {});
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void loadTextureNormal(const std::string& file);
    Picture* getPicture() const { return picture; }

protected:
    void onSizeChanged() override;
    void onStateChanged() override;

private:
    using Pressable::init;

    Picture* picture = nullptr;
    std::string normalImage;
    std::string pressedImage;
    std::string disabledImage;
    Size normalSize;
};

}  // namespace engine::ui
