#pragma once

class PromotionDataInfo;

namespace engine {
class Sprite;
}

// Shows the app's icon at the size that the sprite has, or a stand-in if the icon is not on the device.
void showAppIcon(engine::Sprite* sprite, const PromotionDataInfo& app);
