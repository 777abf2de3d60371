#pragma once

#include <functional>

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/KivraFramework/StudioLayer.h"

class EMConfig;

// The tile of one variant: locked, for sale, owned or in use. Whether it is locked is decided when it is built.
class EMIcon : public StudioLayer {
public:
    using SelectedCallback = std::function<void(EMConfig*)>;

    static EMIcon* create(EMConfig* variant);
    bool initWithCfg(EMConfig* variant);

    // Called after the variant was bought or picked, even if its element was too busy to change.
    void setOnSelectedFunc(SelectedCallback callback) { onSelected = std::move(callback); }
    void refresh();

private:
    void showOffer();
    void setShown(const std::string& name, bool shown) { view(name)->setVisible(shown); }

    void onButtonClicked(engine::Ref* sender);
    void select();
    void buy();
    void confirmPurchase(Currency currency, int price);

    EMConfig* config = nullptr;
    SelectedCallback onSelected;
};
