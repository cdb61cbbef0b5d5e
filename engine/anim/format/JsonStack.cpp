/*
 * Keeps the layers from bottom to top; a lookup gathers each layer's value in that same order, so
 * the last one found is the one that counts.
 */
#include "engine/anim/format/JsonStack.h"

#include <algorithm>

namespace engine {

JsonStack::JsonStack(Json value)
{
    // An absent value adds no layer, so the stack tests false.
    if (value)
        layers_.push_back(value);
}

JsonStack JsonStack::over(const JsonStack& beneath) const
{
    JsonStack both = beneath;
    both.layers_.insert(both.layers_.end(), layers_.begin(), layers_.end());
    return both;
}

JsonStack JsonStack::operator[](std::string_view key) const
{
    JsonStack inner;
    for (const Json layer : layers_)
        if (const Json value = layer[key])
            inner.layers_.push_back(value);
    return inner;
}

std::vector<std::string_view> JsonStack::keys() const
{
    std::vector<std::string_view> all;
    for (const Json layer : layers_)
        for (const Json::Member& member : layer.members())
            if (std::ranges::find(all, member.key) == all.end())
                all.push_back(member.key);
    return all;
}

} // namespace engine
