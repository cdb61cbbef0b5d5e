/*
 * Checks the native half of the Java bridge against a real Java VM instead of a stub. The first
 * test lets Java load the library and then follows calls both ways: text formatting, a folder made
 * by Java, and a location answer. The second hands the bridge a machine without the game's
 * classes. JNI_CreateJavaVM makes only one machine per process, so each test needs a process of
 * its own.
 */
#include "platform/JavaBridge.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/Analytics.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>
#include <jni.h>

namespace {

/// Starts a real Java VM with the given classes.
std::pair<JavaVM*, JNIEnv*> startJava(const std::string& classPath)
{
    std::string option = "-Djava.class.path=" + classPath;
    // JavaVMOption takes a writable char*, so the option is a named local string that outlives the
    // create call.
    JavaVMOption options[] = {{option.data(), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, 1, options, JNI_FALSE};
    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments);
    return {machine, env};
}

} // namespace

TEST(JavaBridge, CallsArriveOnceJavaHasLoadedTheLibrary)
{
    const auto [machine, env] = startJava(JAVA_CLASSES);
    ASSERT_NE(env, nullptr);
    jclass map = env->FindClass((PackageName + "Map").c_str());
    env->CallStaticVoidMethod(map, env->GetStaticMethodID(map, "load", "(Ljava/lang/String;)V"),
                              env->NewStringUTF(GAME_LIBRARY));
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(TDCCGameAnalytics::javaVm(), machine);

    // The 3 is left over, since the format has two conversions. The paw lies outside Unicode's
    // basic plane, so Java holds it as two UTF-16 units.
    EXPECT_EQ(SysSprintf("%d 宠🐾 %02d", 1, 2, 3), "java: 1 宠🐾 02");
    EXPECT_EQ(SysSprintf("%q throws", 1, 2, 3), "");

    java::createpathmkdirs(engine::files::writableRoot() + "data");
    EXPECT_TRUE(engine::files::exists(engine::files::writableRoot() + "data/from-java"));

    std::vector<double> fix;
    java::setLocationHandler([&](double latitude, double longitude) { fix = {latitude, longitude}; });
    java::requestLocation();
    // The request returns before the handler has run; the answer waits for the next frame.
    EXPECT_TRUE(fix.empty());
    stepFrames(1);
    EXPECT_THAT(fix, testing::ElementsAre(48.8566, 2.3522));

    // A fix reported on the main thread is applied before the call returns.
    env->CallStaticVoidMethod(map, env->GetStaticMethodID(map, "answerHere", "(DD)V"), 31.25, 121.5);
    EXPECT_THAT(fix, testing::ElementsAre(31.25, 121.5));
}

TEST(JavaBridge, AMissingMethodShowsAMessageAndHasNoResult)
{
    // The writable root as class path holds no game classes, so each lookup below fails and shows
    // one box.
    java::setMachine(startJava(engine::files::writableRoot()).first);
    std::vector<std::string> boxes;
    engine::setMessageBoxHandler(
        [&](const std::string& title, const std::string& text) { boxes.push_back(title + ' ' + text); });

    EXPECT_EQ(SysSprintf("%d", 1, 2, 3), "");
    java::createpathmkdirs("anywhere");
    java::requestLocation();
    EXPECT_THAT(boxes, testing::ElementsAre("CALLfail SysSprintf", "CALLfail createpathmkdirs", "CALLfail map"));
}
