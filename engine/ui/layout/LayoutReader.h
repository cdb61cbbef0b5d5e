#pragma once

#include "engine/ui/layout/LayoutVariables.h"
#include "engine/ui/layout/WidgetSpec.h"

#include <functional>
#include <optional>

namespace engine {

/// Turns layout sources into widget descriptions: applies styles, includes, variables and repeats, and checks every
/// key. It touches no picture and no text, so the pack builder runs it too.
class LayoutReader {
public:
    /// Gives the contents of a file of the pack, or nothing.
    using FileSource = std::function<std::optional<std::string>(const std::string& path)>;

    explicit LayoutReader(FileSource files);

    /// Throws LayoutError.
    WidgetSpec read(const std::string& path);

private:
    const LayoutValue& source(const std::string& path, const LayoutOrigin& user);
    void addStyles(const LayoutValue& root);
    void collectLayers(const LayoutValue& entry, LayoutVariables& variables, std::vector<const LayoutValue*>& layers,
                       int depth);
    WidgetSpec readEntry(const LayoutValue& entry, LayoutVariables variables, int depth);
    std::vector<WidgetSpec> readEntries(const LayoutValue* list, const LayoutVariables& variables, int depth);

    FileSource files_;
    std::map<std::string, LayoutValue> sources_;
    std::map<std::string, const LayoutValue*> styles_;
    const LayoutValue* colors_ = nullptr;
};

} // namespace engine
