#pragma once

#include "engine/gfx/TextBlock.h"
#include "ui/EngineNames.h"

/// The node that a path names below a root; null when there is none. A path is names joined by '/'. Each is looked for
/// among the direct children first and then at any depth. The empty path is the root itself.
Node* nodeAt(Node* root, std::string_view path);

template <class T = Widget>
T* widgetAt(Node* root, std::string_view path)
{
    return dynamic_cast<T*>(nodeAt(root, path));
}

/// Fills a widget by path and returns it. A null root does nothing. A widget that is missing or of an unfit kind is
/// reported as a missing resource and gives null.
namespace fill {

/// For a text, a number atlas, a button's caption or a text entry. The text is shown as it stands.
Widget* text(Node* root, std::string_view path, const std::string& text);
Widget* number(Node* root, std::string_view path, long long number);
/// For a text of one line, such as a player's name: as much of the text as the widget's width holds at its own size,
/// ended with an ellipsis where it was cut, in place of letters shrunk below those of its neighbours.
Widget* cutText(Node* root, std::string_view path, const std::string& text);
/// The width of the text in that style on one line, as a label draws it.
float lineWidth(const std::string& text, const engine::TextStyle& style);

/// Reads "3/10".
Widget* ratio(Node* root, std::string_view path, long long part, long long whole);

/// For an image, a panel or a button's normal picture. An empty name changes nothing.
Widget* picture(Node* root, std::string_view path, const std::string& picture);

/// Fills a bar to that share; it is empty when the whole is 0.
Widget* bar(Node* root, std::string_view path, double part, double whole = 100);
Widget* color(Node* root, std::string_view path, engine::Color color);

/// A hidden widget takes no touches.
Widget* visible(Node* root, std::string_view path, bool visible);

/// Bright and touchable, or neither: a button that is greyed out, or the tab that is selected.
Widget* usable(Node* root, std::string_view path, bool usable);

/// Makes the widget touchable and gives it a handler of its own.
Widget* onTap(Node* root, std::string_view path, std::function<void()> handler);

/// Replaces a holder's children by one node, or by none. The node is centred and, when it is larger than a holder that
/// has a size, scaled down to fit.
Widget* holder(Node* root, std::string_view path, Node* content);

/// Adds or removes the shaking mark of something new at the widget's upper right corner.
Widget* redDot(Node* root, std::string_view path, bool shown);

} // namespace fill
