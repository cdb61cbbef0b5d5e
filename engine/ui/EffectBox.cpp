#include "engine/ui/EffectBox.h"

#include "engine/anim/Skeleton.h"
#include "engine/scene/Particles.h"

namespace engine {

void EffectBox::showSkeleton(const std::string& file, const std::string& movement)
{
    if (Skeleton* skeleton = Skeleton::create(file)) {
        skeleton->play(movement, Playback::Loop);
        show(skeleton);
    }
}

void EffectBox::showParticles(const std::string& file)
{
    show(Particles::create(file));
}

void EffectBox::show(Node* effect)
{
    Widget* holder = Widget::create();
    holder->addChild(effect);
    holder->place({}, size());
    addDecor(holder);
}

} // namespace engine
