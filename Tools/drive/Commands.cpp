/*
 * Turns one line of text into calls on the driver, and answers with one JSON object. run() hands
 * the line to Words, dispatch() chooses the command by the first word, and Reply gathers what the
 * command has to tell. A Failure on the way, whether from a bad argument or from the driver,
 * replaces the reply with one that holds the error.
 */
#include "Tools/drive/Commands.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "Engine/core/Clock.h"
#include "Engine/render/Texture2D.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"
#include "Tools/drive/JavaHost.h"
#include "Tools/drive/bot/Player.h"

using namespace engine;

namespace drive {

class Commands::Words {
public:
    explicit Words(const std::string& line) : stream(line) {}

    // Skips blanks first, so that spaces at the end of a line do not pass for an argument.
    bool atEnd() { return (stream >> std::ws).eof(); }

    std::string next() {
        std::string word;
        if (!(stream >> word)) throw Failure("an argument is missing");
        return word;
    }

    // The rest of the line, spaces and all.
    std::string rest() {
        // Stays empty if nothing is left, without a Failure, so `set` with only a key stores an
        // empty value.
        std::string text;
        std::getline(stream >> std::ws, text);
        return text;
    }

    template <class T>
    T number() {
        const std::string word = next();
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // from_chars stops at the first character that does not fit, so `end` is at the string's
        // closing zero only if the whole word was read: 12x stops at the x, and 1.5 read as an int
        // stops at the point. A number out of range sets `error`. As floats, inf and nan are read
        // without error, so they are refused apart.
        if (error != std::errc() || *end || !std::isfinite(value)) throw Failure(word + " is not a suitable number");
        return value;
    }

    // Also reads the numbers of fingers, which start from 0.
    int count() {
        const int value = number<int>();
        if (value < 0) throw Failure("a count cannot be negative");
        return value;
    }

    // Braces evaluate from left to right, which parentheses would not promise, so the first number
    // on the line comes first in the point.
    Vec2 point() { return {number<float>(), number<float>()}; }

    // Passes on the last argument, once it is known to be the last.
    template <class T>
    T last(T argument) {
        // This throws while the arguments of the driver's call are still being worked out, so
        // `frames 5 6` runs no frame at all.
        if (!atEnd()) throw Failure("too many arguments");
        return argument;
    }

private:
    std::istringstream stream;
};

// Holds a JSON object that is open from the constructor until finish(), which has to be the last
// call.
class Commands::Reply {
public:
    explicit Reply(bool ok) : ok(ok) {
        // Further decimals are cut off, not rounded: 12.3456 becomes 12.34.
        json.SetMaxDecimalPlaces(2);
        json.StartObject();
        json.Key("ok");
        json.Bool(ok);
    }

    void text(const char* key, const std::optional<std::string>& value) {
        json.Key(key);
        // No value becomes null, which differs from an empty string. The size goes along so that a
        // zero byte inside the text does not end it.
        value ? json.String(value->data(), value->size()) : json.Null();
    }

    void number(const char* key, std::uint64_t value) {
        json.Key(key);
        json.Uint64(value);
    }

    // `write` has to add one JSON value for each item, which may be an object with lists of its
    // own, as in describeTree().
    template <class Items, class Write>
    void list(const char* key, const Items& items, Write write) {
        json.Key(key);
        json.StartArray();
        for (const auto& item : items) write(item);
        json.EndArray();
    }

    Answer finish() {
        json.EndObject();
        return {ok, buffer.GetString()};
    }

    bool ok;
    rapidjson::StringBuffer buffer;
    // Comes after `buffer`, since members are made in the order of their declaration and this one
    // writes into it.
    rapidjson::Writer<rapidjson::StringBuffer> json{buffer};
};

Answer Commands::run(const std::string& line) {
    try {
        Words words(line);
        Reply reply(true);
        dispatch(words, reply);
        return reply.finish();
    } catch (const Failure& failure) {
        // A new reply, as the first one may be half filled and already says that all went well.
        Reply reply(false);
        reply.text("error", failure.what());
        return reply.finish();
    }
}

void Commands::dispatch(Words& words, Reply& reply) {
    const std::string command = words.next();
    if (command == "set") {
        // Read in a statement of its own, because the arguments of a call may be evaluated in any
        // order, and the key has to be taken before the rest.
        const std::string key = words.next();
        Settings::getInstance()->setString(key, words.rest());
    } else if (command == "get") {
        reply.text("value", Settings::getInstance()->find(words.last(words.next())));
    } else if (command == "frames") {
        driver.frames(words.last(words.count()));
    } else if (command == "wait") {
        driver.wait(words.last(words.next()));
    } else if (command == "tap") {
        tap(words);
    } else if (command == "down" || command == "move") {
        const int finger = words.count();
        const Vec2 point = words.last(words.point());
        command == "down" ? driver.down(finger, point) : driver.move(finger, point);
    } else if (command == "up") {
        driver.up(words.last(words.count()));
    } else if (command == "back") {
        driver.back();
    } else if (command == "clock") {
        Clock::advance(words.last(words.number<int>()));
    } else if (command == "video") {
        chooseVideo(words.last(words.next()));
    } else if (command == "tree") {
        describeTree(reply);
    } else if (command == "shot") {
        driver.shot(words.rest());
    } else if (command == "stats") {
        describeStats(reply);
    } else if (command == "days") {
        playDays(words, reply);
    } else if (command == "monkey") {
        monkey.play(words.last(words.count()));
    } else {
        throw Failure("unknown command " + command);
    }
}

// One word names a node and two make a point, as in `tap btn_buy` and `tap 640 360`. Which it is
// shows only after the first word is taken, so that word goes through a Words of its own to be
// read as a number.
void Commands::tap(Words& words) {
    const std::string first = words.next();
    if (words.atEnd()) return driver.tap(first);
    driver.tap(Vec2(Words(first).number<float>(), words.last(words.number<float>())));
}

void Commands::chooseVideo(const std::string& answer) {
    using enum JavaHost::Video;
    if (answer != "watch" && answer != "skip" && answer != "none") throw Failure("video takes watch, skip or none");
    driver.host().setVideo(answer == "watch" ? Watch : answer == "skip" ? Skip : None);
}

void Commands::playDays(Words& words, Reply& reply) {
    const int days = words.count();
    const std::string way = words.last(words.next());
    // Refused before a Player is made, so that a mistyped way plays nothing; past this line,
    // whatever is not bake is buy.
    if (way != "bake" && way != "buy") throw Failure("days takes bake or buy");
    Player player(driver, way == "bake" ? Player::Way::Bake : Player::Way::Buy);
    player.playDays(days);
    reply.number("orders", player.getAppraisals().size());
    reply.number("met", std::ranges::count_if(player.getAppraisals(), &Player::Appraisal::isMet));
}

void Commands::describeTree(Reply& reply) {
    reply.list("nodes", visibleNodes(), [&](const Node* node) {
        const Rect box = node->getWorldBoundingBox();
        reply.json.StartObject();
        reply.text("name", node->getName());
        reply.text("class", classOf(node));
        // JSON has no infinity or NaN, and the writer would refuse them, so such a number goes out
        // as null.
        reply.list("box", std::array{box.minX(), box.minY(), box.size.width, box.size.height},
                   [&](float value) { std::isfinite(value) ? reply.json.Double(value) : reply.json.Null(); });
        reply.text("text", textOf(node));
        reply.text("image", imageOf(node));
        reply.json.EndObject();
    });
}

void Commands::describeStats(Reply& reply) {
    reply.number("nodes", Node::getLiveCount());
    reply.number("texture_bytes", Texture2D::getLiveBytes());
    reply.number("rss_bytes", getResidentBytes());
    reply.list("missing", FileUtils::getInstance()->getMissingFiles(),
               [&](const std::string& file) { reply.json.String(file.c_str()); });
}

// The kernel counts in pages here, the total first and the resident ones second, so the total is
// read only to get past it. With pages of 4096 bytes, 1000 resident pages give 4096000. The result
// is 0 if the file cannot be read.
std::size_t getResidentBytes() {
    std::size_t totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace drive
