#pragma once

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// One SQLite copy of the settings. A write appends to the write-ahead log and then folds the log back into the file, so
// that the log never grows to more than what one commit changed: the copy needs little more room on the disk than its
// own size. It survives the process being killed, and is whole or absent after a power cut.
class SettingsFile {
public:
    using Values = std::map<std::string, std::string>;

    // Commits count from 1 and stop here rather than overflow; no game played for years comes near. A copy that counts
    // more, or less than one, was not written by the game.
    static constexpr int kLastRevision = INT_MAX - 1;

    // The longest path that a copy can have: SQLite refuses one whose journal's name would be longer than it takes.
    static std::size_t getLongestPath();

    // Whether the file is a copy that the game wrote. It is only read, never written, whatever it holds.
    static bool isOwnStore(const std::string& path);

    // Reads the file. A damaged one is set aside and counts as empty. A missing one is made by the first write. One
    // that may not be read is left as it is, and never written.
    explicit SettingsFile(std::string path);

    const Values& getValues() const { return values; }
    // 0 for a file that is new or could not be read.
    int getRevision() const { return revision; }
    bool wasDamaged() const { return damaged; }
    // Whether something that is no file stood at the name of one of the files that SQLite keeps beside this one, its
    // log among them, and was moved aside. Whatever the log held is lost, and the file is read without it.
    bool lostItsLog() const { return !movedAside.empty(); }
    // Where those things were moved.
    const std::vector<std::string>& getMovedAside() const { return movedAside; }
    // The file, this one or one beside it, that its permissions keep from being read; empty if there is none.
    const std::string& getForbidden() const { return forbidden; }
    const std::string& getError() const { return error; }
    // Whether the file was there but held no bytes at all, as one is for a moment when the first write makes it.
    bool wasEmpty() const { return empty; }
    // Moves the file aside, to be kept, and starts a new one in its place.
    void setAside();

    // Brings the file to these values in one transaction. On failure it keeps what it held. A file that could only be
    // read is opened again for writing first, as the folder may allow it by now. One that was removed since it was
    // read, alone or with its folder, is made again with all the values, once its folder is there.
    bool write(const Values& newValues, int newRevision);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    std::string sidePath(const char* ending) const;
    bool moveAsideSideFilesInTheWay();
    bool findForbidden();
    bool hasMoved() const;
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
    std::vector<std::string> movedAside;
    std::string forbidden;
    bool empty = false;
    // Whether values and revision are what the file holds, or would hold once made. One that could not be read is
    // never written.
    bool known = false;
    std::string error;
};

}  // namespace engine
