// drive: plays the game from commands on standard input, and answers each with one line of JSON.
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "Engine/core/Clock.h"
#include "Tools/drive/Commands.h"

namespace {

constexpr const char* kUsage =
    "usage: drive [--data-dir DIR] [--size WxH] [--language en|zh] [--seed N] [--time UNIX_SECONDS]\n";

template <class T>
bool parse(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end();
}

bool parseOption(std::string_view name, std::string_view value, drive::Options& options) {
    if (name == "--seed") return parse(value, options.seed);
    if (name == "--time") return parse(value, options.time) && std::abs(options.time) <= engine::Clock::kLimitSeconds;
    if (name == "--data-dir") return !(options.dataDir = value).empty();
    if (name == "--language") return !(options.language = value).empty();

    const std::size_t cross = value.find('x');
    return name == "--size" && cross != value.npos && parse(value.substr(0, cross), options.width) &&
           parse(value.substr(cross + 1), options.height) && options.width > 0 && options.height > 0;
}

bool runCommands(const drive::Options& options) {
    drive::Driver driver(options);
    drive::Commands commands(driver, options.seed);
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        const drive::Answer answer = commands.run(line);
        std::cout << answer.json << std::endl;
        allOk &= answer.ok;
    }
    return allOk;
}

}  // namespace

int main(int argc, char** argv) {
    drive::Options options;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 < argc && parseOption(argv[i], argv[i + 1], options)) continue;
        std::cerr << kUsage;
        return 2;
    }
    try {
        return runCommands(options) ? 0 : 1;
    } catch (const drive::Failure& failure) {
        std::cerr << "drive: " << failure.what() << '\n';
        return 1;
    }
}
