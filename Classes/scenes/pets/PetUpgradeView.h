#pragma once

#include "core/GameEphemeral.h"
#include "model/Records.h"
#include "pb/Forward.h"
#include "scenes/pets/EggOpen.h"
#include "ui/GameView.h"
#include "ui/faces/PetFace.h"

/// What evolution, quality step and breakthrough share: the pet before and after, the materials between the two, and a
/// button with the price.
class PetUpgradeView : public GameView {
public:
    void setDetail(float freeHeight, Vec2 origin) override;

    /// Counts the materials anew: the player may have been away to fetch some.
    void refresh() override;

protected:
    struct Material {
        enum Kind { kSoul, kItem } kind;
        int id;
        int count;
    };

    /// The widgets of one place in the material bar.
    struct Slot {
        std::string icon;
        std::string held;
        std::string needed;
        /// Without a widget of its own, the slash leads the needed count.
        std::string slash{};
    };

    /// How the server's answer is read and presented.
    struct Outcome {
        int requestType;
        EggOpen::E_EGG_TYPE presentation;
        const clientpackage::single_self_pet_detail& (*result)(const clientpackage::clientall& reply);
        bool tellsRefusal;
        /// Whether the pet may be of a kind that the handbook has not had yet.
        bool entersHandbook;
    };

    explicit PetUpgradeView(PetPtr upgraded) : pet(std::move(upgraded)) {}

    /// Loads the layout and shows the pet as it is. False without a pet.
    bool loadBoards(const std::string& layout);
    /// The preview's icon, when it has one.
    PetFace* showPreview(const PetPtr& after, std::string_view nameText, bool withIcon = true);
    /// For the layouts that write the level and its cap apart.
    void showLevelApart(const UserPet& after);
    void setPrice(int gold);
    virtual Slot slotAt(int index) const;

    /// The confirm button: checks what the view shows, then sends the request.
    virtual void evolution() = 0;

    /// Prompts for the first thing that is short; the player's gold comes last.
    bool affordable(bool fadingPrompt = false) const;
    void sendUpgrade(const clientpackage::clientall& request, const Outcome& outcome) const;

    PetPtr pet;
    std::vector<Material> materials;

private:
    static void netevolution(EggOpen::E_EGG_TYPE type, const PetPtr& pet);

    void showStats(const std::string& prefix, const PetStats& base, const PetStats& fed);
    /// False when the player has too few.
    bool showMaterial(const Material& material, const Slot& slot);
    void stackBoards();

    GameEphemeral growth_{"pet_updata.json"};
    int price_ = 0;
    bool shortOfMaterials_ = false;
};
