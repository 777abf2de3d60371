/*
 * Tips a jar, rattles it and drops candies from its spout. enterShakeMode starts the tilt, whose
 * end starts the jiggle and the sound; from then on update releases a candy a frame until too many
 * are in the air. A candy falls as a child of the shaker's parent and reports back on landing,
 * where it is passed to the delegate or removed. exitShakeMode ends the release, while candies
 * already falling go on to land.
 */
#include "Classes/CakeMaking/Props/CandyNode.h"

#include <algorithm>

#include "Engine/action/Actions.h"
#include "Engine/core/Random.h"
#include "Engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr float kTiltSeconds = 0.3f;
constexpr float kTiltDegrees = -150;
constexpr Vec2 kJiggle{20, 30};
constexpr Vec2 kSpout{35, 135};
constexpr int kMostInFlight = 20;
constexpr int kStandardCandies = 6;
constexpr int kCandyZOrder = 200;
constexpr float kShortestFall = 10;

// Whole hundredths: 50 to 199 gives 0.5 to 1.99.
float randomHundredths(int low, int high) { return Random::between(low, high) / 100.f; }

}  // namespace

CandyNodeDelegate* CandyNode::_candyDelegate = nullptr;

bool CandyNode::init(const std::string& icon) {
    Texture2D* image = icon.empty() ? nullptr : TextureCache::getInstance()->addImage(icon);
    // An icon that fails to load is treated like no icon at all.
    if (!(image ? CakeMaterial::init(image, nullptr) : CakeMaterial::init(material::kCandy))) return false;
    scheduleUpdate();
    return true;
}

CandyNode::~CandyNode() { _candyDelegate = nullptr; }

void CandyNode::onExit() {
    shakeSound.stop();
    CakeMaterial::onExit();
}

void CandyNode::enterShakeMode() {
    // A repeated call would otherwise stop the jiggle and begin the tilt anew.
    if (isShakeMode) return;
    isShakeMode = true;
    // Clears a tilt back from exitShakeMode that may still be running, which would fight this one.
    stopAllActions();
    runAction(act::then(act::rotateTo(kTiltSeconds, kTiltDegrees), [this] { playShakeAnimation(); }));
}

void CandyNode::playShakeAnimation() {
    isShaking = true;
    // The second move undoes the first, so the jar does not drift. One round takes a quarter of a
    // second.
    runAction(
        act::forever(act::sequence({act::moveBy(0.1f, kJiggle), act::moveBy(0.1f, -kJiggle), act::delay(0.05f)})));
    shakeSound.play("sounds/RuziRozuviv/SaltShaker.mp3");
}

void CandyNode::exitShakeMode() {
    if (!isShakeMode) return;
    // isShaking goes too, as it is what update looks at. Stopping the actions below also cancels a
    // tilt that has not reached the jiggle yet.
    isShakeMode = isShaking = false;
    stopAllActions();
    runAction(act::rotateTo(kTiltSeconds, 0));
    shakeSound.stop();
}

void CandyNode::update(float) {
    if (!isShaking || candiesInFlight >= kMostInFlight) return;
    Sprite* candy = Sprite::create(pickImage());
    if (!candy) return;

    ++candiesInFlight;
    // The spout is a point of the jar itself, so the candies start from where the tilt and jiggle
    // have taken it.
    candy->setPosition(convertToWorldSpace(kSpout));
    getParent()->addChild(candy, kCandyZOrder);

    const Vec2 landing = pickLandingPoint(candy->getPositionY());
    candy->setScale(randomHundredths(50, 199));
    const float degrees = randomHundredths(0, 36099);
    const float seconds = randomHundredths(10, 129);
    auto* fall = act::together({act::moveTo(seconds, landing), act::rotateTo(seconds, degrees)});
    // The candy runs its own action and may outlast the shaker, hence the weak reference.
    candy->runAction(act::then(fall, [candy, shaker = WeakRef(this)] {
        if (shaker && shaker->isRunning())
            shaker->onCandyLanded(candy);
        else
            candy->removeFromParent();
    }));
}

std::string CandyNode::pickImage() const {
    if (!candyImages.empty()) return Random::oneOf(candyImages);
    return "ui_public/makecake/motion/candy/c" + std::to_string(Random::between(1, kStandardCandies)) + ".png";
}

// Candies do not fall upward, unless the whole area lies above the spout.
Vec2 CandyNode::pickLandingPoint(float spoutHeight) const {
    const auto wholeBetween = [](float low, float high) {
        return static_cast<float>(Random::between(static_cast<int>(low), static_cast<int>(high)));
    };
    const Rect& area = candyLocatedArea;
    // For an area from 100 to 300 high, a spout at 250 limits landings to 240. A spout at 50 gives
    // 40, which is raised to 100, so the range does not turn upside down.
    const float top = std::max(area.minY(), std::min(area.maxY(), spoutHeight - kShortestFall));
    return {wholeBetween(area.minX(), area.maxX()), wholeBetween(area.minY(), top)};
}

void CandyNode::onCandyLanded(Node* candy) {
    // Makes room for another candy in update.
    --candiesInFlight;
    // The delegate takes the candy over, so it must not be removed here.
    if (_candyDelegate) return _candyDelegate->onCandyArriveDestination(candy);

    shakeSound.stop();
    candy->removeFromParent();
}
