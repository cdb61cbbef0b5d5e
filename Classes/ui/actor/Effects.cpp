/*
 * Builds skeletons from bone files, plays them as asked or once with a self-removing end, and
 * picks an effect's sound by the words in its name.
 */
#include "ui/actor/Effects.h"

#include "core/GameSys.h"
#include "engine/action/Actions.h"

using namespace engine;

Skeleton* playSkeleton(const std::string& file, const std::string& movement, Playback playback)
{
    Skeleton* skeleton = Skeleton::create(GameSys::getAniResDir(file + ".ExportJson"));
    return skeleton && skeleton->play(movement, playback) ? skeleton : nullptr;
}

Skeleton* playEffectOnce(const std::string& file, const std::string& movement, float linger,
                         std::function<void()> onComplete)
{
    Skeleton* effect = playSkeleton(file, movement, Playback::Once);
    if (!effect)
        return nullptr;
    // The callback runs before the removal is queued, so the effect is still there when
    // `onComplete` starts.
    effect->setOnComplete([linger, onComplete = std::move(onComplete)](Skeleton& done, const std::string&) {
        if (onComplete)
            onComplete();
        done.runAction(act::sequence(act::delay(linger), act::removeSelf()));
    });
    return effect;
}

const char* soundOfEffect(const std::string& effect, std::span<const SoundCue> cues)
{
    // Order matters when several words fit: the earlier cue wins.
    for (const SoundCue& cue : cues) {
        if (effect.find(cue.word) != std::string::npos)
            return cue.sound;
    }
    return "buff.mp3";
}
