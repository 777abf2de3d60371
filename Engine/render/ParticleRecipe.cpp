/*
 * Turns a property list into a checked recipe for particles. The image is loaded first, because
 * its width is the default size; then each key is matched to a field and parsed by that field's
 * type. One unknown key or malformed value rejects the whole file, so a half-filled recipe never
 * reaches the caller.
 */
#include "Engine/render/ParticleRecipe.h"

#include <cmath>
#include <sstream>

#include "Engine/core/Log.h"
#include "Engine/core/Random.h"
#include "Engine/core/TextTree.h"
#include "Engine/render/TextureCache.h"
#include "Engine/storage/PropertyList.h"

namespace engine {
namespace {

// A number, or a text of one number or two.
bool read(const Value& value, ParticleRecipe::Range& range) {
    // "3" gives 3 to 3 and "1 2" gives 1 to 2, while "1 x" and "1 2 3" fail because the text must
    // end after the last number.
    std::istringstream numbers(value.asString());
    if (!(numbers >> range.low)) return false;
    range.high = range.low;
    return numbers.eof() || ((numbers >> range.high) && numbers.eof());
}

bool read(const Value& value, float& number) {
    ParticleRecipe::Range range;
    // Two equal numbers pass as one; a true range such as "1 2" does not. The number is written
    // even on failure, so the result must be checked.
    const bool valid = read(value, range) && range.low == range.high;
    number = range.low;
    return valid;
}

bool read(const Value& value, std::vector<Color3B>& colors) {
    // The default white must go, or it would mix with the colours from the file.
    colors.clear();
    std::istringstream words(value.asString());
    for (std::string word; words >> word;) {
        const auto color = parseColor(word);
        // Particles keep no alpha of their own, so a colour that is not opaque is refused.
        if (!color || color->a != 255) return false;
        colors.push_back(color->rgb());
    }
    // An empty list is refused because the emitter picks an entry from it for every particle.
    return !colors.empty();
}

bool readKey(ParticleRecipe& recipe, const std::string& key, const Value& value) {
    const std::map<std::string_view, ParticleRecipe::Range*> ranges = {
        {"life", &recipe.life},   {"x", &recipe.x},       {"y", &recipe.y},       {"angle", &recipe.angle},
        {"speed", &recipe.speed}, {"size", &recipe.size}, {"turn", &recipe.turn}, {"spin", &recipe.spin}};
    const std::map<std::string_view, float*> numbers = {
        {"rate", &recipe.rate}, {"gravity", &recipe.gravity}, {"drag", &recipe.drag}, {"endScale", &recipe.endScale}};

    if (ranges.contains(key)) return read(value, *ranges.at(key));
    if (numbers.contains(key)) return read(value, *numbers.at(key));
    // Only a file with this key gives the duration a value; without it the field stays empty.
    if (key == "duration") return read(value, recipe.duration.emplace());
    if (key == "colors") return read(value, recipe.colors);
    if (key == "burst") recipe.burst = value.asInt();
    if (key == "additive") recipe.additive = value.asBool();
    // load() has already dealt with the image, so its key is merely accepted here.
    return key == "burst" || key == "additive" || key == "image";
}

}  // namespace

float ParticleRecipe::Range::pick() const { return low == high ? low : Random::real(low, high); }

std::optional<ParticleRecipe> ParticleRecipe::load(const std::string& file) {
    const Value root = readPropertyList(file);
    if (root.isNull()) return std::nullopt;

    ParticleRecipe recipe;
    recipe.image = TextureCache::getInstance()->addImage(root["image"].asString());
    if (!recipe.image) {
        logError("{}: its image does not load", file);
        return std::nullopt;
    }
    // Set before the keys are read, so that a size in the file replaces it.
    recipe.size.low = recipe.size.high = recipe.image->getPixelsWide();
    for (const auto& [key, value] : root.asValueMap()) {
        if (readKey(recipe, key, value)) continue;
        logError("{}: cannot use the key {}", file, key);
        return std::nullopt;
    }
    // Without a rate there is nothing to emit after the burst. A duration of 0 still lets the
    // first update release it, and overrides what the file says.
    if (recipe.rate <= 0) recipe.duration = 0;
    return recipe;
}

}  // namespace engine
