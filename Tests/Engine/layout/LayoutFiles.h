#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Engine/layout/ActionTimeline.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Stage.h"

// A stage, and an asset folder that the test writes its own layouts to.
class LayoutFiles : public testing::Test {
protected:
    LayoutFiles() { engine::FileUtils::getInstance()->setAssetRoot(folder); }
    ~LayoutFiles() override { std::filesystem::remove_all(folder); }

    void write(const std::string& name, std::string_view text) {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name) << text;
    }

    // Puts the layout on the stage, with its timeline running.
    void show(std::string_view text) {
        const std::string name = "layout" + std::to_string(++written);
        write(name, text);
        root = stage.add(engine::LayoutLoader::createNode(name));
        timeline = engine::LayoutLoader::runTimeline(root);
    }

    engine::Node& node(std::string_view name) { return *root->findByName(name); }

    static inline int written = 0;
    const std::filesystem::path folder = testing::TempDir() + "layouts-" + std::to_string(getpid());
    Stage stage;
    LogCapture log;
    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
};
