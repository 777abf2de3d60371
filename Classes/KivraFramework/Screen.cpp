/*
 * Holds the shared screen values, which are zero or false until launch sets them.
 */
#include "Classes/KivraFramework/Screen.h"

namespace kivraFramework {

engine::Size DESIGN_SIZE;
engine::Size SCREEN_SIZE;
engine::Size DESIGN_OFFSET;
float DESIGN_SCALE = 0;
float BAC_SCALE = 0;
bool IPHONE_X = false;
int RESOLUTION_TYPE = 0;

}  // namespace kivraFramework
