#pragma once

#include "model/Records.h"
#include "ui/GameView.h"

class Pet;
class PetUnit;

/// The six sites of the formation, between which the player drags the team. Every change goes into the model at once,
/// and to the server when the screen is left.
class TeamEdit : public GameView {
public:
    static constexpr int kNone = -1;

    static TeamEdit* create() { return engine::create<TeamEdit>(); }
    bool init() override;
    void setDetail(float freeHeight, Vec2 origin) override;
    void refresh() override;
    void onExit() override;

    /// The team entry on a site, or `kNone`; with `needPet` an empty entry does not count.
    int getSiteIdx(int site, bool needPet) const;

    /// Shows the team skill of the pet, or of the present leader for null.
    void setLeader(const PetPtr& pet);

protected:
    /// False when the layout or the player is missing.
    bool loadField(const std::string& layout, engine::Color ground);

    /// A finger has come down on the pet of a team entry.
    virtual void takeUp(int entry, Vec2 place);

    PlayerPtr player;

private:
    void fillTile(engine::Color color);
    void initUnits();
    /// The first site at a place on the screen, or `kNone`.
    int siteAt(Vec2 place, bool needPet) const;
    void drag(Vec2 place);
    void drop(int site);

    engine::Color ground_;
    /// By site.
    std::vector<PetUnit*> units_;
    int draggedEntry_ = kNone;
    Pet* dragged_ = nullptr;
};

/// The same sites, where a tap makes a pet the leader without moving anyone.
class TeamLeader : public TeamEdit {
public:
    static TeamLeader* create() { return engine::create<TeamLeader>(); }
    bool init() override;

private:
    void takeUp(int entry, Vec2 place) override;
};
