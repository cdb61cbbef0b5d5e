#pragma once

#include "engine/scene/Layer.h"

/// The first scene: the maker's logo, behind which the services and shared pictures load, one step every 0.3 s.
class LoadScene : public engine::Layer {
public:
    static LoadScene* create() { return engine::create<LoadScene>(); }
    static engine::Scene* createScene() { return engine::Scene::createWith(create()); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    int ticks_ = 0;
};
