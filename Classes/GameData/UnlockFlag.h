// Cakes, ovens and decoration items remember their unlocking under one prefix, so their ids must differ.
#pragma once

bool hasUnlockFlag(int id);
void setUnlockFlag(int id);
