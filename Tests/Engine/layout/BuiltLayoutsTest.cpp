/*
 * Loads every layout file of the built assets, once for each language, and plays it through; a
 * single logged line fails the test and names the file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/layout/LayoutInstance.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/BuiltAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Stage.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(BuiltLayouts, AllLoadAndPlayWithoutAMistakeOrAMissingFile) {
    Stage stage;
    const fs::path assets = builtAssets();
    FileUtils::getInstance()->setAssetRoot(assets);

    for (const std::string language : {"res-normal-en", "res-normal-zh"}) {
        // The language folder comes before the common one, so a translated file is found first.
        FileUtils::getInstance()->setSearchPaths({language, "res-normal", language + "/csb", "res-normal/csb"});
        for (const fs::path& folder : {assets / language, assets / "res-normal"}) {
            for (const auto& entry : fs::recursive_directory_iterator(folder / "csb")) {
                if (!entry.is_regular_file()) continue;
                // A new capture for each file keeps one layout's messages from being counted
                // against the next.
                LogCapture log;
                Node* root = LayoutLoader::createNode(entry.path().lexically_relative(folder));
                if (ActionTimeline* timeline = LayoutLoader::runTimeline(root)) {
                    const auto& animations = root->getComponent<LayoutInstance>()->document->animations;
                    // From frame 0 to the last frame of the last animation, all of them are played
                    // in one go. Without looping, the stepping below comes to an end.
                    timeline->gotoFrameAndPlay(0, animations.back().last, false);
                    while (timeline->isPlaying()) timeline->step(Stage::kFrameSeconds);
                }
                EXPECT_EQ(log.lines().size(), 0u) << entry.path();
                stage.frames();
            }
        }
    }
}
