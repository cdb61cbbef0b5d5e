/*
 * Brings the game up in a fixed order. Loading the library hands the Java machine to the bridge
 * and to the analytics; launch() then prepares the view, the texts and the links between the
 * layers, and pushes the first scene last. The two background calls stop and restart frames and
 * music as a pair.
 */
#include "app/GameApplication.h"

#include "app/BattleWiring.h"
#include "app/MapWiring.h"
#include "app/ModelWiring.h"
#include "app/ScreenWiring.h"
#include "core/GameStr.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Layouts.h"
#include "platform/Analytics.h"
#include "platform/JavaBridge.h"
#include "platform/Settings.h"
#include "scenes/login/LoadScene.h"

#include <jni.h>

namespace {

constexpr const char* kLabel = "NUBO";
constexpr engine::Size kDesignSize{720, 1280};
constexpr float kFrameInterval = 1.0f / 60;

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    GameApplication::get();
    java::setMachine(machine);
    TDCCGameAnalytics::setJavaVm(machine);
    return JNI_VERSION_1_6;
}

GameApplication& GameApplication::get()
{
    static GameApplication instance;
    return instance;
}

bool GameApplication::launch()
{
    engine::Engine& frame = engine::Engine::get();
    if (frame.viewName().empty())
        frame.openView(kLabel);
    frame.setDesignSize(kDesignSize);

    // The language is set before the texts are first fetched here. A null text table ends the
    // launch with the path in `failure_`, before any layer is connected.
    GameStr::setStringLanguage(java::deviceLanguage());
    if (!GameStr::getInstance()) {
        failure_ = "cannot read the texts in " + engine::files::fullPath(GameStr::defaultTablePath());
        return false;
    }

    engine::setLayoutTextLookUp(gameText);
    // The links are filled before LoadScene is created, so code that it starts finds the callbacks
    // in place.
    connectModel();
    connectBattle();
    connectScreens();
    connectMap();

    TDCCGameAnalytics::onStart(settings().analyticsId, kLabel);
    frame.setFrameInterval(kFrameInterval);
    engine::scenes().push(LoadScene::createScene());
    return true;
}

void GameApplication::enterBackground()
{
    engine::Engine::get().stopFrames();
    engine::audio().pauseMusic();
}

void GameApplication::enterForeground()
{
    engine::Engine::get().startFrames();
    engine::audio().resumeMusic();
}
