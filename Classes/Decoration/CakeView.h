// The cake that is being decorated: its armature, and all that is put on it. It hears no touches itself; the scene
// drives it, with world points.
//
// It also keeps the books. A chosen part or a sticker is taken from the stock when it is put on, and goes back when it
// is replaced or taken off. A paint or a sprinkle costs one item however much is used, and is paid for at the finish.
#pragma once

#include <map>

#include "Classes/Decoration/CakeDecorationChangeDelegate.h"
#include "Classes/Decoration/ScaleDecorateDelegate.h"
#include "Classes/KivraFramework/Util/Polygon.h"
#include "Engine/scene/Node.h"

namespace engine {
class Armature;
class Touch;
}  // namespace engine

class SmearBone;

class CakeView : public engine::Node, public ScaleDecorateDelegate {
public:
    // What is selected while a step's own tool paints.
    static constexpr int kScraperId = 10111;

    // Null if the cake has no armature.
    static CakeView* create(int cakeId) { return engine::make<CakeView>(cakeId); }
    virtual bool init(int cakeId);

    CakeDecorationChangeDelegate* getDelegate() const { return delegate; }
    void setDelegate(CakeDecorationChangeDelegate* listener) { delegate = listener; }
    // Hears the share of the cake that the scraper has covered.
    std::function<void(float)> getScraperUseCallback() const { return scraperUseCallback; }
    void setScraperUseCallback(std::function<void(float)> callback) { scraperUseCallback = std::move(callback); }
    // The item that whatever is put on next is recorded as.
    void setCurrentSelectedDecorateID(int id) { currentSelectedDecorateID = id; }

    // The control bones are those that the current step works on.
    void setCurrentControlBoneName(const std::vector<std::string>& boneNames);
    // Ignores a name that the armature lacks.
    void addCurrentControlBoneName(const std::string& name);
    std::vector<std::string> getCurrentControlBoneNames() const { return currentControlBoneNames; }

    // Only the animated form calls back.
    void showNextPieceOfCake(bool animated, std::function<void()> callback);
    // Makes these the control bones, each to be painted towards its image, skipping those that the armature lacks.
    // A bone keeps its paint from earlier steps; where its image is missing, the brush rubs that out.
    void changeControlBone(const std::vector<std::string>& boneNames, const std::vector<std::string>& imagePaths);
    void drawAtPosition(engine::Vec2 point);
    // One stroke of the knife on the doll's skirt. Calls back once the cut is complete.
    void doClipAction(const std::function<void()>& callback);

    // Bones whose names differ only in their last digit count as one decoration.
    void changeCakeDecoration(const std::string& boneName, const std::string& imagePath);
    // Keeps a sticker only if its foot stands on the cake.
    void addDecoration(const std::string& imagePath, engine::Vec2 point);
    void addCandy(engine::Node* candy, engine::Vec2 point);
    void onScaleItemTouchBegin(ScaleDecorate* sticker, engine::Vec2 location) override;
    void onScaleItemTouchEnd(ScaleDecorate* sticker, engine::Vec2 location) override;

    // Parts by group name, then each sticker, then paints and sprinkles.
    std::vector<int> getCakeDecorations() const;
    // Pays for the paints and sprinkles, at every call.
    void syncCakeCandyAndSmearItemData();

    // A bone that the armature lacks stands at the cake's middle, and has an empty area.
    engine::Vec2 getBoneWorldPosition(const std::string& name) const;
    engine::Rect getCakeMaskAreaInWorldSpace() const { return areaInWorldSpace(mask); }
    engine::Rect getCandyAreaInWorldSpace() const { return areaInWorldSpace(candyContainer); }
    kivraFramework::Polygon getMaskPolygon() { return outlineOf(mask); }
    kivraFramework::Polygon getCandyContainerPolygon() { return outlineOf(candyContainer); }
    // Blinks the outline of an area, unless one is blinking already.
    void showControlAreaTip(bool candyArea);
    void removeControlAreaTip();

    // The view never listens.
    void initListener() {}
    void setTouchEnable(bool) {}
    bool touchBegan(engine::Touch*) { return true; }
    void touchMoved(engine::Touch*) {}
    void touchEnded(engine::Touch*) {}
    void touchcancel(engine::Touch*) {}

private:
    using Node::init;

    // Where things may be put. Its bone and the picture of its outline share its name.
    struct Area {
        const char* name;
        const char* tipImage;
        kivraFramework::Polygon outline;
    };

    std::string imageNamed(std::string_view name) const;
    engine::Node* displayOf(const std::string& boneName) const;
    engine::Vec2 bonePositionInView(const std::string& name) const;

    SmearBone* preparePaintLayer(const std::string& boneName, const std::string& imagePath);
    void onPaintProgress(float progress);

    void showOnBone(const std::string& boneName, const std::string& imagePath);
    void showPlainDoll();
    void recordCandyOrSmear();
    void tellDelegate(int id);

    const kivraFramework::Polygon& outlineOf(Area& area);
    bool isInside(Area& area, engine::Vec2 point);
    engine::Rect areaInWorldSpace(const Area& area) const;

    int cakeId = 0;
    engine::Armature* armature = nullptr;
    // Every paint layer by its bone, and those of this step, of which the first reports progress.
    std::map<std::string, engine::RefPtr<SmearBone>> smearBones;
    std::vector<SmearBone*> activeSmearBones;
    int pieceIndex = 0;
    int clipCount = 0;
    std::vector<std::string> currentControlBoneNames;
    Area mask{"mask", "dottedLine", {}};
    Area candyContainer{"candy_container", "candy_dottedLine", {}};
    engine::Node* controlAreaTip = nullptr;

    int currentSelectedDecorateID = 0;
    std::map<std::string, int> boneDecorations;
    std::vector<int> stickerIds;
    std::vector<int> candyAndSmearIds;

    std::function<void(float)> scraperUseCallback;
    CakeDecorationChangeDelegate* delegate = nullptr;
};
