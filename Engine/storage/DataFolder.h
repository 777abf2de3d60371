#pragma once

#include <optional>
#include <string>

namespace engine {

// Which folder the game keeps its files in. The game writes only into a folder of its own: one that it made, or one
// that holds its saved game or its record of unfinished writes, or one that holds nothing else, apart from files at
// the names of the saved game's copies, which the saved game judges for itself. Another program's database at such a
// name is another's file, and the record is then no sign either, unless a copy of the game's stands beside it. A
// folder of the player's that holds other things is left as it is, and the game keeps its files in kOwnFolder inside
// it, made for the purpose. Only reads, apart from making that folder.
class DataFolder {
public:
    static constexpr const char* kOwnFolder = "cake-shop";

    // The folder to use for the one that was named, or nothing if neither it nor the folder of its own inside it can
    // be the game's. A name that is no folder is given back, for opening it to fail as it does.
    static std::optional<std::string> choose(const std::string& named);
    static bool isOwn(const std::string& folder);
};

}  // namespace engine
