#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "platform/Analytics.h"
#include "platform/JavaBridge.h"
#include "platform/Settings.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

TEST(Settings, RefuseWhatIsNoAddressOrPlace)
{
    Settings values;
    for (const char* address : {"", "example.org", "10.0.0.1:", "10.0.0.1:0", "10.0.0.1:70000", "10.0.0.1:80x"})
        EXPECT_FALSE(values.setServerList(address)) << address;
    for (const char* place : {"", "48.8", "48.8,", "91,0", "0,181", "nan,1", "1,2,3"})
        EXPECT_FALSE(values.setLocation(place)) << place;
    // A refused value must leave the default as it was, not half changed.
    EXPECT_EQ(values.serverList(), Settings().serverList());
    EXPECT_EQ(values.location(), Settings().location());

    // An address without a port is valid and gets 1130.
    EXPECT_TRUE(values.setServerList("10.0.0.1"));
    EXPECT_EQ(values.serverList(), "10.0.0.1:1130");
}

TEST(Analytics, AnyTextStaysOneLineOfJson)
{
    // The quotes and the line break must be escaped, and the %s must not be taken as a format.
    const std::string name = "\"Ann\"\n%s";
    TDCCGameAnalytics::onEvent("named", {{"name", name}});
    const auto line = engine::JsonDocument::load(TDCCGameAnalytics::logPath());
    EXPECT_EQ(line.root()["with"]["name"].asString(), name);
}

TEST(Desktop, AnswersForTheJavaSide)
{
    EXPECT_EQ(SysSprintf("%d of %d %s", 1, 2, -9199), "1 of 2 %s");

    java::createpathmkdirs(engine::files::writableRoot() + "a/b");
    EXPECT_TRUE(engine::files::exists(engine::files::writableRoot() + "a/b"));

    double reported = 0;
    ASSERT_TRUE(settings().setLocation("52.52,13.405"));
    java::setLocationHandler([&](double latitude, double) { reported = latitude; });
    java::requestLocation();
    // The location is delivered while frames run, not within the request.
    stepFrames(1);
    EXPECT_EQ(reported, 52.52);
    // The handler refers to a local variable, so it must be gone before the test returns.
    java::setLocationHandler({});
}
