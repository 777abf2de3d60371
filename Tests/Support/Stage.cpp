/*
 * Steps the engine's director by hand, a fixed time per frame, and drains the autorelease pool
 * after each step. Touches are followed by a frame, so the scene runs between them.
 */
#include "Tests/Support/Stage.h"

#include <cmath>

using namespace engine;

Stage::Stage() {
    Director::getInstance()->replaceScene(Scene::create());
    frames();
}

Stage::~Stage() { Director::getInstance()->end(); }

void Stage::frames(int count) {
    for (int i = 0; i < count; ++i) {
        Director::getInstance()->update(kFrameSeconds);
        drainAutoreleasePool();
    }
}

// Rounds to the nearest frame: 0.5 s gives 30.
void Stage::seconds(float time) { frames(std::lround(time / kFrameSeconds)); }

void Stage::tap(Vec2 point) { drag(point, point, 0); }

void Stage::drag(Vec2 from, Vec2 to, int moves) {
    input().touchBegan(0, from);
    frames();
    for (int i = 1; i <= moves; ++i) {
        input().touchMoved(0, mix(from, to, float(i) / moves));
        frames();
    }
    input().touchEnded(0, to);
    frames();
}
