/*
 * Checks the command-line driver at three levels: Commands inside this process, the built program
 * with its exit status and output, and the signal handling around the making of a Driver. The
 * signal cases run in processes of their own because handlers and a pending quit belong to the
 * whole process.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstring>
#include <string>

#include "Engine/core/Clock.h"
#include "Engine/platform/Application.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/Program.h"
#include "Tools/drive/Commands.h"

using engine::Application;
using testing::HasSubstr;

// One driver serves the whole script, so the order counts: name is null until the set line, and
// the later get sees it with its quotes escaped.
TEST(Drive, AnswersEveryLineWithJson) {
    drive::Driver driver({});
    drive::Commands commands(driver, 1);
    const struct {
        const char* line;
        bool ok;
        const char* holds;
    } script[] = {
        {"get name", true, R"({"ok":true,"value":null})"},
        {"set name a \"b\"", true, R"({"ok":true})"},
        {"get name", true, R"("value":"a \"b\"")"},
        {"wait DefaultScene", true, ""},
        {"frames 30", true, ""},
        {"tree", true, R"("image":"content/public/logo.png")"},
        {"stats", true, R"("missing":[])"},
        {"tap nothing", false, R"({"ok":false,"error":"nothing is not visible"})"},
        {"up 0", false, "not down"},
        {"frames many", false, "number"},
        {"frames 1 2", false, "too many"},
        {"shot /proc/no/such.png", false, "cannot write"},
        {"dance", false, "unknown command"},
    };
    for (const auto& step : script) {
        const drive::Answer answer = commands.run(step.line);
        EXPECT_EQ(answer.ok, step.ok) << step.line;
        EXPECT_THAT(answer.json, HasSubstr(step.holds)) << step.line;
    }
}

TEST(Drive, RefusesATimeThatTheClockCannotHold) {
    const std::string limit = std::to_string(engine::Clock::kLimitSeconds);
    // The most negative number has no absolute value, and the ends of 64 bits no count of microseconds.
    const struct {
        std::string time;
        bool refused;
    } cases[] = {{limit, false},
                 {"-" + limit, false},
                 {"4611686018427387904", true},
                 {"-4611686018427387904", true},
                 {"9223372036854775807", true},
                 {"-9223372036854775808", true},
                 {"-9223372036854775809", true}};
    for (const auto& c : cases) {
        // Errors are joined to the output so that the usage text is found on whichever stream it
        // was printed.
        const Finished drive = runProgram({DRIVE, "--time", c.time}, {.joinErrors = true});
        EXPECT_EQ(drive.status, c.refused ? 2 : 0) << c.time;
        EXPECT_EQ(drive.output.starts_with("usage: drive"), c.refused) << c.time;
    }
}

TEST(Drive, ASignalThatComesBeforeTheGameIsMadeStillEndsIt) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        inOwnProcess([signal] {
            // Clears whatever handling was inherited, so that the outcome rests on quitOnSignals
            // alone.
            std::signal(signal, SIG_DFL);
            Application::quitOnSignals();
            // std::raise returns after the handler has run, so the request to quit is already
            // there when the Driver is made; the first frame then fails.
            std::raise(signal);
            // The game's application is made as its library loads, after the signal.
            drive::Driver driver({});
            EXPECT_THROW(driver.frames(), drive::Failure);
        });
    }
}
