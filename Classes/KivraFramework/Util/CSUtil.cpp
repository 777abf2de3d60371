/*
 * Loads layouts and wires touch callbacks for code that has no studio layer of its own. A file
 * that does not load gives null, and null nodes are accepted throughout, so calls can be chained
 * without tests in between.
 */
#include "Classes/KivraFramework/Util/CSUtil.h"

#include "Classes/KivraFramework/Screen.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/Button.h"

using namespace engine;

Node* CSUtil::createNode(const std::string& file) {
    Node* node = LayoutLoader::createNode(file);
    if (node) LayoutLoader::doLayout(node);
    return node;
}

Node* CSUtil::createScreenNode(const std::string& file) {
    Node* node = LayoutLoader::createNode(file);
    if (!node) return nullptr;
    node->setContentSize(kivraFramework::SCREEN_SIZE);
    LayoutLoader::doLayout(node);
    return node;
}

// Returns null if the slot is missing or the picture cannot be set, and then leaves the slot's
// name and visibility alone. On success the sprite takes the new name, so a later search has to
// use that one.
Sprite* CSUtil::fillSlot(Node* root, const std::string& slot, const std::string& file, const std::string& name) {
    auto* sprite = root ? root->find<Sprite>(slot) : nullptr;
    if (!sprite || !sprite->setTexture(file)) return nullptr;
    sprite->setName(name);
    sprite->setVisible(true);
    LayoutLoader::doLayout(sprite);
    return sprite;
}

ActionTimeline* CSUtil::createActionTimeLine(Node* node) { return node ? LayoutLoader::runTimeline(node) : nullptr; }

// The search does not go below a button, so buttons nested in another get no callback, and neither
// does the node itself.
void CSUtil::setClickForBtns(Node* node, const TouchCallback& callback) {
    if (!node) return;
    for (Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<ui::Button*>(child)) {
            button->addTouchEventListener(callback);
        } else {
            setClickForBtns(child, callback);
        }
    }
}

// Includes the node itself and continues below each widget, so nested widgets all get the
// callback.
void CSUtil::setClickForWidgets(Node* node, const TouchCallback& callback) {
    if (!node) return;
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) widget->addTouchEventListener(callback);
    for (Node* child : node->getChildren()) setClickForWidgets(child, callback);
}
