/*
 * Gives the icons their common handling of a small layout. loadFace attaches the layout and sizes
 * the face by it, and the other helpers then look up parts by name inside it, so it has to succeed
 * before they are called. Taps on the portrait end in the virtual faceCallback, where a derived
 * face decides what they do.
 */
#include "ui/faces/Face.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "ui/GameView.h"
#include "ui/ScreenLinks.h"

#include <array>

using namespace engine;

Face::Face(int mode) : faceMode(mode)
{
    setAnchor({0, 0});
}

void Face::visit(DrawList& list, const DrawState& parent)
{
    // A grid holds hundreds of faces, of which a few rows are in view.
    constexpr float kOverhang = 16;
    // The margin keeps a face drawn while only parts that stick out of it are in view: a width of
    // 100 is tested from -16 to 116.
    const Rect reach{{-kOverhang, -kOverhang}, {size().width + 2 * kOverhang, size().height + 2 * kOverhang}};
    if (list.isVisible(reach, stateUnder(parent).transform))
        Widget::visit(list, parent);
}

bool Face::loadFace(const std::string& layout)
{
    faceWidget = loadControls(layout);
    if (!faceWidget)
        return false;
    // This turns off the layout's root only; setPortrait decides separately whether its button
    // takes taps.
    faceWidget->setTouchable(false);
    addChild(faceWidget, 0, kLayoutTag);
    setSize(faceWidget->size());
    return true;
}

void Face::setPortrait(std::string_view button, const std::string& picture, bool touchable)
{
    auto* portrait = faceWidget->findByName<Button>(button);
    if (!portrait)
        return;
    portrait->setNormalPicture(picture);
    portrait->setPressedPicture(picture);
    portrait->setTouchable(touchable);
    portrait->setTouchHandler([this](Widget*, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            faceCallback();
    });
}

void Face::showSilhouette(std::string_view button, std::string_view backdrop, bool silhouette)
{
    if (auto* portrait = faceWidget->findByName<Button>(button))
        portrait->setSilhouette(silhouette ? std::optional{kSilhouette} : std::nullopt);
    showPart(backdrop, silhouette);
}

void Face::showCount(std::string_view name, int count, std::string_view prefix)
{
    setPartText(name, std::string(prefix) + std::to_string(count));
    showPart(name, count > 0);
}

void Face::addOverlay(const std::string& picture, int zOrder, int tag)
{
    Sprite* overlay = Sprite::create(picture);
    overlay->setAnchor({0, 0});
    // The overlay is stretched to the size of the face, so loadFace must have set that size first.
    overlay->setSize(size());
    addChild(overlay, zOrder, tag);
}

std::string Face::elementFrame(int element)
{
    constexpr std::array kFrames{"heroframe_empty.png", "heroframe_red.png",   "heroframe_blue.png",
                                 "heroframe_green.png", "heroframe_light.png", "heroframe_dark.png"};
    // Index 0 is the fallback: element 2 gives the blue plate, while -1 or 6 gives the empty one.
    const bool known = element > 0 && element < std::ssize(kFrames);
    return std::string("pet&team/") + kFrames[known ? element : 0];
}

void Face::showWhereToGet(Source kind, int id)
{
    screenLinks().showWhereToGet(static_cast<int>(kind), id);
}
