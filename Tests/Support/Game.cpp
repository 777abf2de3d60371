/*
 * Starts the real game for a test from chosen saved values, and lets parts of a test run in forked
 * children. The constructor fills the settings store before it runs any frames, then swaps in an
 * empty scene. coins(), diamonds() and setting() read that same store, not the screen.
 * inOwnProcess() gets a child's verdict through its exit status alone.
 */
#include "Tests/Support/Game.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

const char* const kCoinsKey = "key_gold_number";
const char* const kDiamondsKey = "key_diamond_number";

void store(const char* key, std::optional<long long> value) {
    if (value) Settings::getInstance()->setString(key, std::to_string(*value));
}

// The test's results so far, which a forked child inherits.
const testing::TestResult& resultSoFar() { return *testing::UnitTest::GetInstance()->current_test_info()->result(); }

// Looks only at results from index `parts` on: with 2 before the fork and 3 now, just the one at
// index 2 counts.
bool failedSince(int parts) {
    const testing::TestResult& result = resultSoFar();
    for (int i = parts; i < result.total_part_count(); ++i)
        if (result.GetTestPartResult(i).failed()) return true;
    return false;
}

}  // namespace

Game::Game(const Save& save, const drive::Options& options) : Driver(options) {
    store(kCoinsKey, save.coins);
    store(kDiamondsKey, save.diamonds);
    store("key_lv_hearts", save.hearts);
    store("KEY_TICKET_COUNT", save.tickets);
    store("THIS_DAY_KEY", save.day);
    // Written last, so a key that also belongs to a field above ends up with the value given here.
    for (const auto& [key, value] : save.others) Settings::getInstance()->setString(key, value);

    frames();
    BVAdsManager::getInstance()->setKivraPrepared(true);
    open(Scene::create());
}

void Game::open(Scene* next) {
    Director::getInstance()->replaceScene(next);
    frames(2);
}

Scene* Game::scene() const { return Director::getInstance()->getRunningScene(); }

long long Game::coins() const { return std::atoll(setting(kCoinsKey).c_str()); }

long long Game::diamonds() const { return std::atoll(setting(kDiamondsKey).c_str()); }

std::string Game::setting(const std::string& key) const { return Settings::getInstance()->getString(key); }

std::string Game::text(const std::string& name) const {
    const Node* node = drive::find(name);
    if (!node) throw drive::Failure(name + " is not visible");
    return drive::textOf(node);
}

void inOwnProcess(const std::function<void()>& part) {
    // A forked child has none of the JVM's threads, and dies at its first call into it.
    ASSERT_EQ(JavaEnvHelper::getInstance()->getJNIEnv(), nullptr) << "a game has run in this process before";
    // Text still buffered at the fork would be copied into the child and come out twice.
    std::fflush(nullptr);
    const int partsBefore = resultSoFar().total_part_count();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            part();
        } catch (const std::exception& error) {
            // Recorded as a failed result, so failedSince() sees it, and the child still reaches
            // its _exit() instead of unwinding into the rest of the test.
            ADD_FAILURE() << error.what();
        }
        // _exit() does not flush stdio, so the child's messages would be lost without this.
        std::fflush(nullptr);
        // Only its own failures: one of an earlier part has been told already.
        _exit(failedSince(partsBefore));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The raw wait status is 0 only after an exit with code 0: a failed part gives 256, and death
    // by a signal is not 0 either.
    EXPECT_EQ(status, 0) << "a part of the test failed in its own process";
}
