/*
 * Loads every armature and skeleton in the built assets and expects a silent log and no missing
 * file.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Engine/skeleton/Armature.h"
#include "Engine/skeleton/ArmatureDataManager.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/BuiltAssets.h"
#include "Tests/Support/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(BuiltFigures, AllLoadWithoutAMistakeOrAMissingFile) {
    const fs::path assets = builtAssets() / "res-normal";
    FileUtils::getInstance()->setAssetRoot(assets);
    LogCapture log;
    int figures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path file = entry.path().lexically_relative(assets);
        if (file.extension() == ".ExportJson") {
            // Files are named relative to the asset root. The armature inside must bear the file's
            // stem as its name, or the next line gets null.
            ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
            figures += Armature::create(file.stem()) != nullptr;
        } else if (file.extension() == ".atlas") {
            // The skeleton lies beside its atlas under the same stem. The path is copied because
            // replace_extension changes it in place.
            figures += SkeletonAnimation::create(fs::path(file).replace_extension(".json"), file) != nullptr;
        }
    }
    // Without this an empty folder would pass. The count includes successes only; a failed load
    // has to show in the log or among the missing files.
    EXPECT_GT(figures, 0);
    EXPECT_THAT(log.lines(), testing::IsEmpty());
    EXPECT_THAT(FileUtils::getInstance()->getMissingFiles(), testing::IsEmpty());
}
