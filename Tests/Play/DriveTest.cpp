#include <gmock/gmock.h>

#include <string>

#include "Engine/core/Clock.h"
#include "Tests/Support/Program.h"
#include "Tools/drive/Commands.h"

using testing::HasSubstr;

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
    const struct {
        std::string time;
        int status;
    } cases[] = {{limit, 0}, {"-" + limit, 0}, {"4611686018427387904", 2}, {"-4611686018427387904", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(runProgram({DRIVE, "--time", c.time}).status, c.status) << c.time;
    }
}
