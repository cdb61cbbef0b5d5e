#pragma once

#include "engine/base/Json.h"

namespace engine {

/// JSON values laid over each other: objects merge key by key, and for anything else the topmost value counts.
class JsonStack {
public:
    JsonStack() = default;
    JsonStack(Json value);

    explicit operator bool() const { return !layers_.empty(); }

    Json top() const { return layers_.empty() ? Json() : layers_.back(); }
    JsonStack over(const JsonStack& beneath) const;
    JsonStack operator[](std::string_view key) const;

    /// Each key once, those of the lower layers first.
    std::vector<std::string_view> keys() const;

private:
    std::vector<Json> layers_;
};

} // namespace engine
