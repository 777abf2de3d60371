#pragma once

#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace engine {

// One SQLite copy of the settings. A write appends to the write-ahead log and does not wait for the disk: it takes a
// fraction of a millisecond, survives the process being killed, and is whole or absent after a power cut.
class SettingsFile {
public:
    using Values = std::map<std::string, std::string>;

    // Reads the file. A damaged one is set aside and counts as empty.
    explicit SettingsFile(std::string path);

    const Values& getValues() const { return values; }
    // 0 for a file that is new or could not be read.
    int getRevision() const { return revision; }
    bool wasDamaged() const { return damaged; }
    const std::string& getError() const { return error; }

    // Brings the file to these values in one transaction. On failure it keeps what it held.
    bool write(const Values& newValues, int newRevision);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    int connect(const std::string& options);
    int read();
    int load();
    bool run(const std::string& sql);
    bool writeDifferences(const Values& newValues);
    void setAside();

    std::string path;
    std::unique_ptr<sqlite3, Closer> database;
    Values values;
    int revision = 0;
    bool damaged = false;
    std::string error;
};

}  // namespace engine
