/*
 * Feeds mouse, wheel, touch and Escape events to the dispatcher, with every pointer turned into a
 * numbered finger. Presses and releases go out at once, but a motion is only stored in `fingers`
 * and waits for flushMoves(), so several motions between two flushes become one touchMoved.
 * Landing flushes all waiting moves and lifting sends the finger's own, so the dispatcher never
 * hears of a move after the event that followed it.
 */
#include "Engine/platform/InputTranslator.h"

#include <SDL.h>

#include <cmath>

#include "Engine/platform/GLView.h"
#include "Engine/scene/EventDispatcher.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kSecondMouseFinger = 1;
// Screen fingers count upwards from here, clear of the mouse's two.
constexpr int kFirstScreenFinger = 2;

// The wheel's finger lands right beside the first, so that it cannot press anything else.
constexpr Vec2 kPinchSpan{4, 0};
// Each notch multiplies the span of 4: one gives 4.4, two give 4.84, and one the other way about
// 3.64.
constexpr float kPinchPerNotch = 1.1f;
// The right button's finger lands far enough off to give a steady lever.
constexpr float kLeverLength = 80;

}  // namespace

void InputTranslator::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event); break;
        case SDL_MOUSEMOTION: {
            const Vec2 pointer = mouseToWorld(event.motion.x, event.motion.y);
            if (fingers.contains(kSecondMouseFinger)) {
                move(kSecondMouseFinger, pointer + secondFingerOffset);
            } else {
                move(kMouseFinger, pointer);
            }
            break;
        }
        case SDL_MOUSEWHEEL: pinch(event.wheel.y); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleTouch(event); break;
        case SDL_KEYDOWN:
            // A held key sends repeats, which are dropped so that one press is one keyPressed.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) dispatcher.keyPressed(KeyCode::Escape);
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) dispatcher.keyReleased(KeyCode::Escape);
            break;
    }
}

void InputTranslator::handleMouseButton(const SDL_Event& event) {
    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 pointer = mouseToWorld(event.button.x, event.button.y);
    if (event.button.button == SDL_BUTTON_LEFT) {
        // The second finger cannot outlast the first, nor be there when the first lands, so it
        // goes before either.
        lift(kSecondMouseFinger);
        pressed ? land(kMouseFinger, pointer) : lift(kMouseFinger);
    } else if (event.button.button == SDL_BUTTON_RIGHT && !pressed) {
        lift(kSecondMouseFinger);
    } else if (event.button.button == SDL_BUTTON_RIGHT && fingers.contains(kMouseFinger)) {
        // Towards the middle, away from the controls at the edges.
        const bool onTheRight = pointer.x > view.getDesignResolutionSize().width / 2;
        // In a world 1280 wide, a pointer at x 1000 gets -80, and the second finger lands at 920.
        // Later motions add the same offset, so the finger does not jump.
        secondFingerOffset = {onTheRight ? -kLeverLength : kLeverLength, 0};
        land(kSecondMouseFinger, pointer + secondFingerOffset);
    }
}

void InputTranslator::handleTouch(const SDL_Event& event) {
    const Vec2 point = view.toWorld({event.tfinger.x, event.tfinger.y});
    const auto known = touchIds.find(event.tfinger.fingerId);
    if (known == touchIds.end()) {
        // A touch pad reports fingers too, but it drives the mouse.
        const bool isPad = SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
        // A finger becomes known only by its down event. The motions of one that was down when
        // cancelAll() ran are ignored until it lands again.
        if (event.type != SDL_FINGERDOWN || isPad) return;
        // Takes the lowest free number: with 2 and 4 down, the next finger is 3.
        int id = kFirstScreenFinger;
        while (fingers.contains(id)) ++id;
        touchIds[event.tfinger.fingerId] = id;
        land(id, point);
        return;
    }
    move(known->second, point);
    // The up event has a position too, so the finger is moved there before it is lifted. Taking
    // the entry out of the map frees SDL's number for a new touch.
    if (event.type == SDL_FINGERUP) lift(touchIds.extract(known).mapped());
}

Vec2 InputTranslator::mouseToWorld(int x, int y) const {
    const Size window = view.getWindowSize();
    return view.toWorld({x / window.width, y / window.height});
}

void InputTranslator::pinch(int notches) {
    if (notches == 0 || !fingers.contains(kMouseFinger) || fingers.contains(kSecondMouseFinger)) return;
    const Vec2 held = fingers[kMouseFinger].point;
    land(kSecondMouseFinger, held + kPinchSpan);
    // Nothing waits for the next frame here: lift() sends this move itself, just before the end of
    // the touch.
    move(kSecondMouseFinger, held + kPinchSpan * std::pow(kPinchPerNotch, notches));
    lift(kSecondMouseFinger);
}

void InputTranslator::land(int id, Vec2 point) {
    flushMoves();
    fingers[id] = {point};
    dispatcher.touchBegan(id, point);
}

void InputTranslator::move(int id, Vec2 point) {
    const auto finger = fingers.find(id);
    // A mouse that moves with no button down has no finger and is ignored. An equal point raises
    // no flag, but leaves one that is already up.
    if (finger != fingers.end() && finger->second.point != point) finger->second = {point, true};
}

void InputTranslator::lift(int id) {
    // The finger leaves the map before the dispatcher is called, so handlers already find it gone.
    const auto finger = fingers.extract(id);
    if (!finger) return;
    if (finger.mapped().hasMoved) dispatcher.touchMoved(id, finger.mapped().point);
    dispatcher.touchEnded(id, finger.mapped().point);
}

void InputTranslator::flushMoves() {
    for (auto& [id, finger] : fingers)
        if (std::exchange(finger.hasMoved, false)) dispatcher.touchMoved(id, finger.point);
}

void InputTranslator::cancelAll() {
    // No touchEnded is sent and waiting moves are lost; the dispatcher is told to cancel instead.
    fingers.clear();
    touchIds.clear();
    dispatcher.cancelAllTouches();
}

}  // namespace engine
