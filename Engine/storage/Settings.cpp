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

    // A copy that may not be read is no damage. The game plays on with the other copy, if it has one, and saves nothing
    // until the store can be read, so that both are as they were once its permissions are put right.
    for (const SettingsFile* copy : {store.get(), spare.get()}) {
        if (copy->getForbidden().empty()) continue;
        logError("{} may not be read, so it is left as it is and not written", copy->getForbidden());
        report(Problem::Unreadable, copy->getForbidden());
    }
    const bool readable = store->getForbidden().empty();
    if (readable && revision > 0 && (spareIsNewer || lostLog)) {
        logError("The saved game in {} was restored from its spare copy", folder);
        report(Problem::Restored);
    } else if (store->wasDamaged()) {
        logError("The saved game in {} has no good copy; starting a new one", folder);
        report(Problem::Lost);
    }
    // The spare was read without what was in its way, and the store holds it all.
    for (const std::string& aside : spare->getMovedAside()) report(Problem::MovedAside, aside);
    failing = spareFailing = false;
    storeForbidden = store->getForbidden();
    spareForbidden = spare->getForbidden();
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
        storeForbidden = outcome.storeForbidden;
        spareForbidden = outcome.spareForbidden;
        if (outcome.storeSaved) {
            saved = std::move(outcome.state);
            if (!outcome.spareSaved && !spareFailing && spareForbidden.empty()) {
                logError("The spare copy of the game cannot be saved: {}", outcome.spareError);
                report(Problem::Unwritable);
            }
            spareFailing = !outcome.spareSaved;
        } else {
            if (!failing && storeForbidden.empty()) {
                logError("The game cannot be saved: {}", outcome.storeError);
                report(Problem::Unwritable);
            }
            // Tried again a while after it failed, whatever came since.
            unsaved = true;
            framesUntilRetry = kFramesBetweenRetries;
        }
        failing = !outcome.storeSaved;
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
    const std::string& forbidden = failing ? storeForbidden : spareForbidden;
    if (forbidden.empty()) {
        report(Problem::Unwritable);
    } else {
        report(Problem::Unreadable, forbidden);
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
