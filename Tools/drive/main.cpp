// drive: plays the game from commands on standard input, and answers each with one line of JSON.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "Engine/core/Clock.h"
#include "Engine/platform/Application.h"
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
    // Compared both ways, for the most negative number has no absolute value.
    if (name == "--time")
        return parse(value, options.time) && options.time >= -engine::Clock::kLimitSeconds &&
               options.time <= engine::Clock::kLimitSeconds;
    if (name == "--data-dir") return !(options.dataDir = value).empty();
    if (name == "--language") return !(options.language = value).empty();

    const std::size_t cross = value.find('x');
    return name == "--size" && cross != value.npos && parse(value.substr(0, cross), options.width) &&
           parse(value.substr(cross + 1), options.height) && options.width > 0 && options.height > 0;
}

// Written to by the handler of the signals that end the game, so that a wait for the next command ends too. Its pipe
// stays open as long as the process, for a signal may come at any moment.
int wakeDescriptor = -1;

void wake() { [[maybe_unused]] const ssize_t written = write(wakeDescriptor, "", 1); }

// The commands on standard input, one a line, until it ends or the game is asked to end.
class CommandInput {
public:
    CommandInput() {
        if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) throw drive::Failure("cannot make a pipe");
        wakeDescriptor = wakePipe[1];
        engine::Application::quitOnSignals(wake);
    }

    bool next(std::string& line) {
        for (;;) {
            if (engine::Application::isQuitting()) return false;
            if (const std::size_t end = buffered.find('\n'); end != buffered.npos) {
                line = buffered.substr(0, end);
                buffered.erase(0, end + 1);
                return true;
            }
            if (atEnd) {
                line = std::exchange(buffered, {});
                return !line.empty();
            }
            pollfd waits[] = {{.fd = STDIN_FILENO, .events = POLLIN}, {.fd = wakePipe[0], .events = POLLIN}};
            if (poll(waits, std::size(waits), -1) < 0 && errno != EINTR) return false;
            if (!(waits[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) continue;
            char bytes[4096];
            const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
            if (count > 0) buffered.append(bytes, count);
            atEnd = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
        }
    }

private:
    int wakePipe[2] = {-1, -1};
    std::string buffered;
    bool atEnd = false;
};

bool runCommands(const drive::Options& options) {
    drive::Driver driver(options);
    drive::Commands commands(driver, options.seed);
    CommandInput input;
    bool allOk = true;
    for (std::string line; input.next(line);) {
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
