/*
 * Reads the server's text in two passes, as the config is JSON text inside a string of the outer
 * JSON object. Both passes go through BoundedJson, which caps the nesting. readList then makes a
 * record of each array element with the help of an Element, which gathers the outcome of the
 * checks in one flag. A bad element costs only itself, whereas text that cannot be parsed gives an
 * empty result that is not complete.
 */
#include "Classes/Promotion/PromotionDocument.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>

#include <algorithm>

#include "Classes/Promotion/PromotionAssetsManager.h"
#include "Engine/core/Log.h"

namespace {

using Json = rapidjson::Value;

constexpr int kMaxDepth = 16;
constexpr std::size_t kLongestText = 1024;

// A document that refuses deep nesting, which would overflow the stack. Numbers are read as null: none is needed, and
// an absurd exponent is not safe to convert.
class BoundedJson : public rapidjson::Document {
public:
    // The reader gets *this as a BoundedJson, so it calls the handlers below. Those of the base
    // are not virtual, and its own Parse would pass these by. Populate takes over the finished
    // tree only if the reader succeeded.
    bool parse(std::string_view text) {
        constexpr unsigned kFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::MemoryStream stream(text.data(), text.size());
        bool parsed = false;
        auto read = [&](rapidjson::Document&) {
            return parsed = !rapidjson::Reader().Parse<kFlags>(stream, *this).IsError();
        };
        Populate(read);
        return parsed;
    }

    // The sixteenth level is accepted. At the seventeenth the handler returns false, which makes
    // the reader stop with an error. The count then stays where it was, so an object serves for
    // one parse.
    bool StartObject() { return ++depth <= kMaxDepth && GenericDocument::StartObject(); }
    bool StartArray() { return ++depth <= kMaxDepth && GenericDocument::StartArray(); }
    bool EndObject(rapidjson::SizeType members) { return --depth >= 0 && GenericDocument::EndObject(members); }
    bool EndArray(rapidjson::SizeType elements) { return --depth >= 0 && GenericDocument::EndArray(elements); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return Null(); }

private:
    int depth = 0;
};

const Json* memberOf(const Json& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

// Reads the members of one element, and remembers whether all were as they should be.
class Element {
public:
    Element(const Json& json, const std::string& server) : json(json), server(server) {}

    bool isSound() const { return sound; }

    std::string text(const char* name) {
        const Json* member = memberOf(json, name);
        // A missing member, a wrong type and a text of more than 1024 bytes all mark the element
        // as unsound.
        if (!expect(member && member->IsString() && member->GetStringLength() <= kLongestText)) return "";
        return {member->GetString(), member->GetStringLength()};
    }

    // An absent member is fine, but one that is there must pass the same checks as a required one.
    std::string optionalText(const char* name) { return memberOf(json, name) ? text(name) : ""; }

    bool optionalFlag(const char* name) {
        const Json* member = memberOf(json, name);
        return member && expect(member->IsBool()) && member->GetBool();
    }

    std::string imageUrl(const char* name) {
        const std::string address = text(name);
        // Without the slash, ".evil.example/" or "@evil.example/" would become part of the host.
        expect(address.starts_with('/'));
        // Unsigned, so that the bytes of UTF-8 letters, from 128 up, are not taken for control
        // characters.
        expect(std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; }));
        // "/ads/b.png" gives "b.png", while "/ads/" gives an empty name, which is refused.
        expect(PromotionAssetsManager::isImageName(PromotionDocument::fileNameOf(address)));
        return server + address;
    }

private:
    bool expect(bool condition) {
        // Once false, the flag stays false, so readElement can read on and readList need ask only
        // once.
        sound &= condition;
        return condition;
    }

    // Both are references, so an Element must not outlive the JSON and the server text it was made
    // from.
    const Json& json;
    const std::string& server;
    bool sound = true;
};

void readElement(Element& element, BannerAdsInfo& banner) {
    banner.setPackageNamge(element.text("packagename"));
    banner.setAdsImageUrl(element.imageUrl("adsimageurl"));
    banner.setAppName(element.optionalText("appname"));
}

void readElement(Element& element, PromotionDataInfo& app) {
    app.setPackageNamge(element.text("packagename"));
    app.setIconURL(element.imageUrl("iconurl"));
    app.setAppName(element.text("appname"));
    app.setAppDescription(element.text("description"));
    app.setIsNewApp(element.optionalFlag("isnewapp"));
}

// False if the list is there but is no array.
template <class Record>
bool readList(const Json* list, const std::string& server, const std::string& ownPackage,
              std::vector<Record>& records) {
    if (!list) return true;
    if (!list->IsArray()) return false;
    for (const Json& json : list->GetArray()) {
        // Counts the records that were kept, so elements that were left out do not use up the
        // limit.
        if (records.size() == PromotionDocument::kMaxElements) break;
        Element element(json, server);
        Record record;
        readElement(element, record);
        if (!element.isSound()) {
            engine::logError("数据不完整！");
        } else if (record.getPackageNamge() != ownPackage) {
            records.push_back(std::move(record));
        }
    }
    return true;
}

}  // namespace

PromotionDocument PromotionDocument::parse(const std::string& text, const std::string& server,
                                           const std::string& ownPackage) {
    BoundedJson outer;
    if (text.size() > kMaxBytes || !outer.parse(text)) {
        engine::logError("parse json data failed!");
        return {};
    }
    const Json* config = memberOf(outer, "promotion_config");
    if (!config || !config->IsString()) return {};
    BoundedJson inner;
    if (!inner.parse({config->GetString(), config->GetStringLength()}) || !inner.IsObject()) return {};

    PromotionDocument document;
    // An "enable" of another type is treated like an absent one: the optional stays empty.
    if (const Json* enable = memberOf(inner, "enable"); enable && enable->IsBool()) document.enable = enable->GetBool();
    // If "adsimages" is there but is no array, "infos" is not read at all. An absent list counts
    // as read.
    document.complete = readList(memberOf(inner, "adsimages"), server, ownPackage, document.banners) &&
                        readList(memberOf(inner, "infos"), server, ownPackage, document.apps);
    return document;
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole text is returned.
std::string PromotionDocument::fileNameOf(const std::string& url) { return url.substr(url.rfind('/') + 1); }
