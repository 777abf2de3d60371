/*
 * Starts another program with two pipes to it and collects what it writes, all under one deadline
 * that is set at construction. Reading goes through readUntil(), which appends to the one buffer
 * that readLine() scans and output() returns. The status is set once, when the program fails to
 * start or is reaped; from then on signal(), wait() and the destructor leave the pid alone, as the
 * system may give that number to another process. wait() closes the input, so any write() has to
 * come before it.
 */
#include "Tests/Support/Program.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A shell's status for a program that could not be started.
constexpr int kNotStarted = 127;
constexpr int kSignalled = 128;
// How often an ending program is looked at.
constexpr useconds_t kPollMicroseconds = 10'000;

std::vector<std::string> environmentWith(const Program::Setup& setup) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        const std::string_view name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const auto& change : setup.environment) replaced = replaced || change.first == name;
        if (!replaced) variables.emplace_back(variable);
    }
    // A change without a value was left out above and is not added here, which is how a variable
    // gets removed.
    for (const auto& [name, value] : setup.environment)
        if (value) variables.push_back(name + "=" + *value);
    return variables;
}

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged until
// the program is spawned. The null at the end marks where argv and envp stop.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Exit code 3 gives 3; death by SIGKILL, signal 9, gives 128 + 9 = 137.
int shellStatus(int status) { return WIFSIGNALED(status) ? kSignalled + WTERMSIG(status) : WEXITSTATUS(status); }

}  // namespace

Program::Program(std::vector<std::string> command, Setup setup)
    : deadline(Clock::now() + setup.patience), patience(setup.patience) {
    int in[2], out[2];
    // Close-on-exec leaves the program just the copies that dup2 makes. If it inherited the
    // writing end of its own input, it would never see that input end.
    if (pipe2(in, O_CLOEXEC) != 0) std::abort();
    if (pipe2(out, O_CLOEXEC) != 0) std::abort();
    input = in[1];
    outputPipe = out[0];

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    constexpr int kAppend = O_WRONLY | O_CREAT | O_APPEND;
    constexpr mode_t kReadable = 0644;
    if (setup.outputFile.empty()) {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, setup.outputFile.c_str(), kAppend, kReadable);
    }
    // File actions run in order, so the errors follow whatever the output has just become, pipe or
    // file.
    if (setup.joinErrors) {
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    } else if (!setup.errorFile.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, setup.errorFile.c_str(), kAppend, kReadable);
    }
    // Comes after the files are opened, so their relative names count from the test's folder and
    // not from this one.
    if (!setup.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, setup.folder.c_str());

    // It starts as from a terminal, whatever this process ignores or blocks: the tests send it signals.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGQUIT}) sigaddset(&signals, signal);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> variables = environmentWith(setup);
    const std::vector<char*> argv = pointersTo(command);
    const std::vector<char*> envp = pointersTo(variables);
    const int failed = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The program's ends must be closed here too: while this process held the writing end of the
    // output, reading would never reach its end.
    close(in[0]);
    close(out[1]);
    // With the status set, wait() gives 127 at once and the message is read as output. The pid
    // must not reach kill(), where -1 stands for every process that may be signalled.
    if (failed) {
        pid = -1;
        status = kNotStarted;
        written = "cannot start " + command[0] + ": " + std::strerror(failed) + "\n";
    }
}

Program::~Program() {
    if (pid > 0 && !status) {
        ::kill(pid, SIGKILL);
        int result = 0;
        waitpid(pid, &result, 0);
    }
    closeInput();
    close(outputPipe);
}

bool Program::write(std::string_view text) {
    // A program that has closed its input would end this one with SIGPIPE, so it is held back and then dropped.
    sigset_t pipeSignal, before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    bool whole = input >= 0;
    while (whole && !text.empty()) {
        const ssize_t count = ::write(input, text.data(), text.size());
        if (count > 0) text.remove_prefix(count);
        // A pipe may take just part of the text, and the loop goes on with the rest. An
        // interrupted write is tried again; any other error ends it.
        whole = count > 0 || (count < 0 && errno == EINTR);
    }
    // A zero timeout takes a pending SIGPIPE without waiting for one. This must precede restoring
    // the mask, which would deliver it.
    const timespec now{};
    while (sigtimedwait(&pipeSignal, nullptr, &now) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return whole;
}

void Program::closeInput() {
    if (input >= 0) close(input);
    input = -1;
}

// Returns true after a single read of up to 4096 bytes, so callers loop until it gives false.
bool Program::readUntil(Clock::time_point until) {
    until = std::min(until, deadline);
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd watched{outputPipe, POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char buffer[4096];
        const ssize_t count = read(outputPipe, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        // Zero bytes means that every writing end is closed; a read error counts as the end too.
        ended = count <= 0;
        if (!ended) written.append(buffer, count);
        return !ended;
    }
    return false;
}

// From "ab\ncd" it gives "ab" and moves lineStart to 3. If the output then ends, "cd" is not given
// as a line but stays in output().
std::optional<std::string> Program::readLine() {
    for (;;) {
        const std::size_t end = written.find('\n', lineStart);
        if (end != std::string::npos) {
            std::string line = written.substr(lineStart, end - lineStart);
            lineStart = end + 1;
            return line;
        }
        if (!readUntil(deadline)) return std::nullopt;
    }
}

bool Program::readFor(std::chrono::milliseconds time) {
    const Clock::time_point until = Clock::now() + time;
    while (readUntil(until)) {
    }
    // Also false once the patience is used up, so a loop on this call comes to an end.
    return !ended && Clock::now() < deadline;
}

void Program::signal(int number) const {
    if (pid > 0 && !status) ::kill(pid, number);
}

// Looks at least once, even if the time has already passed, so a wait of 0 ms still notices a
// program that has ended.
bool Program::reapBy(Clock::time_point until) {
    int result = 0;
    pid_t reaped = waitpid(pid, &result, WNOHANG);
    for (; reaped == 0 && Clock::now() < until; reaped = waitpid(pid, &result, WNOHANG)) usleep(kPollMicroseconds);
    if (reaped != pid) return false;
    status = shellStatus(result);
    return true;
}

std::optional<int> Program::endsWithin(std::chrono::milliseconds time) {
    if (!status && reapBy(Clock::now() + time)) {
        closeInput();
        // What it wrote last may still be in the pipe.
        while (readUntil(deadline)) {
        }
    }
    return status;
}

int Program::wait() {
    if (status) return *status;
    closeInput();
    // Reading comes before reaping, since a program blocked on a full pipe would never end.
    while (readUntil(deadline)) {
    }
    // Its output has ended or the time has passed, and a program that has closed its output may still be ending.
    if (!reapBy(deadline)) {
        written += "\n[killed, as it still ran after " + std::to_string(patience.count()) + " s]\n";
        ::kill(pid, SIGKILL);
        int result = 0;
        waitpid(pid, &result, 0);
        status = shellStatus(result);
    }
    return *status;
}

Finished runProgram(std::vector<std::string> command, Program::Setup setup, std::string_view input) {
    Program program(std::move(command), std::move(setup));
    program.write(input);
    const int status = program.wait();
    return {status, program.output()};
}

bool onPath(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
    const char* variable = std::getenv("PATH");
    const std::string folders = variable ? variable : "";
    for (std::size_t start = 0; start < folders.size();) {
        // The last folder has no colon after it, so the string's size serves as its end. In
        // "/bin:/usr/bin" the folders span 0 to 4 and 5 to 13, and start = 14 stops the loop.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}
