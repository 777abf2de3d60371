#pragma once

#include "Engine/ui/Pressable.h"

namespace engine::ui {

class Picture;

// Each click turns it on or off. Its children named "on" and "off" show in that state only.
class CheckBox : public Pressable {
public:
    enum class EventType { Selected, Unselected };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    // `mark` is drawn over `background` while the box is selected.
    static CheckBox* create(const std::string& background = {}, const std::string& mark = {});
    bool init(const std::string& background, const std::string& mark);

    bool isSelected() const { return selected; }
    // Tells no listener.
    void setSelected(bool value);
    void addEventListener(Callback value) { callback = std::move(value); }

protected:
    void onSizeChanged() override;
    void onTouch(TouchEventType type, Touch* touch) override;

private:
    using Pressable::init;

    Picture* backgroundPicture = nullptr;
    Picture* markPicture = nullptr;
    Callback callback;
    bool selected = false;
};

}  // namespace engine::ui
