#pragma once

#include <map>
#include <optional>

#include "Engine/scene/Scene.h"
#include "Tools/drive/Driver.h"
#include "Tools/drive/JavaHost.h"

// What is in the settings store when the game starts. Whatever is not given stays as it is there.
struct Save {
    std::optional<long long> coins;
    std::optional<long long> diamonds;
    std::optional<int> hearts;
    std::optional<int> tickets;
    std::optional<int> day;
    std::map<std::string, std::string> others;
};

// The real game, for a test to play by touch. It starts on an empty scene, past the splash, with the host ready to
// show videos. A process can hold only one in its life: see inOwnProcess().
class Game : public drive::Driver {
public:
    explicit Game(const Save& save = {}, const drive::Options& options = {});

    // Swaps the scene in.
    void open(engine::Scene* next);
    engine::Scene* scene() const;

    // As they are saved.
    long long coins() const;
    long long diamonds() const;
    std::string setting(const std::string& key) const;

    // The text of the topmost visible node of that name.
    std::string text(const std::string& name) const;
};

// Runs part of a test in a child process, whose failures fail the test. Use it for each row of a table that needs a
// fresh game, and for each run of a game that restarts. The test's own process must not have started a Game.
void inOwnProcess(const std::function<void()>& part);
