#pragma once

// The engine's names that nearly every screen uses, without their namespace.

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class ImageBox;
class NumberText;
class ProgressBar;
class ScrollArea;
class Skeleton;
class Text;
class TextEntry;
namespace act {
}
} // namespace engine

namespace act = engine::act;
using engine::Button;
using engine::ImageBox;
using engine::Node;
using engine::NumberText;
using engine::ProgressBar;
using engine::Ptr;
using engine::ScrollArea;
using engine::Size;
using engine::Text;
using engine::TextEntry;
using engine::TouchPhase;
using engine::Vec2;
using engine::WeakPtr;
using engine::whileAlive;
using engine::Widget;
