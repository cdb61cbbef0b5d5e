#pragma once

#include "model/Records.h"
#include "ui/EngineNames.h"

/// The small bar of hit points that an actor carries, shown for a moment after each hit.
class FightPB : public engine::Layer {
public:
    /// Null for a null pet.
    static FightPB* create(const PetPtr& pet) { return engine::create<FightPB>(pet); }
    explicit FightPB(PetPtr pet) : pet_(std::move(pet)) {}
    bool init() override;

    void show();
    void visit(engine::DrawList& list, const engine::DrawState& parentState) override;

private:
    PetPtr pet_;
    Widget* layout_ = nullptr;
};
