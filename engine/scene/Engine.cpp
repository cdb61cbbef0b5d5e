/*
 * Advances and draws the running scene, one fixed interval per step whatever time has really
 * passed.
 */
#include "engine/scene/Engine.h"

#include "engine/action/ActionRunner.h"
#include "engine/base/Scheduler.h"
#include "engine/gfx/Pictures.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/SceneStack.h"

#include <cmath>

namespace engine {

Engine& Engine::get()
{
    static Engine instance;
    return instance;
}

void Engine::step()
{
    if (framesStopped_)
        return;
    http().poll();
    actionRunner().update(frameInterval_);
    scheduler().update(frameInterval_);
    scenes().settle();
    // Comes after the scene change, so that nodes dropped in this frame can be freed in it.
    Object::collect();
    pictures::purgeIfAsked();
}

void Engine::render(DrawList& list) const
{
    if (Scene* scene = scenes().running())
        scene->visit(list, {});
}

void Engine::shutDown()
{
    scenes().clear();
    Object::collect();
}

Size Engine::visibleSize() const
{
    if (screen_.width <= 0 || screen_.height <= 0)
        return design_;
    // Design 720 x 1280 on a 1080 x 2400 screen gives 720 x 1600.
    return {design_.width, std::round(design_.width * screen_.height / screen_.width)};
}

} // namespace engine
