/*
 * Hangs a looping skeleton in a holder widget and adds that as decor. File and movement are kept
 * even when no skeleton comes of them, since cloning builds a new box from both.
 */
#include "engine/ui/EffectBox.h"

#include "engine/anim/Skeleton.h"

namespace engine {

EffectBox* EffectBox::create(const std::string& file, const std::string& movement)
{
    auto* effect = engine::create<EffectBox>();
    effect->file_ = file;
    effect->movement_ = movement;
    if (Skeleton* skeleton = Skeleton::create(file)) {
        skeleton->play(movement, Playback::Loop);
        Widget* holder = Widget::create();
        holder->addChild(skeleton);
        holder->place({}, effect->size());
        effect->addDecor(holder);
    }
    return effect;
}

} // namespace engine
