/*
 * Writes a debug line, then has engine::immortal build the GameLaunchDelegate.
 */
#include "Classes/AppInit.h"

#include "Classes/GameLaunchDelegate.h"
#include "Engine/core/Immortal.h"
#include "Engine/core/Log.h"

void appInit() {
    engine::logLine(engine::LogLevel::Debug, "main", "appInit");
    engine::immortal<GameLaunchDelegate>();
}
