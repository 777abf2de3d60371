#pragma once

#include "Classes/KivraFramework/ZRObserver.h"
#include "Classes/Revode/Elements/EMLayerBase.h"

// The counter. It shows the day's number, and the shopkeeper stands behind it.
class SceneEMCheckstand : public EMLayerBase, public ZRObserver {
public:
    // The shopkeeper's node and its parent in every variant.
    static constexpr const char* kShopkeeperName = "waitress";
    static constexpr const char* kShopkeeperPlace = "Panel_model";

    static SceneEMCheckstand* create() { return engine::make<SceneEMCheckstand>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The old counter goes as the new one comes, and the shopkeeper moves across.
    bool change(const std::string& file) override;

    using EMLayerBase::update;
    void update(ZRObservable*, void*) override { showDay(rootNode); }

protected:
    const char* tapSound(const std::string& widgetName) const override;

private:
    void showDay(engine::Node* root) const;
};
