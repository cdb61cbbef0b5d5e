/*
 * Builds a widget holding one child, a looping skeleton or a still grey sprite, whose tag tells
 * which of the two it is.
 */
#include "map/GatherAni.h"

#include "engine/anim/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "model/records/UserMapGrid.h"
#include "ui/actor/Effects.h"

namespace {

constexpr int kLiveTag = 111;
constexpr int kGreyTag = 222;

struct Look {
    const char* movement;
    const char* greyPicture;
};

constexpr Look kPlant{"zhognzhi", "kaicai_animation/zhongzhi_gray.png"};
constexpr Look kOre{"kuangshi", "kaicai_animation/kuangshi_gray.png"};

} // namespace

GatherAni* GatherAni::create(int kind, bool grey)
{
    auto* figure = engine::create<GatherAni>();
    // This has to come before the look is chosen, because the choice below takes whatever is not
    // planting for ore.
    if (kind != UserMapGrid::kPlanting && kind != UserMapGrid::kMining)
        return figure;
    const Look& look = kind == UserMapGrid::kPlanting ? kPlant : kOre;
    if (grey)
        figure->addChild(engine::Sprite::create(look.greyPicture), 1, kGreyTag);
    else
        figure->addChild(playSkeleton("map/kaicai_animation", look.movement, engine::Playback::Loop), 1, kLiveTag);
    return figure;
}
