#pragma once

#include <string>

#include "Tools/drive/Driver.h"
#include "Tools/drive/Monkey.h"

namespace drive {

struct Answer {
    bool ok = false;
    // One line of JSON.
    std::string json;
};

// The command language of `drive`. The README lists it.
class Commands {
public:
    Commands(Driver& driver, unsigned seed) : driver(driver), monkey(driver, seed) {}

    Answer run(const std::string& line);

private:
    class Words;
    class Reply;

    void dispatch(Words& words, Reply& reply);
    void tap(Words& words);
    void chooseVideo(const std::string& answer);
    void playDays(Words& words, Reply& reply);
    void describeTree(Reply& reply);
    void describeStats(Reply& reply);

    Driver& driver;
    Monkey monkey;
};

// The memory that this process has resident.
std::size_t getResidentBytes();

}  // namespace drive
