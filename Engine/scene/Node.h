// The scene graph. A node owns its children and places them in its own space, whose origin is the bottom-left corner
// of its content. It is "on stage" (running) while it hangs in the running scene: only then do its actions and
// schedules advance and its listeners hear touches.
//
// Any callback that the engine makes may remove its own node or any other: what is running is kept alive until it
// returns.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Engine/core/Transform.h"

namespace engine {

class Action;
class Renderer;
class TouchListener;

constexpr int kTopZOrder = std::numeric_limits<int>::max();

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // How many nodes exist, on stage or not.
    static int getLiveCount();

    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    // The tree. Children are kept in drawing order: by z, then by arrival. Those below z 0 lie behind their parent.

    // A null child is ignored; one that has a parent is moved, and keeps its actions and schedules.
    void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int childTag);
    void addChild(Node* child, int zOrder, std::string childName);
    // Cleaning up stops the actions and schedules of all that is removed. A removed node lasts until the frame ends.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int childTag) { removeChild(getChildByTag(childTag)); }
    void removeChildByName(std::string_view childName) { removeChild(getChildByName(childName)); }
    virtual void removeAllChildren();
    void removeFromParent(bool cleanUp = true);

    Node* getParent() const { return parent; }
    // A copy, so the caller may add and remove while it walks.
    std::vector<RefPtr<Node>> getChildren() const { return children; }
    std::size_t getChildrenCount() const { return children.size(); }
    Node* getChildByTag(int childTag) const;
    Node* getChildByName(std::string_view childName) const;
    // The first node of that name or tag: this one, then its descendants, depth first.
    Node* findByName(std::string_view wanted);
    Node* findByTag(int wanted);
    // Null also when the first node of that name is not a T.
    template <class T>
    T* find(std::string_view wanted) {
        return dynamic_cast<T*>(findByName(wanted));
    }

    int getLocalZOrder() const { return zOrder; }
    // A change puts the node last among the siblings of its new z.
    void setLocalZOrder(int value);

    // Place. The anchor, a share of the content size, is the point that stands at the position and that the node
    // scales and turns around. Rotation is in degrees, clockwise.

    Vec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    void setPosition(Vec2 value);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }

    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float x, float y);
    void setScale(float value) { setScale(value, value); }
    void setScaleX(float x) { setScale(x, scale.y); }

    float getRotation() const { return rotation.x; }
    void setRotation(float degrees) { setRotationSkew(degrees, degrees); }
    // Turns the y axis by `x` and the x axis by `y`.
    void setRotationSkew(float x, float y);

    Vec2 getAnchorPoint() const { return anchor; }
    Vec2 getAnchorPointInPoints() const { return {anchor.x * contentSize.width, anchor.y * contentSize.height}; }
    void setAnchorPoint(Vec2 value);
    // When ignored, the position places the bottom-left corner of the unscaled content.
    bool isIgnoreAnchorPointForPosition() const { return ignoresAnchor; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size size);

    const Mat4& getNodeToParentTransform() const;
    // Holds in place of the position, scale and rotation, until one of those is set again.
    void setNodeToParentTransform(const Mat4& value) { transform = value; }
    Mat4 getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    // Where the node's position lies in the world.
    Vec2 getWorldPosition() const { return parent ? parent->convertToWorldSpace(position) : position; }
    // The upright box around the content, in the parent's space and in the world's.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    // Whether a world point lies on the content.
    bool containsWorldPoint(Vec2 world) const { return Rect({}, contentSize).contains(convertToNodeSpace(world)); }

    // Looks. Opacity (0 to 255) and colour multiply down the tree.

    bool isVisible() const { return visible; }
    virtual void setVisible(bool value) { visible = value; }
    // Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const { return visible && (!parent || parent->isVisibleInTree()); }
    int getOpacity() const { return opacity; }
    void setOpacity(int value);
    void setColor(Color3B value) { color = value; }
    // Turned off, the children's looks depend neither on this node's nor on its ancestors'.
    void setCascadeEnabled(bool enable) { cascades = enable; }
    // The colour and opacity to draw with.
    Color4F getDisplayedColor() const;

    // Draws the node and its children, unless it is hidden. Drawing must not change the tree.
    virtual void visit(Renderer& renderer, const Mat4& parentToWorld);
    virtual void draw(Renderer& /*renderer*/, const Mat4& /*toWorld*/) {}

    // The stage. An override calls its base, which passes the news on to the children.

    bool isRunning() const { return stage != Stage::Off; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();

    // Actions. Running one that is already running starts it again.

    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    std::size_t getNumberOfRunningActions() const { return actions.size(); }

    // Schedules, by key: see Scheduler.

    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void()> callback, float delay, const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    // Calls update() every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Touches. Listeners survive a clean-up and a move to another parent.

    void addTouchListener(TouchListener* listener);
    void removeTouchListener(TouchListener* listener);

    // Components are what other modules keep with a node. They live as long as it does.

    void addComponent(Ref* component) { components.emplace_back(component); }
    template <class T>
    T* getComponent() const {
        for (Ref* component : components)
            if (auto* found = dynamic_cast<T*>(component)) return found;
        return nullptr;
    }

protected:
    // What visit() does once it knows that the node shows: the children behind, draw(), the children in front.
    void drawWithChildren(Renderer& renderer, const Mat4& toWorld);

private:
    friend class Director;
    friend class EventDispatcher;

    enum class Stage { Off, Entered, Settled };

    void insertInOrder(Node* child);
    void stepActions(float dt);

    std::string name;
    int tag = kNoTag;
    int zOrder = 0;
    Node* parent = nullptr;
    std::vector<RefPtr<Node>> children;
    Stage stage = Stage::Off;

    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 rotation;
    Vec2 anchor;
    Size contentSize;
    bool ignoresAnchor = false;
    mutable std::optional<Mat4> transform;

    bool visible = true;
    bool cascades = true;
    int opacity = 255;
    Color3B color;

    std::vector<RefPtr<Action>> actions;
    bool animated = false;
    bool hasScheduled = false;
    std::vector<RefPtr<TouchListener>> touchListeners;
    std::vector<RefPtr<Ref>> components;
};

}  // namespace engine
