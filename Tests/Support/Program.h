#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a Program starts.
struct ProgramSetup {
    // The folder that it starts in; empty for the test's.
    std::string folder;
    // Variables to set, or with no value to remove, in the environment that it gets.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
    bool joinErrors = false;
    // Files that its output and its errors go to, appended, in place of the pipe to the test and the test's own errors.
    std::string outputFile, errorFile;
    std::chrono::seconds patience{300};
};

// Another program that a test starts, from a list of arguments and never through a shell, so that a path with spaces,
// quotes or letters beyond ASCII reaches it whole. Its standard input and output are pipes to the test; its errors go
// where the test's go, or join its output. It is killed, if it still runs, when it outlasts its patience or when this
// dies.
class Program {
public:
    using Setup = ProgramSetup;

    // The first argument names the program, found on PATH unless it has a slash.
    explicit Program(std::vector<std::string> command, Setup setup = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    // False if it has closed its input.
    bool write(std::string_view text);

    // Its next line, without the line break; none if it ends or outlasts its patience first.
    std::optional<std::string> readLine();
    // Reads for that long at most, or until its output ends. False once it has.
    bool readFor(std::chrono::milliseconds time);
    // All that it has written so far, including lines taken by readLine().
    const std::string& output() const { return written; }

    void signal(int number) const;
    // Its status, as wait() gives it, if it ends within that time; it is not killed if it does not.
    std::optional<int> endsWithin(std::chrono::milliseconds time);
    // Reads the rest of its output, and gives its status as a shell would: its exit code, or 128 and the signal that
    // ended it. One that outlasts its patience is killed, and its output says so.
    int wait();

private:
    void closeInput();
    // Reads what comes by then. False once the output has ended or the time has passed.
    bool readUntil(std::chrono::steady_clock::time_point until);
    // Whether it has ended by then, and so has a status.
    bool reapBy(std::chrono::steady_clock::time_point until);

    pid_t pid = -1;
    int input = -1;
    int outputPipe = -1;
    std::chrono::steady_clock::time_point deadline;
    std::string written;
    std::size_t lineStart = 0;
    std::optional<int> status;
    std::chrono::seconds patience;
    bool ended = false;
};

// Runs it to its end with that input, and gives its status and output.
struct Finished {
    int status;
    std::string output;
};
Finished runProgram(std::vector<std::string> command, Program::Setup setup = {}, std::string_view input = {});

// Whether a folder that PATH names holds a program of that name.
bool onPath(const std::string& name);
