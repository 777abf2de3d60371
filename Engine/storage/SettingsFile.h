#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

// One SQLite copy of the settings. A write appends to the write-ahead log, which is folded back into the file once it
// holds more than the file, or than a few commits to a small one: the copy needs little more than twice its own room
// on the disk. It survives the process being killed, and is whole or absent after a power cut, when it may be a few
// commits behind.
//
// A file is judged by reading it alone, before anything is written into it: only one that the game wrote, and that
// this version can read, is ever written.
class SettingsFile {
public:
    using Values = std::map<std::string, std::string>;

    // Commits count from 1 and stop here rather than overflow; no game played for years comes near. A copy that counts
    // more, or less than one, was not written by the game.
    static constexpr int kLastRevision = INT_MAX - 1;

    // What marks a copy as the game's: the application id in its header, whose lowest byte is the copy's format. This
    // version reads and writes format 1, and leaves alone what it does not know of a later version's copy, such as a
    // column, an index or a table. A later version that changes what this one would read wrongly writes a higher
    // format, and such a copy is left as it is. The copies of earlier versions bear no mark, and are known by their
    // table.
    static constexpr std::uint32_t kMark = 0x43616B00;
    static constexpr std::uint32_t kFormat = 1;

    // Whose a file is.
    enum class Owner {
        Game,          // A copy of this version, or of another that this one can read; also a missing or damaged one.
        NewerGame,     // A copy of a newer version, which this one will not read or write.
        OtherProgram,  // Another program's file, or one that holds no settings of the game.
    };

    // Whether the file is a copy of the game's settings, of this version or of any other. It is only read: nothing is
    // written into the file or beside it, and of the files beside it only a regular one is opened. A missing or empty
    // file is none, and so is one whose header or table of contents is damaged.
    static bool isOwnStore(const std::string& path);
    // Whether the file is known to be another program's: a database that is no copy of the game's, of any version. It
    // is only read, as isOwnStore() reads. A missing or damaged file is not known to be anyone's.
    static bool isAnotherProgramsFile(const std::string& path);

    // The longest path that a copy can have: SQLite refuses one whose journal's name would be longer than it takes.
    static std::size_t getLongestPath();

    // Reads the file. A damaged one is set aside, with the files that SQLite keeps beside it, and counts as empty. A
    // missing one is made by the first write. One that may not be read, or is not the game's to write, is left as it
    // is, and never written.
    explicit SettingsFile(std::string path);

    const std::string& getPath() const { return path; }
    const Values& getValues() const { return values; }
    // 0 for a file that is new or could not be read.
    int getRevision() const { return revision; }
    // Whether the file was damaged, and set aside by this start or by one that was cut short.
    bool wasDamaged() const { return damaged; }
    // Whether no file stood at the path.
    bool wasMissing() const { return missing; }
    // Whether something stood at the name of one of the files that SQLite keeps beside this one, its log among them,
    // that could not stay there, and was moved aside: a thing that is no file, or a file beside a missing one. The
    // file is read without it.
    bool lostItsLog() const { return !movedAside.empty(); }
    // Where those things were moved.
    const std::vector<std::string>& getMovedAside() const { return movedAside; }
    // The file, this one or one beside it, that its permissions keep from being read; empty if there is none.
    const std::string& getForbidden() const { return forbidden; }
    Owner getOwner() const { return owner; }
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
    using Connection = std::unique_ptr<sqlite3, Closer>;

    // What a file is, by what it holds.
    enum class Kind { Blank, Own, Newer, Foreign, Damaged, Unreadable };
    struct Judgement {
        Kind kind;
        int result = 0;
        bool marked = false;
    };
    static Judgement judge(const std::string& path);
    static int connectTo(const std::string& path, const std::string& options, Connection& connection);

    // The steps of setting a copy aside: the copy goes first, to a name that tells that its side files are on their
    // way to beside it, and last to its new name. The next start finishes a move that a kill cut short.
    struct Rename {
        std::string from, to;
    };
    std::vector<Rename> planSettingAside() const;

    std::string sidePath(const char* ending) const;
    std::vector<Rename> renamesAfterTheCopy(const std::string& aside) const;
    void finishSettingAside();
    bool setAsideLoneSideFiles();
    bool moveAsideSideFilesInTheWay();
    bool findForbidden();
    bool hasMoved() const;
    int connect(const std::string& options);
    int read();
    int load();
    bool reopen();
    bool run(const std::string& sql);
    std::string beginning() const;
    bool writeDifferences(const Values& newValues);
    void foldBackLargeLog();

    std::string path;
    Connection database;
    Values values;
    int revision = 0;
    bool damaged = false;
    std::vector<std::string> movedAside;
    std::string forbidden;
    bool empty = false;
    bool missing = false;
    Owner owner = Owner::Game;
    // Whether the file bears the mark of the game.
    bool marked = false;
    // Whether values and revision are what the file holds, or would hold once made. One that could not be read is
    // never written.
    bool known = false;
    std::string error;
};

}  // namespace engine
