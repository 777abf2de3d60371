#pragma once

#include <gtest/gtest.h>

#include "Engine/layout/ActionTimeline.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Stage.h"
#include "Tests/Support/TempFolder.h"

// A stage, and an asset folder that the test writes its own layouts to.
class LayoutFiles : public testing::Test {
protected:
    LayoutFiles() { engine::FileUtils::getInstance()->setAssetRoot(folder.path()); }

    // Puts the layout on the stage, with its timeline running.
    void show(std::string_view text) {
        const std::string name = "layout" + std::to_string(++written);
        folder.write(name, text);
        root = stage.add(engine::LayoutLoader::createNode(name));
        timeline = engine::LayoutLoader::runTimeline(root);
    }

    engine::Node& node(std::string_view name) { return *root->findByName(name); }

    int written = 0;
    TempFolder folder;
    Stage stage;
    LogCapture log;
    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
};
