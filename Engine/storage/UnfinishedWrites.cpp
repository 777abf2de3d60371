#include "Engine/storage/UnfinishedWrites.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "Engine/core/Log.h"
#include "Engine/storage/FileDescriptor.h"

namespace engine {
namespace {

// The first line tells the record from any other file of its name.
constexpr std::string_view kHeading = "Cake Shop: the files that it has begun and not finished\n";
// The record holds only what is on its way, and is emptied whenever nothing is, so a longer one is none of the game's.
constexpr off_t kMostBytes = 1 << 20;

std::string escaped(const std::string& path) {
    std::string text;
    for (const char c : path) text += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : std::string(1, c);
    return text;
}

std::string unescaped(std::string_view text) {
    std::string path;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            path += text[++i] == 'n' ? '\n' : text[i];
        } else {
            path += text[i];
        }
    }
    return path;
}

// The whole of a record, or nothing if the file is none.
std::optional<std::string> readRecord(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kMostBytes) return std::nullopt;
    std::string bytes(status.st_size, '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = pread(descriptor, bytes.data() + filled, bytes.size() - filled, filled);
        if (count > 0) {
            filled += count;
        } else if (count == 0 || errno != EINTR) {
            return std::nullopt;
        }
    }
    // A record whose first write was cut short holds less than its heading, and nothing else.
    if (bytes.size() < kHeading.size())
        return kHeading.starts_with(bytes) ? std::optional(std::string(kHeading)) : std::nullopt;
    if (!bytes.starts_with(kHeading)) return std::nullopt;
    return bytes;
}

std::string absolute(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::absolute(path, ignored).lexically_normal();
}

}  // namespace

UnfinishedWrites* UnfinishedWrites::getInstance() {
    static UnfinishedWrites instance;
    return &instance;
}

UnfinishedWrites::UnfinishedWrites() = default;

UnfinishedWrites::~UnfinishedWrites() = default;

bool UnfinishedWrites::isRecord(const std::string& path) {
    const FileDescriptor record(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    return record && readRecord(record.get());
}

void UnfinishedWrites::open(const std::string& folder) {
    const std::lock_guard lock(mutex);
    file.reset();
    pending.clear();
    left.clear();

    const std::string path = (std::filesystem::path(folder) / kFileName).lexically_normal();
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !isRecord(path)) {
        logError("{} is no record of the game's; it is left as it is, and what the game begins is not noted", path);
        return;
    }
    file = std::make_unique<FileDescriptor>(path, O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    const std::optional<std::string> record = *file ? readRecord(file->get()) : std::nullopt;
    if (!*file) {
        logError("Cannot keep the record {}: {}", path, std::strerror(errno));
        file.reset();
        return;
    }

    // Only whole lines count: the last may have been cut short by a kill.
    std::string_view lines = record ? std::string_view(*record).substr(kHeading.size()) : "";
    for (std::size_t end; (end = lines.find('\n')) != lines.npos; lines.remove_prefix(end + 1)) {
        const std::string_view line = lines.substr(0, end);
        const std::size_t space = line.find(' ');
        if (line.size() < 2 || space == line.npos) continue;
        const std::string_view kind = line.substr(1, space - 1);
        const std::string named = unescaped(line.substr(space + 1));
        if (line[0] == '+') pending[std::string(kind)].insert(named);
        if (line[0] == '-') pending[std::string(kind)].erase(named);
    }

    // A draft that the last run began and did not finish is never read.
    if (const auto drafts = pending.find(kDraft); drafts != pending.end()) {
        for (const std::string& draft : drafts->second) {
            if (lstat(draft.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
            logInfo("Removing {}, which a run that was stopped left half written", draft);
            unlink(draft.c_str());
        }
        pending.erase(drafts);
    }
    left = pending;
    rewrite();
}

void UnfinishedWrites::close() {
    const std::lock_guard lock(mutex);
    file.reset();
    pending.clear();
    left.clear();
}

void UnfinishedWrites::begin(std::string_view kind, const std::string& path) {
    const std::string named = absolute(path);
    int descriptor = -1;
    {
        const std::lock_guard lock(mutex);
        if (!file) return;
        auto entries = pending.find(kind);
        if (entries == pending.end()) entries = pending.emplace(std::string(kind), std::set<std::string>{}).first;
        if (!entries->second.insert(named).second) return;
        if (append('+', kind, named)) descriptor = file->get();
    }
    // It must be on the disk before the file is, or a power cut could leave the file unknown. The sync is outside the
    // lock, so that the writes of other threads do not wait for it; the record is closed only once they are done.
    if (descriptor < 0 || fdatasync(descriptor) != 0) logError("Cannot note that {} is begun", named);
}

void UnfinishedWrites::end(std::string_view kind, const std::string& path) {
    const std::lock_guard lock(mutex);
    const std::string named = absolute(path);
    const auto entries = pending.find(kind);
    if (!file || entries == pending.end() || entries->second.erase(named) == 0) return;
    if (const auto leftOf = left.find(kind); leftOf != left.end()) leftOf->second.erase(named);
    const bool nothingOnItsWay =
        std::ranges::all_of(pending, [](const auto& entriesOfKind) { return entriesOfKind.second.empty(); });
    // A file that is noted as begun and is not there does no harm, so this is not synced.
    if (nothingOnItsWay) {
        rewrite();
    } else {
        append('-', kind, named);
    }
}

std::vector<std::string> UnfinishedWrites::leftOver(std::string_view kind) const {
    const std::lock_guard lock(mutex);
    const auto entries = left.find(kind);
    if (entries == left.end()) return {};
    return {entries->second.begin(), entries->second.end()};
}

bool UnfinishedWrites::append(char mark, std::string_view kind, const std::string& path) {
    return writeAll(file->get(), mark + std::string(kind) + ' ' + escaped(path) + '\n');
}

// The heading stays whatever befalls the record after it is first written. A kill in the middle leaves the record short
// of what it held, and the files that it named are then kept for good.
void UnfinishedWrites::rewrite() {
    std::string entries;
    for (const auto& [kind, paths] : pending)
        for (const std::string& path : paths) entries += '+' + kind + ' ' + escaped(path) + '\n';
    struct stat status {};
    const bool headed = fstat(file->get(), &status) == 0 && status.st_size >= static_cast<off_t>(kHeading.size());
    const bool cut = headed ? ftruncate(file->get(), kHeading.size()) == 0
                            : ftruncate(file->get(), 0) == 0 && writeAll(file->get(), kHeading);
    if (!cut || !writeAll(file->get(), entries) || fdatasync(file->get()) != 0)
        logError("Cannot keep the record of the files on their way: {}", std::strerror(errno));
}

}  // namespace engine
