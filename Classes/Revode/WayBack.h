// Leaving the kitchen or the decorating table before the cake is finished.
#pragma once

void fadeBackToShop();
// Goes back if the player says yes to that text.
void askToGoBackToShop(int questionId);
