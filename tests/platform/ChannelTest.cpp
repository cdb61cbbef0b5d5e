/*
 * Checks the counting of start attempts: a start that keeps failing stops after ten, and a second
 * success callback adds no further try.
 */
#include "platform/QuvoSdk.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

TEST(Channel, AFailedStartIsTriedTenTimesInAll)
{
    settings().channelGameId = -1;
    QuvoSdk::start();
    EXPECT_FALSE(QuvoSdk::s_inited);
    EXPECT_EQ(QuvoSdk::s_initRetryTimes, 10);
}

TEST(Channel, ASuccessEndsTheRetriesForGood)
{
    QuvoSdkCallback::init_callback(1, "busy");
    EXPECT_TRUE(QuvoSdk::s_inited);
    QuvoSdkCallback::init_callback(1, "late");
    EXPECT_EQ(QuvoSdk::s_initRetryTimes, 1);
}
