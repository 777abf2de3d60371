// Reads a skeleton in two passes, because a later line may amend a bone or slot of an included rig: the first gathers
// the lines, the second builds from them.
#include "Engine/skeleton/SkeletonData.h"

#include "Engine/skeleton/AnimationReader.h"
#include "Engine/skeleton/FigureReader.h"

namespace engine {
namespace {

// The first file has depth 0, so includes may nest eight deep. This also stops a file that
// includes itself.
constexpr int kMaxIncludeDepth = 8;
// At 64 by 64 cells a mesh has 65 * 65 = 4225 vertices, well within its 16-bit indices.
constexpr float kMaxGrid = 64;

// Fills a SkeletonData that it refers to but does not own. Bones go straight into it during
// gather, while slots, skins and animations wait as copied lines until build. `slots` and
// data.slots share their indices, because build adds exactly one slot for each gathered line, in
// order.
class SkeletonReader : public FigureReader {
public:
    // Both must be entry 0: a slot without a bone hangs on bone 0, and slots keep their
    // attachments in the first skin.
    explicit SkeletonReader(SkeletonData& data) : data(data) {
        data.bones.push_back({"root"});
        data.skins.push_back({"default"});
    }

    void gather(const std::string& file, int depth = 0) {
        for (const TextTree& line : open(file)) {
            const std::string& keyword = line.word(0);
            if (keyword == "bone") {
                readBone(line, 0);
            } else if (keyword == "slot") {
                gatherSlot(line);
            } else if (keyword == "skin" || keyword == "anim") {
                (keyword == "skin" ? skins : animations).push_back({line.word(1), file, line});
            } else if (keyword != "include") {
                fail(line, "unknown \"" + keyword + "\"");
            } else if (depth == kMaxIncludeDepth) {
                fail(line, "includes are nested too deeply");
            } else {
                gather(line.word(1), depth + 1);
                // The included file has changed the name used in messages, so it is set back for
                // the remaining lines here.
                fileName = file;
            }
        }
    }

    // The order matters: skins look up slots that are already built, and animations are read once
    // bones, slots and skins exist.
    void build() {
        for (const Source& source : slots) buildSlot(enter(source));
        for (const Source& source : skins) buildSkin(enter(source));
        for (const Source& source : animations) readAnimation(*this, enter(source), data);
    }

private:
    // A line kept beyond its file. It is a copy, because the tree that open returns is gone when
    // gather ends, and it carries its file's name for later messages.
    struct Source {
        std::string name;
        std::string file;
        TextTree line;
    };

    const TextTree& enter(const Source& source) {
        fileName = source.file;
        return source.line;
    }

    // Flags are only ever added, so a change cannot take "hidden" away. Attributes are appended
    // behind the old ones, without removing an earlier value of the same key. Children are
    // replaced as a whole, and only if the change has some. `change` must have a keyword and a
    // name, which expectSlot checks first.
    static void amend(TextTree& slot, const TextTree& change) {
        slot.line = change.line;
        slot.words.insert(slot.words.end(), change.words.begin() + 2, change.words.end());
        slot.attributes.insert(slot.attributes.end(), change.attributes.begin(), change.attributes.end());
        if (!change.children.empty()) slot.children = change.children;
    }

    bool expectSlot(const TextTree& line) {
        return expect(line, "slot",
                      {"bone", "picture", "at", "size", "rotate", "flip", "opacity", "or", "grid", "hidden", "optional",
                       "before"});
    }

    // Gives the root after a failure, so callers can index data.bones without a check of their
    // own.
    int findBone(const TextTree& line, const std::string& name) {
        const int index = indexByName(data.bones, name);
        if (index < 0) fail(line, "there is no bone " + name);
        return std::max(index, 0);
    }

    // Positions are in the figure's space and not relative to the parent. A new bone without "at"
    // starts where its parent is: under a parent at (0, 50) it is at (0, 50) too. A known bone
    // keeps its parent and, without "at", its position; moving it does not move children read
    // before. New bones go to the end, which keeps parents ahead of their children.
    void readBone(const TextTree& line, int parent) {
        if (!expect(line, "bone", {"at"})) return;
        if (indexByName(data.bones, line.word(1)) < 0)
            data.bones.push_back({line.word(1), parent, data.bones[parent].position});
        const int index = findBone(line, line.word(1));
        data.bones[index].position = point(line, "at", data.bones[index].position);
        for (const TextTree& child : line.children) readBone(child, index);
    }

    void gatherSlot(const TextTree& line) {
        if (!expectSlot(line)) return;
        if (const int known = indexByName(slots, line.word(1)); known >= 0) {
            // An amended slot keeps its place in the drawing order, even if the change says
            // "before". Later mistakes are reported under the amending file.
            slots[known].file = fileName;
            return amend(slots[known].line, line);
        }
        const std::string* before = line.find("before");
        const int place = before ? indexByName(slots, *before) : static_cast<int>(slots.size());
        if (place < 0) return fail(line, "there is no slot " + *before);
        // With slots body and arm, a new one "before" body goes to place 0 and shifts the others.
        // Indices are therefore settled only when gathering is over.
        slots.insert(slots.begin() + place, {line.word(1), fileName, line});
    }

    void buildSlot(const TextTree& line) {
        const int index = data.slots.size();
        const std::string* bone = line.find("bone");
        // The slot has to be in data.slots before attachAll runs, since makeAttachment reads its
        // bone from there.
        Slot& slot = data.slots.emplace_back(Slot{line.word(1), bone ? findBone(line, *bone) : 0});
        attachAll(line, index, data.skins.front());
        // A hidden slot starts without an attachment, but its pictures are in the skin for
        // animations to show.
        if (!hasFlag(line, "hidden")) slot.restAttachment = data.skins.front().getAttachment(index, slot.name);
        slot.restOpacity = number(line, "opacity", slot.restOpacity);
        // Comes after the resting attachment is set, because it copies that into the current one.
        slot.setToSetupPose();
    }

    void buildSkin(const TextTree& source) {
        expect(source, "skin", {});
        SkeletonSkin& skin = data.skins.emplace_back(SkeletonSkin{source.word(1)});
        for (const TextTree& change : source.children) {
            const int index = indexByName(slots, change.word(1));
            // If expectSlot failed, its own message has been logged and this one is dropped.
            if (!expectSlot(change) || index < 0) return fail(change, "there is no slot " + change.word(1));
            // Works on a copy, so one skin's changes do not leak into the next skin or into the
            // slot itself.
            TextTree line = slots[index].line;
            amend(line, change);
            attachAll(line, index, skin);
        }
    }

    // The first picture is stored under the slot's name, even if "picture" names another region;
    // the alternatives are stored under their own names.
    void attachAll(const TextTree& line, int slot, SkeletonSkin& skin) {
        const std::string* first = line.find("picture");
        const std::string* others = line.find("or");
        skin.attachments[{slot, line.word(1)}] = makeAttachment(line, slot, first ? *first : line.word(1));
        for (const std::string& picture : list(others ? *others : ""))
            skin.attachments[{slot, picture}] = makeAttachment(line, slot, picture);
    }

    std::unique_ptr<Attachment> makeAttachment(const TextTree& line, int slot, const std::string& picture) {
        const AtlasRegion* region = data.atlas->findRegion(picture);
        if (!region) {
            if (!hasFlag(line, "optional")) fail(line, "the atlas has no picture " + picture);
            // An optional picture that is missing leaves a null entry, which getAttachment returns
            // just like an absent one.
            return nullptr;
        }
        const Size own = region->untrimmedSize;
        const Size shown = size(line, "size", own);
        // Pictures count y downwards and the figure upwards, hence the minus. A picture of 100 by
        // 50 shown at 200 by 100 gets (2, -2), or (-2, -2) when flipped.
        const Vec2 scale((hasFlag(line, "flip") ? -1 : 1) * shown.width / own.width, -shown.height / own.height);
        // The bone comes from the built slot and not from the line, so a skin's change stays on
        // the slot's bone.
        const Vec2 centre = point(line, "at", data.bones[data.slots[slot].bone].position);
        const float degrees = number(line, "rotate", 0);
        // Read from right to left: the picture's middle goes to the origin, is scaled and turned
        // there, and then moves to `centre`. In the example above, with `centre` at (0, 50), the
        // top left pixel goes from (-50, -25) to (-100, 50) and ends at (-100, 100).
        const Mat4 placement = makeTransform(centre, {degrees, degrees}, scale) * makeTransform(-own.middle());
        if (!line.find("grid") && line.children.empty()) return std::make_unique<RegionAttachment>(*region, placement);
        return makeMesh(line, *region, placement);
    }

    std::unique_ptr<Attachment> makeMesh(const TextTree& line, const AtlasRegion& region, const Mat4& placement) {
        const Vec2 grid = point(line, "grid", {1, 1});
        // Fractions are cut off, so 2.9 gives two columns, and 0 is raised to 1 to keep the mesh
        // from dividing by zero.
        const int columns = std::clamp(grid.x, 1.f, kMaxGrid);
        const int rows = std::clamp(grid.y, 1.f, kMaxGrid);
        if (line.children.empty()) return std::make_unique<MeshAttachment>(region, placement, columns, rows);

        auto mesh = std::make_unique<WeightedMeshAttachment>(region, placement, columns, rows);
        for (const TextTree& pull : line.children) {
            expect(pull, "pull", {"from", "to"});
            const Vec2 from = point(pull, "from");
            const Vec2 to = point(pull, "to");
            if (from == to) fail(pull, "a pull needs two different points");
            // Skipped after a mistake, since equal points would make addPull divide by zero.
            if (!failed()) mesh->addPull(findBone(pull, pull.word(1)), from, to);
        }
        return mesh;
    }

    SkeletonData& data;
    std::vector<Source> slots;
    std::vector<Source> skins;
    std::vector<Source> animations;
};

}  // namespace

std::unique_ptr<SkeletonData> SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile) {
    auto data = std::make_unique<SkeletonData>();
    data->file = skeletonFile;
    data->atlas = Atlas::load(atlasFile);
    // The atlas must be there first, because building slots looks up their pictures in it.
    if (!data->atlas) return nullptr;
    SkeletonReader reader(*data);
    reader.gather(skeletonFile);
    reader.build();
    // Mistakes do not interrupt the reading, so a half-built skeleton may exist here; it is
    // dropped and null returned.
    return reader.failed() ? nullptr : std::move(data);
}

}  // namespace engine
