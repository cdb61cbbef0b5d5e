#pragma once

#include "model/Records.h"
#include "ui/GameView.h"

class PetFace;

/// A pet's panel below the field: its face, hit points and charge. Every `create` answers null for a null pet and
/// for one without an element.
class fightRoom : public GameView {
public:
    static fightRoom* create(const PetPtr& pet) { return engine::create<fightRoom>(pet, "fight/fightRoom.ExportJson"); }
    fightRoom(PetPtr shown, const char* layout) : pet(std::move(shown)), layout_(layout) {}
    bool init() override;

    virtual void checkHp();
    void checkEnemgy();

    /// What the balls of a roll fly to.
    Widget* chargeWidget() const;

    const PetPtr pet;

protected:
    virtual void showDetails();
    void showHpBar();

private:
    const char* layout_;
    PetFace* face_ = nullptr;
};

/// The smaller panel of a fight between players, without figures. The `_l` forms are the own side's.
class fightRoom_pvp : public fightRoom {
public:
    using fightRoom::fightRoom;
    void checkHp() override { showHpBar(); }

protected:
    void showDetails() override {}
};

class fightRoom_pvp_lng_l : public fightRoom_pvp {
public:
    static fightRoom* create(const PetPtr& pet)
    {
        return engine::create<fightRoom_pvp_lng_l>(pet, "fight/wofanginfo_chang.ExportJson");
    }
    using fightRoom_pvp::fightRoom_pvp;
};

class fightRoom_pvp_lng_r : public fightRoom_pvp {
public:
    static fightRoom* create(const PetPtr& pet)
    {
        return engine::create<fightRoom_pvp_lng_r>(pet, "fight/difanginfo_chang.ExportJson");
    }
    using fightRoom_pvp::fightRoom_pvp;
};

class fightRoom_pvp_sht_l : public fightRoom_pvp {
public:
    static fightRoom* create(const PetPtr& pet)
    {
        return engine::create<fightRoom_pvp_sht_l>(pet, "fight/wofanginfo_duan.ExportJson");
    }
    using fightRoom_pvp::fightRoom_pvp;
};

class fightRoom_pvp_sht_r : public fightRoom_pvp {
public:
    static fightRoom* create(const PetPtr& pet)
    {
        return engine::create<fightRoom_pvp_sht_r>(pet, "fight/difanginfo_duan.ExportJson");
    }
    using fightRoom_pvp::fightRoom_pvp;
};
