#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FileDescriptor;
class SettingsFile;
class SettingsWriter;
struct CopyState;

// The player's saved state, by key. Reads and writes work in memory, which is the truth for the game, and the director
// commits all that a frame wrote as one transaction at its end, so there is nothing to flush. A commit only hands the
// state to a writer of its own thread, which writes it into the store and then into a spare copy, which takes over
// when the store is found damaged; the frame never waits for the disk. Until open() nothing is saved. A data folder
// that is removed while the game runs is made again at the next write, which saves everything there. Game thread only.
//
// Every value is kept as text ("true", "12", "0.5") and can be read as any type.
class Settings {
public:
    enum class Problem {
        Restored,    // The store was damaged, and its spare copy, or what of the store was sound, is used.
        Lost,        // Both copies were damaged, so the game starts afresh.
        Unwritable,  // Changes are kept in memory until the disk takes them again.
        Unreadable,  // The file's permissions keep it from being read. It is left as it is, and nothing is saved until
                     // it can be read again.
        MovedAside,  // Something that is no file stood where SQLite keeps a file beside the spare, and was moved.
        Newer,       // The file is a copy of a newer version of the game, which this one will not read. It is left as
                     // it is, and nothing is saved while it is there.
        Foreign      // The file at a copy's name is another program's, or holds no settings of the game. It is left as
                     // it is, and the other copy alone is saved.
    };
    // Tells the player of a problem. The file is the one that cannot be read, that is left alone, or where what was in
    // the way went; empty for the other problems.
    using ProblemHandler = std::function<void(Problem, const std::string& file)>;

    // Why open() refused a folder.
    enum class Refusal {
        InUse,     // Another process is using it.
        Unusable,  // It cannot be locked: it is missing, is not a folder, or cannot be read.
        TooLong    // Its path is longer than the store can take for its files.
    };

    static Settings* getInstance();

    Settings();
    ~Settings();

    // Replaces all values with those saved in the folder. False, with the cause logged, if the folder cannot be locked
    // against another process: one that is in use, and one whose lock cannot be taken at all, since it may be in use.
    // Also false for a folder whose path is too long to save in.
    bool open(const std::string& folder);
    Refusal getRefusal() const { return refusal; }
    // Writes the last state, waiting for the write on its way and then for that one.
    void close();
    void commit();
    // Returns once all that was committed is written, or has failed, and tells the problems that came of it. What the
    // game does before it ends; a frame never waits.
    void finishWriting();

    // Every problem is logged. The handler, which is for telling the player, also hears those that came before it.
    void setProblemHandler(ProblemHandler handler);
    // Tells the problem that keeps the game from being saved again, if there still is one, so that a player who plays
    // on hears of it more than once. The game calls it at the end of each day.
    void remindOfUnsavedProgress();

    const std::map<std::string, std::string>& getAll() const { return values; }
    // What the store holds, as far as the game knows: the last commit whose write has finished. Empty before one has.
    const std::map<std::string, std::string>& getSaved() const;
    std::optional<std::string> find(const std::string& key) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::int64_t getInt64(const std::string& key, std::int64_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setInt64(const std::string& key, std::int64_t value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

private:
    void save();
    // Hears what became of the writes finished since it last asked.
    void takeOutcomes();
    void report(Problem problem, const std::string& file = "");

    std::map<std::string, std::string> values;
    // Counts commits, so that of two readable copies the newer one can be told.
    int revision = 0;
    bool unsaved = false;
    bool failing = false;
    bool spareFailing = false;
    std::string folder;
    Refusal refusal = Refusal::InUse;
    int framesUntilRetry = 0;

    std::unique_ptr<FileDescriptor> folderLock;
    std::unique_ptr<SettingsFile> store;
    std::unique_ptr<SettingsFile> spare;
    // What the game thread knows of the copy that is written first, and of the spare, as of the last write.
    std::unique_ptr<CopyState> firstKnown, spareKnown;
    std::shared_ptr<const std::map<std::string, std::string>> saved;
    // After the copies and the lock, as it writes into them until it has finished.
    std::unique_ptr<SettingsWriter> writer;

    ProblemHandler problemHandler;
    std::vector<std::pair<Problem, std::string>> untoldProblems;
};

}  // namespace engine
