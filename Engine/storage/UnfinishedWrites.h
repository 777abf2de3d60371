#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileDescriptor;

// The game's record of the files that it has begun to make and not finished, kept in its data folder. A file is
// named here before it is made, so that a run that is killed leaves behind only files that the next run knows to be
// its own; nothing else is ever removed on the strength of its name. Each entry has a kind: the drafts of
// FileUtils::writeFile(), which the next start removes, and any that a part of the game settles for itself, such as
// the pictures of a photo on their way to the album. Safe on any thread.
class UnfinishedWrites {
public:
    static constexpr const char* kFileName = "unfinished-writes";
    static constexpr std::string_view kDraft = "draft";

    static UnfinishedWrites* getInstance();

    // Takes the record of the data folder, which no other process may be using: removes the drafts that the last run
    // left, and keeps what else it left for those who settle it. A file at the record's name that is none of the
    // game's is left as it is, and nothing is recorded.
    void open(const std::string& folder);
    void close();
    // Whether the file is a record that the game wrote. It is only read.
    static bool isRecord(const std::string& path);

    // Notes, before the file is made, that the game is making it. Without a record, or on a full disk, nothing is
    // noted, and the file is then kept by the next run whatever becomes of it.
    void begin(std::string_view kind, const std::string& path);
    // Notes that the file is finished or gone.
    void end(std::string_view kind, const std::string& path);
    // What the last run began of this kind and did not end, until each is ended.
    std::vector<std::string> leftOver(std::string_view kind) const;

private:
    UnfinishedWrites();
    ~UnfinishedWrites();

    bool append(char mark, std::string_view kind, const std::string& path);
    void rewrite();

    mutable std::mutex mutex;
    std::unique_ptr<FileDescriptor> file;
    using Entries = std::map<std::string, std::set<std::string>, std::less<>>;
    // Begun and not yet ended, by kind; and of those, what the last run left.
    Entries pending, left;
};

}  // namespace engine
