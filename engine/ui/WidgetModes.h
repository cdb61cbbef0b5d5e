#pragma once

namespace engine {

/// How a picture without slices fills a box of another shape.
enum class PictureMode { Fit, Cover, Stretch };

enum class ScrollDirection { Vertical, Horizontal, Both };

} // namespace engine
