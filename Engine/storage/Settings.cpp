#include "Engine/storage/Settings.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "Engine/core/Log.h"
#include "Engine/storage/FileDescriptor.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/SettingsFile.h"
#include "Engine/storage/SettingsWriter.h"
#include "Engine/storage/Value.h"

namespace engine {
namespace {

constexpr int kFramesBetweenRetries = 120;
constexpr const char* kStoreName = "settings.db";
constexpr const char* kSpareName = "settings-spare.db";

// Why the game leaves a copy as it is, if it does: the problem to tell, and the file to name.
std::optional<std::pair<Settings::Problem, std::string>> leftAlone(const CopyState& copy) {
    if (!copy.forbidden.empty()) return std::pair{Settings::Problem::Unreadable, copy.forbidden};
    switch (copy.owner) {
        case SettingsFile::Owner::NewerGame: return std::pair{Settings::Problem::Newer, copy.path};
        case SettingsFile::Owner::OtherProgram: return std::pair{Settings::Problem::Foreign, copy.path};
        case SettingsFile::Owner::Game: break;
    }
    return std::nullopt;
}

std::optional<std::pair<Settings::Problem, std::string>> leftAlone(const SettingsFile& copy) {
    return leftAlone(CopyState::of(copy));
}

}  // namespace

Settings* Settings::getInstance() {
    static Settings instance;
    return &instance;
}

Settings::Settings() = default;

// Whatever is uncommitted here belongs to a frame that never finished.
Settings::~Settings() = default;

bool Settings::open(const std::string& folder) {
    close();
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    const std::size_t longest = SettingsFile::getLongestPath() - std::strlen(kSpareName) - 1;
    if (prefix.size() - 1 > longest) {
        refusal = Refusal::TooLong;
        logError("The data folder {} cannot be used: its path is longer than the {} bytes that the saved game allows",
                 folder, longest);
        return false;
    }

    // Locking the folder itself works where nothing can be written, and a killed process leaves no lock behind. A
    // folder that cannot be locked could be in use, so it is refused too.
    folderLock = std::make_unique<FileDescriptor>(folder, O_RDONLY | O_DIRECTORY);
    if (!*folderLock || flock(folderLock->get(), LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        refusal = cause == EWOULDBLOCK ? Refusal::InUse : Refusal::Unusable;
        if (refusal == Refusal::InUse) {
            logError("The game is already running with the data folder {}", folder);
        } else {
            logError("The data folder {} cannot be used: {}", folder, std::strerror(cause));
        }
        folderLock.reset();
        return false;
    }

    this->folder = folder;
    store = std::make_unique<SettingsFile>(prefix + kStoreName);
    spare = std::make_unique<SettingsFile>(prefix + kSpareName);
    // Never both at once, as the spare is first made once the store holds a commit: something emptied them.
    if (store->wasEmpty() && spare->wasEmpty()) {
        store->setAside();
        spare->setAside();
    }
    // What the store's log held went with it, and the spare, written after the store, holds it if it is as new.
    const bool lostLog = store->lostItsLog();
    const bool spareIsNewer =
        spare->getRevision() > store->getRevision() || (lostLog && spare->getRevision() == store->getRevision());
    const SettingsFile& newest = spareIsNewer ? *spare : *store;
    values = newest.getValues();
    revision = newest.getRevision();

    // A copy that may not be read is no damage, and one of a newer version or of another program is not the game's to
    // write. The game plays on with the other copy, if it has one. While the store may not be read or is newer,
    // nothing is saved, so that both are as they were once its permissions are put right or the newer version is back.
    for (const SettingsFile* copy : {store.get(), spare.get()}) {
        const auto why = leftAlone(*copy);
        if (!why) continue;
        logError("{} is left as it is and not written: {}", why->second, copy->getError());
        report(why->first, why->second);
    }
    // A store that is simply not there, as once the player has moved another program's file away, is made again from
    // the spare without a word.
    const bool readable = !leftAlone(*store);
    const bool storeWasLost = !store->wasMissing() || store->wasDamaged();
    if (readable && revision > 0 && ((spareIsNewer && storeWasLost) || lostLog)) {
        logError("The saved game in {} was restored from its spare copy", folder);
        report(Problem::Restored);
    } else if (store->wasDamaged()) {
        logError("The saved game in {} has no good copy; starting a new one", folder);
        report(Problem::Lost);
    }
    // The spare was read without what was in its way, and the store holds it all.
    for (const std::string& aside : spare->getMovedAside()) report(Problem::MovedAside, aside);
    failing = spareFailing = false;
    firstKnown = std::make_unique<CopyState>(CopyState::of(SettingsWriter::first(*store, *spare)));
    spareKnown = std::make_unique<CopyState>(CopyState::of(*spare));
    writer = std::make_unique<SettingsWriter>(folder, folderLock, *store, *spare);
    save();
    return true;
}

void Settings::close() {
    if (store && unsaved) save();
    finishWriting();
    writer.reset();
    store.reset();
    spare.reset();
    folderLock.reset();
    saved.reset();
}

void Settings::commit() {
    takeOutcomes();
    if (!store || !unsaved) return;
    if (failing && --framesUntilRetry > 0) return;
    save();
}

void Settings::save() {
    revision = std::min(revision + 1, SettingsFile::kLastRevision);
    writer->write(std::make_shared<const std::map<std::string, std::string>>(values), revision);
    unsaved = false;
    framesUntilRetry = kFramesBetweenRetries;
}

void Settings::takeOutcomes() {
    if (!writer) return;
    for (SettingsWriter::Outcome& outcome : writer->takeOutcomes()) {
        *firstKnown = outcome.first;
        *spareKnown = outcome.spare;
        if (outcome.firstSaved) saved = std::move(outcome.state);
        if (outcome.firstSaved && outcome.firstIsStore) {
            if (!outcome.spareSaved && !spareFailing && !leftAlone(*spareKnown)) {
                logError("The spare copy of the game cannot be saved: {}", spareKnown->error);
                report(Problem::Unwritable);
            }
            spareFailing = !outcome.spareSaved;
        } else if (const auto why = leftAlone(*firstKnown);
                   !outcome.firstSaved && !failing && (!why || why->first == Problem::Foreign)) {
            logError("The game cannot be saved: {}", firstKnown->error);
            report(Problem::Unwritable);
        }
        if (!outcome.firstSaved) {
            // Tried again a while after it failed, whatever came since.
            unsaved = true;
            framesUntilRetry = kFramesBetweenRetries;
        }
        failing = !outcome.firstSaved;
    }
}

void Settings::finishWriting() {
    if (!writer) return;
    writer->finish();
    takeOutcomes();
}

const std::map<std::string, std::string>& Settings::getSaved() const {
    static const std::map<std::string, std::string> nothing;
    return saved ? *saved : nothing;
}

void Settings::remindOfUnsavedProgress() {
    takeOutcomes();
    if (!store || (!failing && !spareFailing)) return;
    const auto why = leftAlone(failing ? *firstKnown : *spareKnown);
    // Beside another program's file, the game is saved all the same, in one copy.
    if (!failing && why && why->first == Problem::Foreign) return;
    if (why) {
        report(why->first, why->second);
    } else {
        report(Problem::Unwritable);
    }
}

void Settings::setProblemHandler(ProblemHandler handler) {
    problemHandler = std::move(handler);
    for (const auto& [problem, file] : std::exchange(untoldProblems, {})) report(problem, file);
}

void Settings::report(Problem problem, const std::string& file) {
    if (problemHandler) {
        problemHandler(problem, file);
    } else {
        untoldProblems.emplace_back(problem, file);
    }
}

std::optional<std::string> Settings::find(const std::string& key) const {
    const auto entry = values.find(key);
    if (entry == values.end()) return std::nullopt;
    return entry->second;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const auto text = find(key);
    return text ? Value(*text).asBool() : fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const auto text = find(key);
    return text ? Value(*text).asInt() : fallback;
}

std::int64_t Settings::getInt64(const std::string& key, std::int64_t fallback) const {
    const auto text = find(key);
    return text ? std::strtoll(text->c_str(), nullptr, 10) : fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double Settings::getDouble(const std::string& key, double fallback) const {
    const auto text = find(key);
    return text ? Value(*text).asDouble() : fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    return find(key).value_or(fallback);
}

void Settings::setBool(const std::string& key, bool value) { setString(key, Value(value).asString()); }

void Settings::setInt(const std::string& key, int value) { setString(key, Value(value).asString()); }

void Settings::setInt64(const std::string& key, std::int64_t value) { setString(key, std::to_string(value)); }

void Settings::setFloat(const std::string& key, float value) { setDouble(key, value); }

void Settings::setDouble(const std::string& key, double value) { setString(key, Value(value).asString()); }

void Settings::setString(const std::string& key, const std::string& value) {
    if (find(key) == value) return;
    values[key] = value;
    unsaved = true;
}

}  // namespace engine
