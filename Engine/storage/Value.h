#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

// One item of a property list. The as... readers convert between texts, numbers and flags, and give 0, false or
// something empty where that makes no sense, so a file with a member of the wrong type is safe to read.
class Value {
public:
    // In the order of the alternatives of `data`.
    enum class Type { None, Boolean, Integer, Real, String, Vector, Map };

    Value() = default;
    Value(bool flag) : data(flag) {}
    Value(int number) : data(number) {}
    Value(double number) : data(number) {}
    Value(const char* text) : data(std::string(text)) {}
    Value(std::string text) : data(std::move(text)) {}
    Value(ValueVector items) : data(std::move(items)) {}
    Value(ValueMap members) : data(std::move(members)) {}

    Type getType() const { return static_cast<Type>(data.index()); }
    bool isNull() const { return getType() == Type::None; }

    bool asBool() const;
    // Fractions are cut off, and a number out of range gives the nearest that fits.
    int asInt() const;
    double asDouble() const;
    std::string asString() const;
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    // A member of a map; null if this is no map or has no such member.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueVector, ValueMap> data;
};

}  // namespace engine
