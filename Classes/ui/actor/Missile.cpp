/*
 * Builds a missile around an element's skeleton and sends it to its destination in a fixed time.
 */
#include "ui/actor/Missile.h"

#include "engine/action/Actions.h"
#include "ui/actor/BattleHooks.h"
#include "ui/actor/Effects.h"

#include <fmt/core.h>

#include <cmath>

using namespace engine;

Missile* Missile::create(TableKinds::E_Data_ElementType element)
{
    if (element < TableKinds::ElementFire || element > TableKinds::ElementDark)
        return nullptr;
    Skeleton* body = playSkeleton(fmt::format("effect/eff00{}y", static_cast<int>(element)));
    if (!body)
        return nullptr;
    Missile* missile = create();
    missile->addChild(body);
    return missile;
}

void Missile::missileTo(Vec2 destination, std::function<void()> onArrival)
{
    const Vec2 way = destination - position();
    // The angle is negated: a way straight up, (0, 100), gives -90 degrees.
    setRotation(engine::degrees(-std::atan2(way.y, way.x)));
    const auto arrive = [onArrival = std::move(onArrival)] {
        if (onArrival)
            onArrival();
    };
    // The time does not depend on the distance, so missiles launched together land together; a
    // factor of 2 makes it one second.
    runAction(act::sequence(act::moveTo(0.5f * fightTimeFactor(), destination), act::call(arrive), act::removeSelf()));
}
