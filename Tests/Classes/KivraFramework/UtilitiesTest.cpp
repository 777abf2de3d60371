/*
 * Covers the small helpers for geometry, movement, dates, random numbers, files and the database.
 * The expected values sit right on the limits where a result flips: touching shapes, a leap day,
 * the ends of a random range. The file and database tests work in a Sandbox, and the database test
 * is one long sequence on a shared DBUtil instance, where each step builds on the rows and the
 * connection left by the one before.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "Classes/KivraFramework/Util/BezierParabolaTo.h"
#include "Classes/KivraFramework/Util/Collision.h"
#include "Classes/KivraFramework/Util/DBUtil.h"
#include "Classes/KivraFramework/Util/FileUtility.h"
#include "Classes/KivraFramework/Util/GameUtils.h"
#include "Classes/KivraFramework/Util/TimeUtil.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Sandbox.h"
#include "Tests/Support/Stage.h"

using namespace engine;
using kivraFramework::Polygon;
namespace fs = std::filesystem;

namespace {
Polygon square(float x, float side) { return Polygon({{x, 0}, {x + side, 0}, {x + side, side}, {x, side}}); }
}  // namespace

TEST(Polygon, HoldsItsLeftAndBottomEdgesButNotItsHollows) {
    // The top edge dips to (5, 6), so (5, 8) lies in the hollow. For (1, 6) and (-1, 6) a level
    // ray meets that corner exactly, which must not upset the count. Points on the left and bottom
    // edges are in, those on the right edge are out.
    const Polygon notched({{0, 0}, {10, 0}, {10, 10}, {5, 6}, {0, 10}});
    for (const Vec2 point : {Vec2(5, 5), {0, 5}, {5, 0}, {1, 6}}) EXPECT_TRUE(ptInPolygon(point, notched)) << point.x;
    for (const Vec2 point : {Vec2(15, 5), {10, 5}, {5, 8}, {-1, 6}})
        EXPECT_FALSE(ptInPolygon(point, notched)) << point.x;
    EXPECT_FALSE(ptInPolygon({}, Polygon()));
}

TEST(Collision, TellsTouchingFromApart) {
    // Shapes that only touch collide, here along x = 1.
    EXPECT_TRUE(polygonCollision(square(0, 1), square(1, 1)));
    EXPECT_FALSE(polygonCollision(square(0, 1), square(1.5f, 1)));
    // The bounding boxes overlap, but the slanted side runs along x + y = 22 and the square's
    // corner reaches only 20, so the test has to look along the diagonal as well.
    EXPECT_FALSE(polygonCollision(square(0, 10), Polygon({{22, 0}, {22, 22}, {0, 22}})));
    EXPECT_TRUE(circleCollision({{0, 0}, 3}, {{7, 0}, 4}));
    EXPECT_FALSE(circleCollision({{0, 0}, 3}, {{7.01f, 0}, 4}));
    // From the corner (10, 10) to (13, 14) is 3 across and 4 up, a distance of exactly 5. For (14,
    // 14) it is about 5.66.
    EXPECT_TRUE(polygonCircleCollision(square(0, 10), {{13, 14}, 5}));
    EXPECT_FALSE(polygonCircleCollision(square(0, 10), {{14, 14}, 5}));

    // Unlike the checks above, touching isn't enough here: (12, 5) is exactly 2 away and doesn't
    // overlap. Past a corner the true distance counts: 1.5 both ways is about 2.12, 1.4 both ways
    // about 1.98.
    const std::pair<Vec2, bool> circles[] = {
        {{12, 5}, false}, {{11.9f, 5}, true}, {{11.5f, 11.5f}, false}, {{11.4f, 11.4f}, true}, {{-1.5f, -1.5f}, false}};
    for (const auto& [centre, overlaps] : circles)
        EXPECT_EQ(rectangleCircleCollision({0, 10, 10, 0}, {centre, 2}), overlaps) << centre.x;
}

TEST(BezierParabolaTo, SwingsLeftAndEndsOnItsTarget) {
    Stage stage;
    Node* coin = stage.add(Node::create());
    coin->setPosition(100, 100);
    coin->runAction(BezierParabolaTo::create(1, {100, 100}, {100, 500}, 20, 90));
    stage.seconds(0.5f);
    // Halfway the coin is 15 to the left, three quarters of the 20 asked for. The tolerance allows
    // for frames that don't fall exactly on half a second.
    EXPECT_NEAR(coin->getPositionX(), 85, 0.5);
    stage.seconds(0.6f);
    // 1.1 seconds have passed for an action of 1 second, and the end must be exact, without
    // overshoot.
    EXPECT_EQ(coin->getPosition(), Vec2(100, 500));
}

TEST(TimeUtil, KnowsTheCalendar) {
    const struct {
        long long millis;
        int offset;
        const char* text;
        // Days are counted from 1 January of year 1 as day 0, in local time: the offset in hours
        // is added first, which moves the second case from 14 to 15 November. The last two cases
        // are one millisecond apart and fall on either side of midnight before a leap day.
        int absDay;
    } cases[] = {{0, 8, "1970-1-1 8:0:0", 719162},
                 {1700000000000, 8, "2023-11-15 6:13:20", 738838},
                 {951782400000, 0, "2000-2-29 0:0:0", 730178},
                 {951782399999, 0, "2000-2-28 23:59:59", 730177}};
    for (const auto& c : cases) {
        const auto date = TimeUtil::convertToDate(c.millis, c.offset);
        EXPECT_EQ(TimeUtil::convertToDateFormat(date, "%d-%d-%d %d:%d:%d"), c.text);
        EXPECT_EQ(TimeUtil::absDay(date), c.absDay);
    }
    // The result must grow with the format, here to 500 characters, and not be cut to a fixed
    // length.
    EXPECT_EQ(TimeUtil::convertToDateFormat({}, "%500d").size(), 500u);
}

TEST(GameUtils, DrawsCoverTheirRangeAndSurviveAnEmptyOne) {
    std::set<int> wholes, hundredths;
    for (int i = 0; i < 10000; ++i) {
        wholes.insert(GameUtils::randomI(-1, 1));
        // Two decimals are asked for, and the upper bound covers its hundredths too: 0.50 to 1.99
        // makes 150 values. With 10000 draws the chance of missing one of them is negligible.
        // Rounding removes the float error before the values are compared.
        hundredths.insert(std::lround(GameUtils::randomF(0.5f, 1, 2) * 100));
    }
    EXPECT_EQ(wholes, (std::set{-1, 0, 1}));
    EXPECT_EQ(hundredths.size(), 150u);
    EXPECT_EQ(*hundredths.begin(), 50);
    EXPECT_EQ(*hundredths.rbegin(), 199);

    // A range whose upper bound is below its lower one gives the lower bound.
    EXPECT_EQ(GameUtils::randomI(5, 4), 5);
    EXPECT_EQ(GameUtils::randomF(5, 4, 0), 5);
}

TEST(FileUtility, MakesAndEmptiesDirectoriesWithoutFollowingLinks) {
    const Sandbox box;
    // As every folder of the game: none is open to other users unless the creation mask allows it.
    for (const mode_t mask : {022, 002, 077}) {
        // The mask belongs to the whole process and applies to each directory made after this
        // line. For 022 the folder must come out as 0755, for 077 as 0700.
        umask(mask);
        const std::string folder = box / ("made under " + std::to_string(mask));
        EXPECT_TRUE(FileUtility::createDirectory(folder));
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms(0777 & ~mask)) << mask;
    }
    EXPECT_TRUE(FileUtility::createDirectory(box / "top"));
    // A path that already exists counts as success, even the plain file further down. A missing
    // parent is a failure, since only the last level is made.
    EXPECT_TRUE(FileUtility::createDirectory(box / "top"));
    EXPECT_FALSE(FileUtility::createDirectory(box / "no/parent"));
    box.write("plain", "x");
    EXPECT_TRUE(FileUtility::createDirectory(box / "plain"));

    box.write("top/deep/er/file", "x");
    box.write("outside/file", "x");
    fs::create_directory_symlink(box / "outside", box / "top/link");
    EXPECT_TRUE(FileUtility::removeDir(box / "top"));
    // The directory itself stays; only its contents go.
    EXPECT_TRUE(FileUtility::isDir(box / "top"));
    EXPECT_FALSE(fs::exists(box / "top/deep"));
    // Reached through the link, so this shows both that the link was left in place and that the
    // file behind it was not deleted.
    EXPECT_TRUE(FileUtility::isFileExist(box / "top/link/file"));

    for (const auto& [path, directory] :
         {std::pair{"a/b/c.png", "a/b"}, {"a/b.png", "a/b.png"}, {"b.png", "b.png"}, {"dir/", "dir"}})
        EXPECT_EQ(FileUtility::getFileDirectory(path), directory);
}

TEST(DBUtil, KeepsRowsInARealFile) {
    const Sandbox box;
    const LogCapture log;
    DBUtil* db = DBUtil::getInstance();
    // Before a database is open, a statement must fail and not crash.
    EXPECT_FALSE(db->createTable("create table early(id)"));
    EXPECT_FALSE(db->openDatabase("no/folder.db"));

    // Long enough to show that neither the statement nor the cell read back is cut to a fixed
    // length.
    const std::string longName(2000, 'x');
    ASSERT_TRUE(db->openDefaultDatabase());
    EXPECT_TRUE(db->createTable("create table cake(id, name)"));
    // Values go into the statement as they are, so texts bring their own quotes, and nullptr ends
    // the list.
    EXPECT_TRUE(db->insertData("cake", "1", "'sponge'", nullptr));
    EXPECT_TRUE(db->insertData("cake", "2", "null", nullptr));
    EXPECT_TRUE(db->insertData("cake", "3", "'burnt'", nullptr));
    // One value for two columns is refused, which makes the single log line counted below.
    EXPECT_FALSE(db->insertData("cake", "4", nullptr));
    EXPECT_TRUE(db->updateData("cake", ("name = '" + longName + "'").c_str(), "id = 1"));
    EXPECT_TRUE(db->deleteData("cake", "id = 3"));
    EXPECT_EQ(log.count("DBUtil insert data failed!"), 1);

    // A connection that was left open would keep this lock.
    EXPECT_TRUE(db->createTable("begin exclusive"));
    ASSERT_TRUE(db->openDatabase(DEFAULT_DB_NAME));
    // The first row holds the column names, and a null cell reads as an empty text. For a table
    // that doesn't exist one empty row comes back.
    EXPECT_EQ(db->findData("cake", "id = 2"), (SQLTable{{"id", "name"}, {"2", ""}}));
    EXPECT_EQ(db->findAllData("pie"), SQLTable(1));

    SQLTable rows = db->findAllData("cake", "order by id desc");
    // Takes the row of names out of the table passed in, so the comparison below sees data rows
    // only and getRows() doesn't count the names.
    const SQLResult result(rows);
    EXPECT_EQ(rows, (SQLTable{{"2", ""}, {"1", longName}}));
    EXPECT_EQ(result.getRows(), 2);
    EXPECT_EQ(result.getCloumnIndex("name"), 1);
    EXPECT_EQ(result.getCloumnIndex("price"), -1);
    EXPECT_TRUE(db->closeDatabase());
    // Closing again with nothing open still succeeds.
    EXPECT_TRUE(db->closeDatabase());
}
