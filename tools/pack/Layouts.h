#pragma once

namespace pack {

class Build;
class Checker;

/// Copies the layouts into the pack after reading each as the game will.
void buildLayouts(Build& build);

/// Follows every picture, text id and skeleton that a layout names.
void checkLayouts(Checker& checker);

} // namespace pack
