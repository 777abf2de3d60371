#pragma once

#include <climits>
#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace engine {

// One SQLite copy of the settings. A write appends to the write-ahead log and does not wait for the disk: it takes a
// fraction of a millisecond, survives the process being killed, and is whole or absent after a power cut.
class SettingsFile {
public:
    using Values = std::map<std::string, std::string>;

    // Commits count from 1 and stop here rather than overflow; no game played for years comes near. A copy that counts
    // more, or less than one, was not written by the game.
    static constexpr int kLastRevision = INT_MAX - 1;

    // The longest path that a copy can have: SQLite refuses one whose journal's name would be longer than it takes.
    static std::size_t getLongestPath();

    // Reads the file. A damaged one is set aside and counts as empty. A missing one is made by the first write.
    explicit SettingsFile(std::string path);

    const Values& getValues() const { return values; }
    // 0 for a file that is new or could not be read.
    int getRevision() const { return revision; }
    bool wasDamaged() const { return damaged; }
    // Whether something that is no file stood where the log goes, and was moved aside. Whatever the log held is lost,
    // and the file is read without it.
    bool lostItsLog() const { return lostLog; }
    const std::string& getError() const { return error; }
    // Whether the file was there but held no bytes at all, as one is for a moment when the first write makes it.
    bool wasEmpty() const { return empty; }
    // Moves the file aside, to be kept, and starts a new one in its place.
    void setAside();

    // Brings the file to these values in one transaction. On failure it keeps what it held. A file that could only be
    // read is opened again for writing first, as the folder may allow it by now.
    bool write(const Values& newValues, int newRevision);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    std::string logPath() const;
    void moveAsideLogInTheWay();
    int connect(const std::string& options);
    int read();
    int load();
    bool reopen();
    bool run(const std::string& sql);
    bool writeDifferences(const Values& newValues);

    std::string path;
    std::unique_ptr<sqlite3, Closer> database;
    Values values;
    int revision = 0;
    bool damaged = false;
    bool lostLog = false;
    bool empty = false;
    // Whether values and revision are what the file holds, or would hold once made. One that could not be read is
    // never written.
    bool known = false;
    std::string error;
};

}  // namespace engine
