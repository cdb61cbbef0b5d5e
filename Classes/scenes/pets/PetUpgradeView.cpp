/*
 * Compares a pet as it is with what an upgrade would make of it, lists the materials and the
 * price, and sends the upgrade. loadBoards fills the board of the present pet and showPreview that
 * of the result; refresh draws the materials and notes whether one is short. affordable relies on
 * that note and on the price from setPrice, so both must be current before it is asked. After a
 * successful reply the presentation starts first, and then the pet takes over its new data.
 */
#include "scenes/pets/PetUpgradeView.h"

#include "engine/scene/SceneStack.h"
#include "scenes/pets/PetScreen.h"
#include "ui/actor/Pet.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/SoulFace.h"

#include <fmt/format.h>

namespace {

// The count labels in stackBoards are numbered from 0 to 3.
constexpr int kSlots = 4;
constexpr float kMargin = 5;

/// The height of a board in which a pet fits at its own size, and how much it may grow in a higher one.
constexpr float kFigureRoom = 200;
// A board 150 high shows the pet at 150 / 200 = 0.75; one 240 high would give 1.2 and is held at
// 1.1.
constexpr float kLargestFigure = 1.1f;

// Marks an icon as lacking or not and returns it as a plain Widget, so that soul and item faces
// can meet in one conditional expression. A null icon passes through.
template <class Icon>
Widget* masked(Icon* icon, bool lacking)
{
    if (icon)
        icon->addblackPic(lacking);
    return icon;
}

} // namespace

bool PetUpgradeView::loadBoards(const std::string& layout)
{
    loadView(layout);
    // The code below dereferences the pet, so a missing one ends here, as does a layout that did
    // not load.
    if (!pet || !rootWidget)
        return false;
    GameUser::getInstance()->takePetSnapshot(*pet);
    allMenuSetDelegate(rootWidget);
    hooked = true;
    onButton("evolution_butten", &PetUpgradeView::evolution);

    Widget* board = widgetAt(rootWidget, "evolution_ex_board");
    fill::holder(board, "pet_point_ex", Pet::create(pet));
    fill::holder(board, "pet_face_ex", PetFace::create(pet, Face::kPlain));
    fill::text(board, "pte_name", pet->getName());
    fill::ratio(board, "ex_level_text", pet->level, pet->max_level);
    fill::picture(board, "pe_mode01", GameData::getPetTypePic(pet->catalogue->pet_type));
    const PetStats fed{pet->feed_bonus_hp, pet->feed_bonus_atk, pet->feed_bonus_def};
    // The getters include the feed bonus, which is taken off so that base and bonus appear apart
    // and add up to the full value.
    showStats("ex", {pet->getMaxHp() - fed.hp, pet->getAtk() - fed.at, pet->getDef() - fed.df}, fed);
    return true;
}

PetFace* PetUpgradeView::showPreview(const PetPtr& after, std::string_view nameText, bool withIcon)
{
    Widget* board = widgetAt(rootWidget, "evolution_af_board");
    // Without an icon the holder is given null, and the caller gets null back.
    PetFace* icon = withIcon ? PetFace::create(after, Face::kPlain) : nullptr;
    fill::holder(board, "pat_point_af", Pet::create(after));
    fill::holder(board, "pet_face_af", icon);
    fill::text(board, nameText, after->getName());
    fill::picture(board, "pet_mode02", GameData::getPetTypePic(after->catalogue->pet_type));

    const int kind = after->catalogue->id;
    // The bonus is worked out for the resulting kind, level, quality and breakthrough, but from
    // the feed levels of the present pet.
    const FeedBonus fed = growth_.getPetFeedData(kind, after->level, after->quality, after->breakthrough, pet->feed);
    showStats("af", growth_.getPetData(kind, after->level, after->quality, after->breakthrough),
              {fed.hp, fed.at, fed.df});
    return icon;
}

void PetUpgradeView::showLevelApart(const UserPet& after)
{
    const Widget* level = fill::number(rootWidget, "af_level_text01", after.level);
    Widget* cap = fill::text(rootWidget, "af_level_text", fmt::format("/{}", after.max_level));
    // The cap follows the right edge of the level, whose width depends on its digits, so the
    // number has to be written before its box is measured.
    if (level && cap)
        cap->setX(level->boundingBox().right());
}

void PetUpgradeView::showStats(const std::string& prefix, const PetStats& base, const PetStats& fed)
{
    const std::pair<const char*, int PetStats::*> kStats[] = {
        {"_hp_text", &PetStats::hp}, {"_act_text", &PetStats::at}, {"_def_text", &PetStats::df}};
    for (const auto& [name, stat] : kStats) {
        // The suffix "01" marks the base value: "ex_hp_text01" holds it, and "ex_hp_text" holds
        // the bonus beside it.
        fill::number(rootWidget, prefix + name + "01", base.*stat);
        fill::text(rootWidget, prefix + name, fmt::format("+{}", fed.*stat));
        // Hides a bonus of zero instead of showing "+0".
        fill::visible(rootWidget, prefix + name, fed.*stat != 0);
    }
}

void PetUpgradeView::setPrice(int gold)
{
    price_ = gold;
    fill::number(rootWidget, "gold_shuzi", gold);
}

PetUpgradeView::Slot PetUpgradeView::slotAt(int index) const
{
    // Icons count from 0 and their labels from 1: index 0 uses "tupo_lvitem_00" with
    // "item01_num02" and "item01_num01".
    return {fmt::format("tupo_lvitem_0{}", index), fmt::format("item0{}_num02", index + 1),
            fmt::format("item0{}_num01", index + 1)};
}

void PetUpgradeView::refresh()
{
    // Cleared first, so a material obtained since the last refresh no longer blocks the upgrade.
    shortOfMaterials_ = false;
    // A material whose place the layout lacks is left out, and the next one tries the same place.
    int next = 0;
    for (const Material& material : materials) {
        const Slot slot = slotAt(next);
        if (!widgetAt(rootWidget, slot.icon))
            continue;
        // The material is drawn even when an earlier one was already short, as |= evaluates its
        // right side regardless.
        shortOfMaterials_ |= !showMaterial(material, slot);
        ++next;
    }
    fill::visible(rootWidget, "cailiao_text", shortOfMaterials_);
}

bool PetUpgradeView::showMaterial(const Material& material, const Slot& slot)
{
    const GameUser* user = GameUser::getInstance();
    const bool isSoul = material.kind == Material::kSoul;
    const SoulPtr souls = user->getSoulData(material.id);
    // A soul that the player has no record of counts as 0.
    const int held = !isSoul ? user->getFeedNum(material.id) : souls ? souls->num : 0;
    // Holding exactly the needed count is enough.
    const bool lacking = held < material.count;

    fill::holder(rootWidget, slot.icon,
                 isSoul ? masked(SoulFace::create(material.id, Face::kWhereToGet), lacking)
                        : masked(ItemFace::create(material.id, Face::kWhereToGet), lacking));
    fill::number(rootWidget, slot.held, held);
    fill::color(rootWidget, slot.held, lacking ? kWarningColor : engine::kWhite);
    // A slot without a label of its own for the slash gets it in this text: a need of 5 reads
    // "/5", otherwise "5".
    fill::text(rootWidget, slot.needed, fmt::format("{}{}", slot.slash.empty() ? "/" : "", material.count));
    for (const std::string& label : {slot.held, slot.needed, slot.slash})
        if (!label.empty())
            fill::visible(rootWidget, label, true);
    return !lacking;
}

void PetUpgradeView::setDetail(float freeHeight, Vec2 origin)
{
    GameView::setDetail(freeHeight, origin);
    setBackPos(widgetAt(rootWidget, "evolution_bg1"), freeHeight);
    stackBoards();
    // Scales each figure by the height of the board that is its parent.
    for (const char* name : {"pet_point_ex", "pat_point_af"})
        if (Widget* point = widgetAt(rootWidget, name))
            point->setScale(std::min(point->parent()->size().height / kFigureRoom, kLargestFigure));
}

/// Spreads the boards, the arrows and the materials evenly over the height that the screen has.
void PetUpgradeView::stackBoards()
{
    const Widget* room = widgetAt(rootWidget, "evolution_bg1");
    const Widget* footer = widgetAt(rootWidget, "evolution_bg2");
    std::vector<Widget*> stack;
    // From the bottom up; the fourth is the arrow below the pet as it is.
    constexpr std::size_t kMaterialBar = 2;
    constexpr std::size_t kUpperArrow = 3;
    for (const char* name : {"evolution_af_board", "jiantou2", "stuff_bar", "jiantou1", "evolution_ex_board"})
        stack.push_back(widgetAt(rootWidget, name));
    // With a piece missing no gap can be worked out, so the positions stay as they are.
    if (!room || !footer || std::ranges::count(stack, nullptr) > 0)
        return;

    // One margin separates the footer from the stack, and the other two stay free at the upper
    // end. With a room of 900, a footer of 100 and pieces of 705 in total, 80 is spare, which
    // makes four gaps of 20.
    float spare = room->size().height - footer->size().height - 3 * kMargin;
    for (const Widget* widget : stack)
        spare -= widget->size().height;
    const float gap = spare / static_cast<float>(stack.size() - 1);

    // Positions here are centres, hence the half heights: y runs along the lower edge of the next
    // piece.
    float y = footer->y() + footer->size().height / 2 + kMargin;
    for (Widget* widget : stack) {
        // On a screen too short for the stack the pet as it is keeps clear of its arrow, and the arrow moves down
        // by the overlap once more.
        const bool squeezed = gap < 0 && widget == stack.back();
        // Subtracting the negative gap cancels the last overlap: at a gap of -6 the top board
        // moves up by 6 and rests on the arrow's upper edge.
        if (squeezed)
            y -= gap;
        widget->setY(y + widget->size().height / 2);
        y += widget->size().height + gap;
    }
    // At a gap of -6 the arrow drops by 6, which clears it from the board above but makes its
    // overlap with the material bar 12.
    if (gap < 0)
        stack[kUpperArrow]->setY(stack[kUpperArrow]->y() + gap);

    // The quality step's counts sit just above the lower edge of the material bar, on the bar or beside it.
    const Widget* bar = stack[kMaterialBar];
    for (int index = 0; index < kSlots; ++index) {
        for (const std::string& name : {fmt::format("item_0{}_qian", index), fmt::format("item_0{}_hou", index),
                                        fmt::format("xiegang0{}", index)}) {
            Widget* label = widgetAt(rootWidget, name);
            if (!label)
                continue;
            const float raised = label->size().height + kMargin;
            // Both cases give the same height, in different coordinates: a child of the bar counts
            // from the bar's lower edge, other labels from the parent's. For a bar at 300 with
            // height 100 and a label of 20, raised is 25 and the outside label goes to 300 - (50 -
            // 25) = 275. The bar must have its final place by now.
            label->setY(label->parent() == bar ? raised : bar->y() - (bar->size().height / 2 - raised));
        }
    }
}

bool PetUpgradeView::affordable(bool fadingPrompt) const
{
    // Materials are checked before gold, so a player short of both reads only about the materials.
    // The choice of prompt applies to that case alone; gold equal to the price is enough.
    if (shortOfMaterials_)
        (fadingPrompt ? prompt::fading : prompt::notice)("tips_7");
    else if (GameUser::getInstance()->money < price_)
        prompt::notice("tips_20");
    else
        return true;
    return false;
}

void PetUpgradeView::sendUpgrade(const clientall& request, const Outcome& outcome) const
{
    // Captures copies and not the view, so the reply can be handled after the view is gone, and
    // the shared pet stays alive until then.
    send(outcome.requestType, request, [outcome, pet = pet](const clientall& reply) {
        const auto result = wire::resultOf(reply, outcome.requestType);
        if (result == 0) {
            // The presentation begins with the pet's old look.
            netevolution(outcome.presentation, pet);
            takeUpgrade(*pet, outcome.result(reply));
            if (outcome.entersHandbook)
                GameUser::getInstance()->discoverPet(pet->catalogue->id);
        } else if (result && outcome.tellsRefusal) {
            prompt::fading("tips_7");
        }
    });
}

void PetUpgradeView::netevolution(EggOpen::E_EGG_TYPE type, const PetPtr& pet)
{
    // Hung on the running scene and not on this view, so the presentation does not depend on the
    // view staying open.
    if (Node* scene = engine::scenes().running())
        scene->addChild(EggOpen::create(type, pet), GameDlg::kZOrder);
}
