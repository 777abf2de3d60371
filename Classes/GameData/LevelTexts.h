// How the current star level is put to the player.
#pragma once

#include <string>

namespace levelTexts {

std::string badgeImage(int level);
std::string title();
// What to strive for next.
std::string nextGoal();
std::string priceBonus();

}  // namespace levelTexts
