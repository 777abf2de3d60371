/*
 * Turns an XML property list into a tree of values and back, going one call deeper for each nested
 * dict or array. In reading, null means failure and is handed up through every container, so one
 * bad item voids the whole list instead of leaving a part of it. In writing, the tree becomes an
 * XML document, whose text FileUtils then puts in place.
 */
#include "Engine/storage/PropertyList.h"

#include <pugixml.hpp>
#include <sstream>

#include "Engine/core/Log.h"
#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

// The root is at depth 0, so items down to depth 32 are read and one at 33 voids the list. This
// bounds the recursion, and with it the stack that a deeply nested file can use.
constexpr int kMaxDepth = 32;

// Each reader gives null for an element that is, or holds, something other than a property-list item.
Value readItem(pugi::xml_node element, int depth);

Value readMap(pugi::xml_node element, int depth) {
    ValueMap members;
    // Keys and values alternate as siblings, so each step moves by two. A last key with no value
    // after it yields a null element, which readItem() turns into null, and the map fails. Of two
    // equal keys, the later one wins.
    for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        Value member = readItem(key.next_sibling(), depth + 1);
        if (std::string_view(key.name()) != "key" || member.isNull()) return {};
        members[key.child_value()] = std::move(member);
    }
    return members;
}

Value readVector(pugi::xml_node element, int depth) {
    ValueVector items;
    for (const auto child : element) {
        if (items.emplace_back(readItem(child, depth + 1)).isNull()) return {};
    }
    return items;
}

Value readItem(pugi::xml_node element, int depth) {
    if (depth > kMaxDepth) return {};
    const std::string_view kind = element.name();
    if (kind == "dict") return readMap(element, depth);
    if (kind == "array") return readVector(element, depth);
    // A boolean is told by the element's name alone and has no text to read.
    if (kind == "true" || kind == "false") return kind == "true";

    const Value text(element.child_value());
    if (kind == "integer") return text.asInt();
    if (kind == "real") return text.asDouble();
    // Data and dates are kept as their plain text, undecoded, so writeItem() has no way to tell
    // them from strings.
    if (kind == "string" || kind == "data" || kind == "date") return text;
    return {};
}

void writeItem(pugi::xml_node parent, const Value& item) {
    const auto writeText = [&](const char* kind) { parent.append_child(kind).text() = item.asString().c_str(); };
    switch (item.getType()) {
        // The value's text serves as the element's name here, so it has to be one of the two names
        // that readItem() knows.
        case Value::Type::Boolean: parent.append_child(item.asString().c_str()); break;
        case Value::Type::Integer: writeText("integer"); break;
        case Value::Type::Real: writeText("real"); break;
        // An empty value is written as a string element, so that a key in a dict still has a value
        // after it.
        case Value::Type::None:
        case Value::Type::String: writeText("string"); break;
        case Value::Type::Vector: {
            const auto array = parent.append_child("array");
            for (const Value& element : item.asValueVector()) writeItem(array, element);
            break;
        }
        case Value::Type::Map: {
            auto dict = parent.append_child("dict");
            for (const auto& [key, member] : item.asValueMap()) {
                dict.append_child("key").text() = key.c_str();
                writeItem(dict, member);
            }
            break;
        }
    }
}

}  // namespace

Value readPropertyList(const std::string& name, std::size_t mostBytes) {
    const auto bytes = FileUtils::getInstance()->readFile(name, mostBytes);
    if (!bytes) return {};

    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(bytes->data(), bytes->size()); !parsed) {
        logError("{}: {} at byte {}", name, parsed.description(), parsed.offset);
        return {};
    }
    // Without a plist element, or with an empty one, pugixml gives a null node, whose empty name
    // matches no kind, so the root comes out null and is logged.
    Value root = readItem(document.child("plist").first_child(), 0);
    if (root.isNull()) logError("{}: not a property list", name);
    return root;
}

bool writePropertyList(const std::string& path, const Value& root) {
    pugi::xml_document document;
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    writeItem(plist, root);

    // The text is completed in memory before the disk is touched.
    std::ostringstream text;
    document.save(text);
    return FileUtils::writeFile(path, text.view());
}

}  // namespace engine
