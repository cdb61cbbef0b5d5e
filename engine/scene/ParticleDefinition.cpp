/*
 * Reads a particle file into a ParticleDefinition that starts out with the defaults of its type. A
 * key the file leaves out keeps its default in most cases, and the helpers turn small arrays into
 * ranges, points and colours. Only a file whose root is not an object makes the load fail.
 */
#include "engine/scene/ParticleDefinition.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Range = ParticleDefinition::Range;

Range readRange(Json pair, Range fallback)
{
    // The number itself is the default for the first element, so a bare 5 can stand for a value of
    // 5 without variation.
    return pair ? Range{pair.at(0).asFloat(pair.asFloat()), pair.at(1).asFloat()} : fallback;
}

Vec2 readPoint(Json pair)
{
    return {pair.at(0).asFloat(), pair.at(1).asFloat()};
}

std::optional<ColorF> readColor(Json channels)
{
    if (!channels)
        return std::nullopt;
    return ColorF{channels.at(0).asFloat(), channels.at(1).asFloat(), channels.at(2).asFloat(),
                  channels.at(3).asFloat()};
}

} // namespace

std::optional<ParticleDefinition> ParticleDefinition::load(const std::string& path)
{
    const JsonDocument document = JsonDocument::load(path, JsonDocument::Syntax::HandWritten);
    const Json file = document.root();
    if (!file.isObject()) {
        reportMissing(path);
        return std::nullopt;
    }
    ParticleDefinition result;
    result.picture = file["picture"].asString();
    result.additive = file["additive"].asBool(result.additive);
    result.trail = file["trail"].asBool(result.trail);
    result.maxCount = file["max"].asInt(result.maxCount);
    // Left unset without the key, for the emitter then works out a rate from the count and the
    // life.
    if (file["rate"])
        result.rate = file["rate"].asFloat();
    result.duration = file["duration"].asFloat(result.duration);
    result.life = readRange(file["life"], result.life);
    result.angle = readRange(file["angle"], result.angle);
    result.speed = readRange(file["speed"], result.speed);
    result.startSize = readRange(file["startSize"], result.startSize);
    // Falls back to the start size just read, so this must come after it. A lone startSize of [20,
    // 5] gives both ranges, yet each particle picks from them separately and may still grow or
    // shrink.
    result.endSize = readRange(file["endSize"], result.startSize);
    result.spin = readRange(file["spin"], result.spin);
    result.gravity = readPoint(file["gravity"]);
    result.spread = readPoint(file["spread"]);
    result.startColor = readColor(file["startColor"]).value_or(result.startColor);
    result.startColorVariation = readColor(file["startColorVariation"]).value_or(ColorF{});
    result.endColor = readColor(file["endColor"]);
    return result;
}

} // namespace engine
