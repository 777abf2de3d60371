#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/render/Texture2D.h"
#include "Tools/drive/Driver.h"

namespace bench {

// In milliseconds.
using Times = std::vector<double>;

double toMillis(std::chrono::nanoseconds time);

// Times the frames of a driven game, each from its input until GL has finished drawing it. What a bot spends on
// looking at the screen does not count.
class Recorder {
public:
    static constexpr const char* kSceneChange = "scene_change";

    explicit Recorder(drive::Driver& driver);
    ~Recorder();

    // Files the frames of `play` under that name. Those of a scene change go under kSceneChange, whenever they come.
    void record(const std::string& scene, const std::function<void()>& play);

    const std::map<std::string, Times>& getScenes() const { return scenes; }
    // Of drawing one picture over the whole window. They are taken between the frames, to meet the same load.
    const Times& getFills() const { return fills; }

private:
    void onFrame();
    bool followSceneChange();
    void timeFill();

    drive::Driver& driver;
    std::string recording;
    std::map<std::string, Times> scenes;
    Times fills;
    engine::RefPtr<engine::Texture2D> backdrop;
    engine::WeakRef<engine::Node> lastScene;
    bool wasChoosing = false;
    int arrivalFramesLeft = 0;
    int frameCount = 0;
};

}  // namespace bench
