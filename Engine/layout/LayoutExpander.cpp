/*
 * Rewrites the parsed text trees of a layout, its kit and the files it uses into plain
 * LayoutLines. expand() walks the tree: writeOut() fills in variables and applies conditions,
 * obey() carries out directives, and what remains becomes a node, a subject with its movement, or
 * a movement. Names of prefabs and motions are replaced by their bodies through instantiate(),
 * which calls expand() again. Lines take effect in the order they are written, so a variable,
 * prefab or motion has to be defined before the line that needs it.
 */
#include "Engine/layout/LayoutExpander.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>

#include "Engine/core/Log.h"
#include "Engine/core/TextTree.h"
#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

const char* const kKitFile = "csb/kit.csb";
// Limits the last number minus the first, so 1..1001 still passes, with 1001 values.
constexpr float kLongestLoop = 1000;

using Lines = std::vector<LayoutLine>;

// What the lines of a block are.
enum class Block { Nodes, Animation, Movements };

// Child lines work on a copy of it, so a `let` inside a block ends with that block.
struct Scope {
    std::string file;
    // The line of the layout itself that led here, when this is the body of a prefab or a motion.
    std::string caller;
    std::map<std::string, std::string, std::less<>> variables;
};

// A prefab or a motion, with the variables that it saw where it was written.
struct Template {
    std::vector<TextTree> body;
    Scope scope;
    // A key of the calling line that is in this set sets a variable for the body; the other keys
    // stay on the line.
    std::set<std::string> parameters;
    // Within its own body its name means the plain type, so a prefab can give a type new defaults.
    bool expanding = false;
};

std::optional<TextTree> readTree(const std::string& file) {
    const auto text = FileUtils::getInstance()->readFile(file);
    if (!text) logError("{}: the layout is missing", file);
    return text ? TextTree::parse(*text, file) : std::nullopt;
}

// Accepts $name and ${name}. With side=left, "btn_${side}2" gives "btn_left2", while "btn_$side2"
// would look for a variable side2. An unknown name is reported and adds nothing. Inserted values
// go straight to the result, so a dollar sign inside one is not expanded again.
std::string substitute(std::string_view text, const Scope& scope, const LayoutLine& line) {
    // The parameter is unsigned because isalnum() is undefined for negative values, which a plain
    // char may hold.
    const auto inName = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    std::string result;
    for (std::size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const bool braced = text.starts_with('{');
        if (braced) text.remove_prefix(1);
        const std::string_view name(text.begin(), std::find_if_not(text.begin(), text.end(), inName));
        text.remove_prefix(name.size());
        if (braced && text.starts_with('}')) text.remove_prefix(1);

        if (const auto found = scope.variables.find(name); found != scope.variables.end()) {
            result += found->second;
        } else {
            line.report(fmt::format("there is no variable ${}", name));
        }
    }
    return result += text;
}

// Lets a colour be given by the bare name of a variable: after `let gold=ffcc00`, color=gold
// becomes color=ffcc00. Other text is left for the colour parser.
void resolveColorName(std::string& value, const Scope& scope) {
    if (const auto found = scope.variables.find(value); found != scope.variables.end()) value = found->second;
}

// The line without its children. Nothing if its condition leaves it out.
std::optional<LayoutLine> writeOut(const TextTree& source, const Scope& scope) {
    LayoutLine line;
    line.place = fmt::format("{}:{}", scope.file, source.line);
    // With a caller the place reads like "menu.csb:12 (in csb/kit.csb:40)". instantiate() cuts it
    // at " (in ", so the two must agree.
    if (!scope.caller.empty()) line.place = fmt::format("{} (in {})", scope.caller, line.place);

    for (const auto& [key, written] : source.attributes) {
        std::string value = substitute(written, scope, line);
        if (key == "color" || key == "fill" || key == "outline") resolveColorName(value, scope);
        // Conditions test for emptiness, not for truth: `if` drops the line when its value is
        // empty and `unless` when it is not, so if=0 keeps the line. Neither key reaches the
        // result.
        if (key != "if" && key != "unless") {
            line.attributes.emplace_back(key, std::move(value));
        } else if (value.empty() == (key == "if")) {
            return std::nullopt;
        }
    }
    // A word that expands to nothing disappears, so a variable can add a flag or leave it out.
    for (const std::string& written : source.words)
        if (std::string word = substitute(written, scope, line); !word.empty()) line.words.push_back(std::move(word));
    if (!line.words.empty()) return line;
    line.report("a line must begin with a word");
    return std::nullopt;
}

// "1..4" or "a,b,c".
std::vector<std::string> loopValues(const std::string& text, const LayoutLine& line) {
    // The ends of a range may be arithmetic: "1..2*3" counts from 1 to 6. A range that runs
    // backwards, like "4..1", gives no values and no report. Empty text has no dots and splits
    // into one empty value, so the loop runs once.
    const std::size_t dots = text.find("..");
    if (dots == text.npos) return splitAt(text, ',');
    const auto first = parseLength(text.substr(0, dots));
    const auto last = parseLength(text.substr(dots + 2));
    if (!first || !last || last->points - first->points > kLongestLoop) {
        line.report("cannot count through " + text);
        return {};
    }
    std::vector<std::string> values;
    for (int i = first->points; i <= static_cast<int>(last->points); ++i) values.push_back(std::to_string(i));
    return values;
}

class Expander {
public:
    void use(const std::string& file, Scope& scope) {
        // The name is entered before the file is read, so files that use each other do not recurse
        // without end.
        if (!usedFiles.insert(file).second) return;
        const auto tree = readTree(file);
        if (!tree) return;
        // Mistakes in the used file must carry its own name. The variables stay in the user's
        // scope afterwards, but the lines the file produces are thrown away.
        const std::string user = std::exchange(scope.file, file);
        Lines ignored;
        expand(tree->children, scope, Block::Nodes, ignored);
        scope.file = user;
    }

    void expand(const std::vector<TextTree>& sources, Scope& scope, Block block, Lines& out) {
        for (const TextTree& source : sources) {
            auto line = writeOut(source, scope);
            if (!line || obey(*line, source, scope, block, out)) continue;
            if (block == Block::Movements) {
                // In an animation, "box x 0:0 10:5" has its movement on the same line and must be
                // split; so must an `idle` line among nodes. An event stays whole.
                out.push_back(movement(std::move(*line), scope));
            } else if (block == Block::Animation ? line->words.size() > 1 && line->words[0] != "event"
                                                 : line->words.size() > 1 && line->words[0] == "idle") {
                out.push_back(withMovement(std::move(*line), scope));
            } else {
                // Children are expanded here, in the scope of the caller, before addNode() looks
                // for a prefab. They may therefore name the same prefab as their parent. A line
                // without children needs no copy of the variables.
                Scope inner = source.children.empty() ? Scope() : scope;
                expand(source.children, inner, line->words[0] == "anim" ? Block::Animation : block, line->children);
                addNode(std::move(*line), block, out);
            }
        }
    }

private:
    // Answers whether the line was a directive.
    bool obey(const LayoutLine& line, const TextTree& source, Scope& scope, Block block, Lines& out) {
        const std::string& directive = line.words[0];
        if (directive == "let") {
            // The values were filled in by writeOut() for the whole line, so in `let a=1 b=$a` the
            // second key still sees the old a.
            for (const auto& [name, value] : line.attributes) scope.variables[name] = value;
        } else if (directive == "for" && line.attributes.size() == 1) {
            // One copy serves the whole loop: a `let` in one pass is still there in the next, and
            // gone after the last.
            Scope inner = scope;
            for (const std::string& value : loopValues(line.attributes[0].second, line)) {
                inner.variables[line.attributes[0].first] = value;
                expand(source.children, inner, block, out);
            }
        } else if (block != Block::Nodes || line.words.size() != 2) {
            return false;
        } else if (directive == "use") {
            use("csb/" + line.words[1] + ".csb", scope);
        } else if (directive == "prefab" || directive == "motion") {
            // The body is kept unexpanded, together with a copy of the scope. A later `let`
            // outside does not reach it, and the defaults below hide outer variables with the same
            // names.
            const auto defined = std::make_shared<Template>(Template{source.children, scope});
            for (const auto& [name, value] : line.attributes) {
                defined->parameters.insert(name);
                defined->scope.variables[name] = value;
            }
            (directive == "prefab" ? prefabs : motions)[line.words[1]] = defined;
        } else {
            return false;
        }
        return true;
    }

    using Templates = std::map<std::string, std::shared_ptr<Template>>;

    // The body of the template that the line names, if it names one. The line loses the keys that were parameters.
    std::optional<Lines> instantiate(const Templates& templates, LayoutLine& line, Block block) {
        const auto found = templates.find(line.words[0]);
        if (found == templates.end() || found->second->expanding) return std::nullopt;
        // Holds on to the template, since its body may define the same name again and replace the
        // entry in the map.
        const std::shared_ptr<Template> used = found->second;

        Scope scope = used->scope;
        // Keeps just the first place, so nested prefabs still point to the line of the layout
        // itself.
        scope.caller = line.place.substr(0, line.place.find(" (in "));
        for (const auto& [key, value] : line.attributes)
            if (used->parameters.contains(key)) scope.variables[key] = value;
        std::erase_if(line.attributes, [&](const auto& pair) { return used->parameters.contains(pair.first); });

        Lines body;
        used->expanding = true;
        expand(used->body, scope, block, body);
        used->expanding = false;
        return body;
    }

    // What the caller wrote goes to the first line of the body: names and flags after its words,
    // children after its own. Attributes go last because the last of a repeated key counts: a body
    // with size=10 called with size=20 ends up with 20. A body that comes out empty drops the call
    // and its children.
    void addNode(LayoutLine line, Block block, Lines& out) {
        auto body = instantiate(prefabs, line, block);
        if (!body) return out.push_back(std::move(line));
        if (body->empty()) return;
        LayoutLine& first = body->front();
        first.words.insert(first.words.end(), line.words.begin() + 1, line.words.end());
        first.attributes.insert(first.attributes.end(), line.attributes.begin(), line.attributes.end());
        std::move(line.children.begin(), line.children.end(), std::back_inserter(first.children));
        std::move(body->begin(), body->end(), std::back_inserter(out));
    }

    // Splits "box x 0:0 10:5" into the subject "box" and the child "x 0:0 10:5". The attributes
    // stay with the child, where the document reader looks for `at` and `stagger`.
    LayoutLine withMovement(LayoutLine line, const Scope& scope) {
        LayoutLine subject{line.place, {line.words[0]}};
        line.words.erase(line.words.begin());
        subject.children.push_back(movement(std::move(line), scope));
        return subject;
    }

    LayoutLine movement(LayoutLine line, const Scope& scope) {
        // A single word may name a motion, whose movements become the children. If it names none,
        // the line goes on without children.
        if (line.words.size() == 1) line.children = instantiate(motions, line, Block::Movements).value_or(Lines());
        if (line.words[0] != "color") return line;
        for (std::string& key : line.words) {
            auto fields = splitAt(key, ':');
            // The word "color" itself has one field and is passed over. In a key such as "10:gold"
            // the second field is the colour.
            if (fields.size() < 2) continue;
            resolveColorName(fields[1], scope);
            key = fields[0] + ':' + fields[1] + (fields.size() > 2 ? ':' + fields[2] : "");
        }
        return line;
    }

    // These belong to the whole expansion and not to a scope, so a prefab defined inside a block
    // remains known after it.
    Templates prefabs;
    Templates motions;
    std::set<std::string> usedFiles;
};

}  // namespace

std::optional<Lines> expandLayout(const std::string& file) {
    const auto tree = readTree(file);
    if (!tree) return std::nullopt;

    Expander expander;
    Scope scope{file};
    // The kit runs in the layout's own scope, which is how its variables reach the layout.
    if (FileUtils::getInstance()->isFileExist(kKitFile)) expander.use(kKitFile, scope);
    Lines lines;
    expander.expand(tree->children, scope, Block::Nodes, lines);
    return lines;
}

}  // namespace engine
