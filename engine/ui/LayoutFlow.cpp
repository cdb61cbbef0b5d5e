#include "engine/ui/LayoutFlow.h"

#include <algorithm>

namespace engine {
namespace {

using Flow = WidgetSpec::Flow;
using Kind = WidgetSpec::Kind;

/// A flow along one axis, as lanes that each hold one or more items: the columns of a row, the rows of a column.
struct Lanes {
    Span Placement::*span;
    float Size::*extent;
    bool runsDown;
    float gap;
    float pad;
    float justify; // from 0 at the start of the flow to 1 at its end
    bool spreads;
    std::vector<std::vector<LayoutItem*>> items = {};

    void add(std::size_t lane, LayoutItem* item)
    {
        items.resize(std::max(items.size(), lane + 1));
        items[lane].push_back(item);
    }

    float breadth(std::size_t lane) const
    {
        float widest = 0;
        for (const LayoutItem* item : items[lane])
            widest = std::max(widest, item->size.*extent);
        return widest;
    }

    float total() const
    {
        float sum = 2 * pad - (items.empty() ? 0 : gap);
        for (std::size_t lane = 0; lane < items.size(); ++lane)
            sum += breadth(lane) + gap;
        return sum;
    }

    /// `pivotOf` says at which point of its lane, and of itself, an item stands; nothing leaves it where it is.
    template <class PivotOf>
    void arrange(PivotOf pivotOf) const
    {
        const float content = total();
        float start = pad;
        for (std::size_t lane = 0; lane < items.size(); ++lane) {
            const float share = spreads && items.size() > 1 ? float(lane) / float(items.size() - 1) : justify;
            const float offset = start - share * content;
            const float width = breadth(lane);
            for (LayoutItem* item : items[lane]) {
                const std::optional<float> pivot = pivotOf(*item);
                if (!pivot)
                    continue;
                Span& placed = item->placement.*span;
                placed.pivot = *pivot;
                placed.place = runsDown ? Length{1 - share, -offset - width * (1 - *pivot)}
                                        : Length{share, offset + width * *pivot};
            }
            start += width + gap;
        }
    }
};

bool standsOutside(const LayoutItem& item, Flow flow)
{
    return (flow != Flow::Column && item.spec->placedAcross) || (flow != Flow::Row && item.spec->placedUp);
}

bool isText(const LayoutItem& item)
{
    return item.spec->kind == Kind::Text || item.spec->kind == Kind::Number;
}

} // namespace

Size arrangeFlow(const WidgetSpec& container, std::vector<LayoutItem>& children)
{
    const Flow flow = container.flow;
    const float justify = container.justify.value_or(container.kind == Kind::Scroll ? 0 : 0.5f);
    const float across = container.align.value_or(flow == Flow::Row ? justify : 0.5f);
    const float down = container.verticalAlign ? 1 - *container.verticalAlign : flow == Flow::Row ? 0.5f : justify;
    Lanes columns{&Placement::x, &Size::width, false, container.gap.x, container.pad, across, container.spreads};
    Lanes rows{&Placement::y, &Size::height, true, container.gap.y, container.pad, down, container.spreads};

    const std::size_t perRow = flow == Flow::Row ? children.size() : flow == Flow::Column ? 1 : container.columns;
    std::size_t count = 0;
    for (LayoutItem& child : children) {
        if (standsOutside(child, flow))
            continue;
        columns.add(count % perRow, &child);
        rows.add(count++ / perRow, &child);
    }

    columns.arrange([&](const LayoutItem& item) -> std::optional<float> {
        if (item.spec->placedAcross)
            return std::nullopt;
        // A text in a row grows to the right, away from the label or icon before it.
        if (isText(item) && (item.spec->align || flow == Flow::Row))
            return item.spec->align.value_or(0);
        return flow == Flow::Row ? 0.5f : container.align.value_or(0.5f);
    });
    rows.arrange([&](const LayoutItem& item) -> std::optional<float> {
        if (item.spec->placedUp)
            return std::nullopt;
        return flow == Flow::Column ? 0.5f : container.verticalAlign.value_or(0.5f);
    });
    return {columns.total(), rows.total()};
}

} // namespace engine
