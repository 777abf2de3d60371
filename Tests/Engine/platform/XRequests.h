#pragma once

struct SDL_Window;

// How many requests the connection of an SDL window has sent to its X server so far; 0 off X. Apart from the tests,
// whose framework's names X's macros would take.
unsigned long xRequestsSent(SDL_Window* window);
