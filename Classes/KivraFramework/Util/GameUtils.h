#pragma once

class GameUtils {
public:
    GameUtils() = delete;

    // Milliseconds since 1970; 0 until it has been set.
    static long long getLaunchTime();
    static void setLaunchTime();

    // Both ends are included. An empty range is logged and gives `min`.
    static int randomI(int min, int max);
    // A number with that many decimals, from `min` to just short of `max` + 1.
    static float randomF(float min, float max, float decimals);
};
