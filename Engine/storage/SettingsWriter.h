#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/WorkQueue.h"
#include "Engine/storage/SettingsFile.h"

namespace engine {

class FileDescriptor;

// What the game's thread may know of a copy of the settings: a copy is the writer's while it lives, and this is what it
// was like as a write finished with it.
struct CopyState {
    std::string path, forbidden, error;
    SettingsFile::Owner owner = SettingsFile::Owner::Game;

    static CopyState of(const SettingsFile& copy);
};

// Writes the settings into the store and then into its spare, away from the game thread, so that no frame waits for
// the disk. Only the newest state is written: one handed over while a write is on its way replaces any that waits, so a
// slow disk means fewer and later writes rather than a queue. While a writer lives, only it touches the copies and the
// folder's lock.
class SettingsWriter {
public:
    using Values = std::map<std::string, std::string>;
    using State = std::shared_ptr<const Values>;

    // What became of one write.
    struct Outcome {
        State state;
        int revision = 0;
        // The store, or the spare where another program's file stands at the store's name.
        bool firstSaved = false;
        bool firstIsStore = true;
        // Tried only once the store is saved.
        bool spareSaved = false;
        CopyState first, spare;
    };

    // The copy that is written first: the store, unless another program's file stands at its name.
    static SettingsFile& first(SettingsFile& store, SettingsFile& spare);

    SettingsWriter(std::string folder, std::unique_ptr<FileDescriptor>& folderLock, SettingsFile& store,
                   SettingsFile& spare);
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;
    // Writes what waits first.
    ~SettingsWriter();

    void write(State state, int revision);
    // The writes finished since the last call, oldest first.
    std::vector<Outcome> takeOutcomes();
    // Returns once everything handed over has been written, or has failed.
    void finish();

private:
    struct Job {
        State state;
        int revision = 0;
    };

    void writeWaiting();
    Outcome writeNow(const Job& job);
    bool keepFolder();

    const std::string folder;
    std::unique_ptr<FileDescriptor>& folderLock;
    SettingsFile& store;
    SettingsFile& spare;

    std::mutex mutex;
    std::optional<Job> waiting;
    bool writing = false;
    std::vector<Outcome> outcomes;
    // Last, so that it finishes before the rest goes.
    WorkQueue queue;
};

}  // namespace engine
