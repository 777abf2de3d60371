/*
 * Replays recorded scrolls through Glide and demands the same places, float for float. Each table
 * row gives a glide its numbers and velocity, and the test steps it at the stage's frame length
 * while a callback moves the place and tells the glide whether it has left the row's range. Even a
 * change in rounding makes the collected places differ.
 */
#include "Engine/ui/Glide.h"

#include <gtest/gtest.h>

#include <vector>

#include "Tests/Support/Stage.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Per = Glide::Per;

// The numbers of the game's three scroll views, and the places of a scroll that each of them let go, frame by frame
// until the glide stopped, as they were before they shared this glide. A scroll between `end` and 0 starts at
// `start`, and the glide is given `velocity` along it.
struct Recorded {
    const char* view;
    Glide::Numbers numbers;
    float start, velocity, end;
    std::vector<float> places;
};

// The first step shows the velocity's unit: per frame it is added whole, -1100 - 18 = -1118, while
// per second a frame takes its share, 5.625 of 337.5. The per-frame steps shrink as 18, 16.2,
// 14.58 until the next would be under the last number: with 2 there, 2.19 is taken and 1.97 is
// not. Beyond an end, the per-frame rows stop at once, but the braking row goes on in steps of
// 2.61, 1.34 and 0.69.
const Recorded kRecorded[] = {
    {"scroll view, free",
     {Per::Second, 0.3f, 0.025f, 30},
     -1877.5f,
     337.499969f,
     -3800,
     {-1871.875f,   -1866.55396f, -1861.52051f, -1856.75903f, -1852.25488f, -1847.99414f, -1843.96362f, -1840.151f,
      -1836.54431f, -1833.13257f, -1829.90515f, -1826.85217f, -1823.96423f, -1821.2323f,  -1818.64807f, -1816.20349f,
      -1813.89099f, -1811.70349f, -1809.63416f, -1807.67664f, -1805.82495f, -1804.07336f, -1802.41638f, -1800.849f,
      -1799.36621f, -1797.96362f, -1796.63684f, -1795.38171f, -1794.19446f, -1793.07129f, -1792.00891f, -1791.00391f,
      -1790.05322f, -1789.15393f, -1788.30322f, -1787.49841f, -1786.73718f, -1786.01709f, -1785.33594f, -1784.69153f,
      -1784.08191f, -1783.50525f, -1782.95984f, -1782.44385f}},
    {"scroll view, braking past its end",
     {Per::Second, 0.3f, 0.025f, 30},
     -45.9999237f,
     449.999969f,
     -3800,
     {-38.4999237f, -31.4052277f, -24.6939335f, -18.3453217f, -12.3397923f, -6.65880489f, -1.28482151f, 3.79874897f,
      6.408741f, 7.74875546f, 8.43674183f}},
    {"reporting scroll view, free",
     {Per::Frame, 0.9f, 0, 2},
     -1100,
     -18,
     -2600,
     {-1118,        -1134.19995f, -1148.77991f, -1161.90186f, -1173.71167f, -1184.34045f, -1193.90637f,
      -1202.51575f, -1210.26416f, -1217.23767f, -1223.51392f, -1229.16248f, -1234.24622f, -1238.82153f,
      -1242.93933f, -1246.64539f, -1249.98083f, -1252.98267f, -1255.68433f, -1258.11584f, -1260.3042f}},
    {"reporting scroll view, stopped by its end",
     {Per::Frame, 0.9f, 0, 2},
     -2450,
     -27,
     -2600,
     {-2477, -2501.30005f, -2523.17017f, -2542.85327f, -2560.56787f, -2576.51099f, -2590.85986f, -2603.77393f}},
    {"grid view, free",
     {Per::Frame, 0.9f, 0, 0.9f},
     -1100,
     -18,
     -2395,
     {-1118,        -1134.19995f, -1148.77991f, -1161.90186f, -1173.71167f, -1184.34045f, -1193.90637f, -1202.51575f,
      -1210.26416f, -1217.23767f, -1223.51392f, -1229.16248f, -1234.24622f, -1238.82153f, -1242.93933f, -1246.64539f,
      -1249.98083f, -1252.98267f, -1255.68433f, -1258.11584f, -1260.3042f,  -1262.27368f, -1264.04626f, -1265.6416f,
      -1267.07739f, -1268.36963f, -1269.53259f, -1270.57935f, -1271.52136f}},
    {"grid view, stopped by its end",
     {Per::Frame, 0.9f, 0, 0.9f},
     -2300,
     -18,
     -2395,
     {-2318, -2334.19995f, -2348.78003f, -2361.9021f, -2373.71191f, -2384.34082f, -2393.90674f, -2402.51611f}},
};

}  // namespace

TEST(Glide, MovesFrameByFrameAsEachScrollViewDidBeforeItsGlideWasShared) {
    for (const Recorded& row : kRecorded) {
        Glide glide({row.velocity, 0}, row.numbers);
        float place = row.start;
        std::vector<float> places;
        bool going = true;
        // One place more than recorded is let through, so a glide that does not stop fails the
        // comparison instead of looping forever.
        while (going && places.size() <= row.places.size()) {
            // The callback moves first and judges after, so the first place beyond an end is still
            // recorded.
            going = glide.step(Stage::kFrameSeconds, [&](Vec2 way) {
                place += way.x;
                places.push_back(place);
                return place < row.end || place > 0;
            });
        }
        EXPECT_EQ(places, row.places) << row.view;
        EXPECT_FALSE(glide.isGliding()) << row.view;
    }
}
