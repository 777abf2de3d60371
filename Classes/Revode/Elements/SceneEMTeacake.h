/*
 * Builds the trolley from the chosen variant and leaves animations, taps and changes to the base
 * class, except for the choice of tap sound.
 */
#pragma once

#include "Classes/Revode/Elements/EMLayerBase.h"

// The tea trolley.
class SceneEMTeacake : public EMLayerBase {
public:
    static SceneEMTeacake* create() { return engine::make<SceneEMTeacake>(); }
    bool init() override { return initWithCSBFile(chosenLayout(EMRevodeID::TEACAKE)); }

protected:
    const char* tapSound(const std::string& widgetName) const override;
};
