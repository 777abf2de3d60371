// What the title and the shop have in common.
#pragma once

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"

// Both play one tune, so that it runs on from the one into the other.
inline void playShopMusic() { BVAudioUtil::getInstance()->playBackGroundMusic("sounds/RevodeMain/Happy_Ukulele.mp3"); }

// The answer to the back key. It is the host that quits, if the player confirms.
inline void askToQuit() { BVSystemFunction().popAlertDialog("确认退出游戏吗？", "取消"); }
