#include "engine/base/Log.h"
#ifndef TESTS_WITHOUT_ENGINE
#include "engine/scene/Engine.h"
#endif
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

/// Gives each test a sandbox, and fails one that asked for a resource that is not there.
class SandboxPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox_.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override
    {
#ifndef TESTS_WITHOUT_ENGINE
        engine::Engine::get().shutDown();
#endif
        for (const std::string& resource : engine::takeMissingResources())
            ADD_FAILURE() << "missing resource: " << resource;
        sandbox_.reset();
    }

    std::optional<Sandbox> sandbox_;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxPerTest);
    return RUN_ALL_TESTS();
}
