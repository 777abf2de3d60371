#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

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

}  // namespace engine
