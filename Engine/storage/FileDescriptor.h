#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace engine {

// An open file or folder, closed with its owner.
class FileDescriptor {
public:
    FileDescriptor(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this) close(descriptor);
    }

    explicit operator bool() const { return descriptor >= 0; }
    int get() const { return descriptor; }

private:
    int descriptor;
};

// Writes all the bytes, going on where a call was interrupted. False on an error, with errno telling it.
inline bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace engine
