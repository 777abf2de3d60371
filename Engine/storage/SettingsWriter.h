#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/WorkQueue.h"

namespace engine {

class FileDescriptor;
class SettingsFile;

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
        bool storeSaved = false;
        // Not tried when the store was not saved.
        bool spareSaved = false;
        std::string storeError, spareError;
        // The file that its permissions keep from being read, beside the store and beside the spare; empty if none.
        std::string storeForbidden, spareForbidden;
    };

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
