#pragma once

#include "Engine/storage/FileUtils.h"
#include "Tests/Support/OwnAssets.h"

// A temporary folder that serves as both the asset tree and the data folder, for tests with small tables of their own.
class Sandbox : public OwnAssets {
public:
    Sandbox() {
        engine::FileUtils::getInstance()->setAssetRoot(path());
        engine::FileUtils::getInstance()->setWritablePath(path());
    }
};
