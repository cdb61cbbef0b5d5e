// Shows the showcase in a real window.

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneStack.h"
#include "tests/showcase/Showcase.h"

namespace {

/// Says when the first frame with the scene has passed, so that a script knows when to begin.
class ShowcaseApplication : public engine::Application {
public:
    bool launch() override
    {
        Showcase* scene = Showcase::create();
        if (!scene)
            return false;
        scene->scheduleOnce("ready", 0, [] { engine::log("showcase: ready"); });
        engine::scenes().push(scene);
        return true;
    }
    void enterBackground() override {}
    void enterForeground() override {}
};

} // namespace

int main()
try {
    ShowcaseApplication application;
    return engine::runInWindow(application, "Roamlings showcase") && engine::takeMissingResources().empty() ? 0 : 1;
} catch (const std::exception& error) {
    engine::logLine(error.what());
    return 1;
}
