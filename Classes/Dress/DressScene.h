#pragma once

#include "Classes/GameData/SORT.h"
#include "Classes/KivraFramework/PopupBase.h"

namespace engine {
class Scene;
}
class DressSelectLayer;
class Prop;
class Protagonist;

// The dress-up screen: the shopkeeper beside her wardrobe. A tap puts on what she owns, and offers what she does not.
class DressScene : public StudioLayer {
public:
    static engine::Scene* scene();
    static DressScene* create() { return engine::make<DressScene>(); }
    bool init() override;

    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override { return true; }
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;

private:
    using StudioLayer::onButtonClick;

    void buildUIview();
    void buildModel();
    void buildSelectLayer();

    virtual void onButtonClick(engine::Ref* sender);
    void onDressSelected(int index);
    void buyDress(Prop* item);
    void onDressBought(PopupEvent event, Prop* item);
    void addParticles(SORT sort);
    engine::ui::CheckBox* findTab(SORT sort) const;

    // Whether this run has yet to show its hint.
    static bool m_bSession;

    Protagonist* figure = nullptr;
    DressSelectLayer* selectLayer = nullptr;
    std::vector<Prop*> shownItems;
};
