#pragma once

#include <string>

// A temporary folder that serves as both the asset tree and the data folder, for tests with small tables of their own.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    std::string path(const std::string& name) const { return folder + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;
    // Writes config/NAME.csv, with the line ends that the game reads.
    void table(const std::string& name, const std::string& lines) const;

private:
    std::string folder;
};
