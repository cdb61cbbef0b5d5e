#pragma once

#include "engine/scene/Engine.h"

#include <string>

/// The game as the engine sees it, and the one place where its layers are wired together.
class GameApplication : public engine::Application {
public:
    /// There is one for the life of the process.
    static GameApplication& get();

    /// False when the pack cannot carry the game; `failure` then says why.
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    const std::string& failure() const { return failure_; }

private:
    std::string failure_;
};
