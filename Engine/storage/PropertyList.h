#pragma once

#include <string>

#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Value.h"

namespace engine {

// Reads an XML property list, by asset name or full path. Null if the file is missing; null, with one line in the
// log, if it is malformed or longer than `mostBytes`.
Value readPropertyList(const std::string& name, std::size_t mostBytes = FileUtils::kAnySize);

// Replaces the file whole or not at all.
bool writePropertyList(const std::string& path, const Value& root);

}  // namespace engine
