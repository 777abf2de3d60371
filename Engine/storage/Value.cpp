/*
 * Reads a property list item as whichever type the caller asks for. The number readers go through
 * asDouble(), and the container readers and the member lookup fall back on a shared empty object,
 * so they can return references even when nothing fits.
 */
#include "Engine/storage/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Unlike strtod, from_chars does not follow the locale, which the host may have set.
double leadingNumber(std::string_view text) {
    // from_chars skips neither blanks nor a plus sign. For text of nothing else the search gives
    // npos, which min() cuts to the length. " +12px" gives 12.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also reads "inf" and "nan", which become 0 here.
    return std::isfinite(number) ? number : 0;
}

template <class T>
const T& orEmpty(const T* held) {
    static const T empty;
    return held ? *held : empty;
}

}  // namespace

// The text "true" has no leading number, so it is compared by itself; "2" is true as well, but
// "yes" is false.
bool Value::asBool() const { return asDouble() != 0 || asString() == "true"; }

int Value::asInt() const { return static_cast<int>(std::clamp<double>(asDouble(), INT_MIN, INT_MAX)); }

double Value::asDouble() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(data);
        case Type::Integer: return std::get<int>(data);
        case Type::Real: return std::get<double>(data);
        case Type::String: return leadingNumber(std::get<std::string>(data));
        default: return 0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Boolean: return std::get<bool>(data) ? "true" : "false";
        case Type::Integer: return std::to_string(std::get<int>(data));
        case Type::Real: return fmt::format("{}", std::get<double>(data));
        case Type::String: return std::get<std::string>(data);
        default: return "";
    }
}

const ValueVector& Value::asValueVector() const { return orEmpty(std::get_if<ValueVector>(&data)); }

const ValueMap& Value::asValueMap() const { return orEmpty(std::get_if<ValueMap>(&data)); }

const Value& Value::operator[](std::string_view key) const {
    const ValueMap& members = asValueMap();
    const auto member = members.find(key);
    // A missing member gives a null Value, so lookups can be chained through absent maps.
    return orEmpty(member == members.end() ? nullptr : &member->second);
}

bool Value::operator==(const Value& other) const { return data == other.data; }

}  // namespace engine
