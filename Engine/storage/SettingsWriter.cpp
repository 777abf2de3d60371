/*
 * Takes settings states from the caller's thread and writes them on a work queue. write() puts the
 * state into a single slot and posts a task only if none is active; writeWaiting() then empties
 * that slot until it finds nothing, and leaves an outcome for each write, which takeOutcomes()
 * collects. The mutex guards the slot, the flag and the outcomes, and is not held during the disk
 * work.
 */
#include "Engine/storage/SettingsWriter.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "Engine/core/Log.h"
#include "Engine/storage/FileDescriptor.h"
#include "Engine/storage/FileUtils.h"

namespace engine {

CopyState CopyState::of(const SettingsFile& copy) {
    return {copy.getPath(), copy.getForbidden(), copy.getError(), copy.getOwner()};
}

SettingsFile& SettingsWriter::first(SettingsFile& store, SettingsFile& spare) {
    return store.getOwner() == SettingsFile::Owner::OtherProgram ? spare : store;
}

SettingsWriter::SettingsWriter(std::string folder, std::unique_ptr<FileDescriptor>& folderLock, SettingsFile& store,
                               SettingsFile& spare)
    : folder(std::move(folder)), folderLock(folderLock), store(store), spare(spare) {}

SettingsWriter::~SettingsWriter() { finish(); }

void SettingsWriter::write(State state, int revision) {
    {
        const std::lock_guard lock(mutex);
        waiting = Job{std::move(state), revision};
        // The flag changes under the same lock as the slot, so an active task either still finds
        // this job or has already cleared the flag, and then a new task is posted.
        if (std::exchange(writing, true)) return;
    }
    queue.post([this] { writeWaiting(); });
}

std::vector<SettingsWriter::Outcome> SettingsWriter::takeOutcomes() {
    const std::lock_guard lock(mutex);
    return std::exchange(outcomes, {});
}

void SettingsWriter::finish() { queue.finish(); }

void SettingsWriter::writeWaiting() {
    for (;;) {
        Job job;
        {
            const std::lock_guard lock(mutex);
            if (!waiting) {
                writing = false;
                return;
            }
            // Emptying the slot lets new states come in during the write. If 6 and 7 arrive while
            // revision 5 is being written, 7 replaces 6, and there are outcomes for 5 and 7 only.
            job = *std::exchange(waiting, std::nullopt);
        }
        Outcome outcome = writeNow(job);
        const std::lock_guard lock(mutex);
        outcomes.push_back(std::move(outcome));
    }
}

SettingsWriter::Outcome SettingsWriter::writeNow(const Job& job) {
    Outcome outcome{.state = job.state, .revision = job.revision};
    SettingsFile& copy = first(store, spare);
    outcome.firstIsStore = &copy == &store;
    // Without a folder that is there and locked, neither copy is written and both saved flags stay
    // false.
    outcome.firstSaved = keepFolder() && copy.write(*job.state, job.revision);
    // The store is safe; a spare that misses this commit catches up with the next.
    if (outcome.firstSaved && outcome.firstIsStore) outcome.spareSaved = spare.write(*job.state, job.revision);
    outcome.first = CopyState::of(copy);
    outcome.spare = CopyState::of(spare);
    return outcome;
}

// What is written into a folder that was removed would be lost with it, so the folder is made again, and locked again
// against another process, before each save. The copies see for themselves that their files went with it.
bool SettingsWriter::keepFolder() {
    struct stat locked {};
    struct stat there {};
    // A folder made anew under the same name has another inode, so the path alone would not show
    // that the lock is on the one that is gone.
    if (fstat(folderLock->get(), &locked) == 0 && stat(folder.c_str(), &there) == 0 && locked.st_dev == there.st_dev &&
        locked.st_ino == there.st_ino) {
        return true;
    }
    logError("The data folder {} is no longer there, and is made again", folder);
    FileUtils::createDirectory(folder);
    auto lock = std::make_unique<FileDescriptor>(folder, O_RDONLY | O_DIRECTORY);
    if (!*lock || flock(lock->get(), LOCK_EX | LOCK_NB) != 0) {
        logError("The data folder {} cannot be made again and locked: {}", folder, std::strerror(errno));
        return false;
    }
    // Replaced only once the new lock is held; after a failure the old descriptor stays, so the
    // next save finds the mismatch and tries again.
    folderLock = std::move(lock);
    return true;
}

}  // namespace engine
