/*
 * Reads Xlib's number for the next request, so two readings differ by the requests sent between.
 */
#include "Tests/Engine/platform/XRequests.h"

#include <SDL_syswm.h>

unsigned long xRequestsSent(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return 0;
    return XNextRequest(system.info.x11.display);
}
