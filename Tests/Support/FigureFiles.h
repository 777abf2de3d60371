#pragma once

#include "Engine/render/Image.h"
#include "Engine/skeleton/SkeletonAnimation.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/TempFolder.h"

// An asset folder for small figures. Its atlas has "bar", 10 x 40, and on a second page of 100 x 100 "tile", 20 x 50.
class FigureFiles : public TempFolder {
public:
    FigureFiles() {
        engine::FileUtils::getInstance()->setAssetRoot(path());
        addPicture("bar.png", 10, 40);
        addPicture("sheet.png", 100, 100);
        write("figure.atlas", "page bar.png\npage sheet.png\n  region tile rect=60,10,20,50\n");
    }

    void addPicture(const std::string& name, int width, int height) const {
        engine::Image::create({width, height})->saveToFile(*this / name);
    }

    engine::SkeletonAnimation* skeleton(std::string_view text, float scale = 1) const {
        write("figure.json", text);
        return engine::SkeletonAnimation::create("figure.json", "figure.atlas", scale);
    }
};
