/*
 * Lets the player wear badges, read about them and raise their level. slots_ is the view's working
 * copy of the worn badges: init reads it from the player, wearing and stripping change it and copy
 * it back, and the server is told only when the view exits. The list's currentItem is the chosen
 * badge, which showInfo describes and the buttons act on. BadgeBoost sends an upgrade, plays an
 * animation when it succeeds, has the view drop its choice and redraw, and then opens
 * BoostSucceedTip.
 */
#include "scenes/bag/BadgeView.h"

#include "engine/anim/Skeleton.h"
#include "engine/scene/ColorLayer.h"

#include "scenes/main/MainScene.h"
#include "ui/Screen.h"
#include "ui/faces/GoldFace.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/SoulFace.h"

#include <algorithm>

namespace {

// The dialog opens at this height and the success tip at the next, so that the tip lies above the
// dialog.
constexpr int kPopUpZ = 5;
constexpr int kTipZ = 10;
// aniPlayCB finds the dark layer of playBoostAni by this tag in order to remove it.
constexpr int kDarkTag = 111;
constexpr int kMaterialsShort = 4;
constexpr int kGoldShort = 3;
constexpr int kCostRows = 4;
constexpr std::string_view kLockButton = "suo_aniu";
constexpr engine::Color kEnough{255, 255, 255};
constexpr engine::Color kShort{255, 80, 70};

// Without a model or a player the level is 0, at which no slot is open.
int roleLevel()
{
    const GameUser* user = GameUser::current();
    return user && user->self_player ? user->self_player->level : 0;
}

// The list can also hold badges that the player does not have, so a record alone does not prove
// possession.
bool owned(const BadgePtr& badge)
{
    return badge && badge->num >= 1;
}

/// The badge's name, its level's skill and its face, as both the view and the upgrade dialog show them.
void showBadge(Widget* panel, const BadgePtr& badge, bool darkened = false)
{
    // Without a catalogue entry the panel keeps what it showed before.
    if (!badge || !badge->catalogue)
        return;
    fill::text(panel, "item_name", badge->catalogue->name);
    fill::text(panel, "bg_bar_9/item_desc", badge->catalogue->skill_info.info);
    BadgeFace* face = BadgeFace::create(badge, Face::kPlain);
    if (face)
        face->addblackPic(darkened);
    fill::holder(panel, "huizhang_wupin_dian05", face);
}

} // namespace

// The level at which each slot opens. The values must rise, because openSlots only counts those
// reached and the view takes that many slots from the left: level 35 reaches 11 and 30, which
// opens the first two.
const std::array<int, BadgeView::kSlots> BadgeView::open_lv = {11, 30, 40, 50};

int BadgeView::openSlots(int level)
{
    return static_cast<int>(std::ranges::count_if(open_lv, [level](int opens) { return level >= opens; }));
}

void PackBadgeList::reload()
{
    GameUser::getInstance()->getBadgeList(itemList, markedList);
}

void PackBadgeList::getListRet()
{
    if (view)
        view->showInfo();
}

bool BadgeView::init()
{
    const PlayerPtr& self = GameUser::getInstance()->self_player;
    const int open = openSlots(roleLevel());
    // slots_ holds the open slots only, so its size is the limit for wearing and a locked slot
    // cannot be filled. Where the player's own list is shorter, the slot starts empty.
    for (int n = 0; n < open; ++n)
        slots_.push_back(self && n < std::ssize(self->team_badges) ? self->team_badges[n] : nullptr);
    return true;
}

void BadgeView::setDetail(float freeHeight, Vec2 origin)
{
    // Loading happens once, while the placing below is done on every call; otherwise a second call
    // would add another list and another info panel.
    if (!built_) {
        built_ = true;
        loadView("package/huizhang_view.ExportJson");
        list_ = PackBadgeList::create();
        list_->view = this;
        list_->grid = PackBadgeList::Grid::create(list_, this, false, FaceGrid::kMarkListed);
        setTitlePos(widgetAt(rootWidget, "huizhangbeibaowenzi_pagingbutten"), freeHeight);
        fill::visible(rootWidget, "huizhang_Slider", false);
        info_ = loadControls("package/huizhangmiaoshu_view.ExportJson");
        if (info_) {
            info_->setVisible(false);
            // The info panel is a child of the view and not of rootWidget, so its buttons are
            // connected here and its position is set separately below.
            allMenuSetDelegate(info_);
            addChild(info_);
        }
    }
    if (!rootWidget)
        return;
    GameView::setDetail(freeHeight, origin);
    if (info_)
        info_->setPosition(origin);
    setScrollPos(widgetAt<ScrollArea>(rootWidget, "huizhangbeibao_back/huizhang_box_layr"), freeHeight);
    setBackPos(widgetAt(rootWidget, "huizhangbeibao_back"), freeHeight);
    setTitlePos(widgetAt(rootWidget, "huizhangzhuangbei_BJ"), freeHeight);
}

void BadgeView::refresh()
{
    if (!rootWidget || !list_)
        return;
    team_refresh();
    // The records must be read again before the grid shows them.
    list_->reload();
    list_->grid->showIn(widgetAt<ScrollArea>(rootWidget, "huizhangbeibao_back/huizhang_box_layr"), true);
    // The guide gets its target at exactly the level of the first slot, 11, and not at later ones.
    // It is the first face whose badge the player has.
    if (roleLevel() == open_lv[0]) {
        const auto first =
            std::ranges::find_if(list_->grid->faces, [](BadgeFace* face) { return owned(face->record); });
        if (first != list_->grid->faces.end())
            MainScene::guide_main_badge_select_1 = *first;
    }
    showInfo();
}

void BadgeView::team_refresh()
{
    Widget* board = widgetAt(rootWidget, "huizhangzhuangbei_BJ");
    // Widget names count from 1 and slots from 0, so slots_[0] is drawn in huizhang_wupin_dian01.
    // The loop ends at the open slots and leaves the widgets of locked ones as they are.
    for (int n = 1; n <= std::ssize(slots_); ++n) {
        fill::visible(board, fmt::format("zhuangbeihuizhang_diban_an_{:02}", n), false);
        const BadgePtr& badge = slots_[n - 1];
        fill::holder(board, fmt::format("huizhang_wupin_dian{:02}", n),
                     badge ? BadgeFace::create(badge, Face::kWhereToGet) : nullptr);
    }
}

// Compares ids and not records, so a badge counts as worn even when its level or its record
// differs. It reads the player's list, not slots_.
bool BadgeView::isWorn(const BadgePtr& badge) const
{
    const PlayerPtr& self = GameUser::getInstance()->self_player;
    return badge && self &&
           std::ranges::any_of(self->team_badges, [&](const BadgePtr& worn) { return worn && worn->id == badge->id; });
}

void BadgeView::showInfo()
{
    if (!info_)
        return;
    const BadgePtr& badge = list_->currentItem;
    // With nothing chosen the panel is also disabled, not just hidden.
    const bool shown = badge && badge->catalogue;
    info_->setVisible(shown);
    info_->setEnabled(shown);
    if (!shown)
        return;
    Widget* panel = widgetAt(info_, "huizhangzhuangbeimiaoshu_back_0");
    // A badge that the player lacks is darkened, shows its extra text, and can be neither worn nor
    // upgraded.
    const bool held = owned(badge);
    showBadge(panel, badge, !held);
    fill::text(panel, "item_text", badge->catalogue->text);
    fill::visible(panel, "item_text", !held);
    fill::visible(panel, "text_de", !held);
    // Wearing and taking off share the place: exactly one of the two buttons is visible.
    const bool worn = isWorn(badge);
    fill::visible(panel, "xiexia_butten", worn);
    fill::visible(panel, "zhuangbei_butten", !worn);
    fill::usable(panel, "zhuangbei_butten", held);
    fill::usable(panel, "qianghua_butten", held);
    MainScene::guide_main_badge_bottom = widgetAt(panel, "zhuangbei_butten");
}

void BadgeView::unchoose()
{
    if (!list_)
        return;
    // The choice belongs to the list, so it is cleared there and the info panel hides as a result.
    list_->currentItem = nullptr;
    showInfo();
}

// Puts the chosen badge into the first empty slot, or takes it out of the slots that hold its id.
// With A, empty, B, wearing C gives A, C, B, and then taking off A gives empty, C, B. False means
// that nothing changed: no badge chosen, no empty slot, or the badge not worn.
bool BadgeView::wear_or_strip_forbadge(bool wear)
{
    const BadgePtr badge = list_ ? list_->currentItem : nullptr;
    if (!badge)
        return false;
    bool changed = false;
    if (wear) {
        const auto empty = std::ranges::find(slots_, nullptr);
        if (empty == slots_.end())
            return false;
        *empty = badge;
        changed = true;
    } else {
        for (BadgePtr& slot : slots_)
            if (slot && slot->id == badge->id) {
                slot = nullptr;
                changed = true;
            }
    }
    // Must come before showInfo, because isWorn reads the player's list. The loop stops at the
    // shorter of the two lists and does not lengthen the player's.
    if (const PlayerPtr& self = GameUser::getInstance()->self_player)
        for (std::size_t n = 0; n < slots_.size() && n < self->team_badges.size(); ++n)
            self->team_badges[n] = slots_[n];
    team_refresh();
    showInfo();
    return changed;
}

void BadgeView::menuAfterTouch(Button* button)
{
    if (!button)
        return;
    const std::string& name = button->name();
    const BadgePtr badge = list_ ? list_->currentItem : nullptr;
    // A button without a name leaves the view.
    if (name.empty()) {
        screenLinks().popView();
    } else if (name == "xiexia_butten") {
        wear_or_strip_forbadge(false);
    } else if (name == "zhuangbei_butten") {
        // Testing the badge first leaves a full set of slots as the only cause of a refusal, and
        // that is what the message is for.
        if (badge && !wear_or_strip_forbadge(true))
            prompt::notice("tips_139");
    } else if (name == "qianghua_butten") {
        if (!badge || !badge->catalogue)
            return;
        // A gold price of 0 marks a level that cannot be raised, so the dialog is not opened for
        // it.
        if (GameData::getInstance()->getBadgeUpGold(badge->level) != 0) {
            if (BadgeBoost* boost = BadgeBoost::create(badge, this, 0))
                boost->openOnMainScene(kPopUpZ);
        } else {
            prompt::fading("tips_140");
        }
    } else if (const auto at = name.find(kLockButton); at != std::string::npos) {
        // "suo_aniu0N" locks slot N.
        const std::string_view number = std::string_view(name).substr(at + kLockButton.size());
        // "suo_aniu03" leaves "03", which gives index 2 and the opening level 40; a player below
        // 40 is told that number. Any other ending gives -1 or fails the range check.
        const int slot = number.size() == 2 && number[0] == '0' ? number[1] - '1' : -1;
        if (slot >= 0 && slot < kSlots && roleLevel() < open_lv[slot])
            prompt::withNumber("tips_118", open_lv[slot], PromptInfo::OneButton);
    }
}

// Empty slots are left out, so each badge carries its position: A, empty, B is sent as A at 0 and
// B at 2. No handler waits for the reply, as the view is leaving.
void BadgeView::sendSlots() const
{
    clientall request;
    auto& worn = *request.mutable_req_change_badge()->mutable_badgeequipment_info();
    for (int n = 0; n < std::ssize(slots_); ++n) {
        if (!slots_[n])
            continue;
        auto& slot = *worn.add_badges();
        slot.mutable_badge_id()->set_id(slots_[n]->id);
        slot.mutable_badge_id()->set_level(slots_[n]->level);
        slot.set_pos(n);
    }
    send(clientall::MSG_REQ_CHANGE_BADGE, request);
}

void BadgeView::onExit()
{
    // Leaving because the connection was lost: the model is gone and there is nobody to tell.
    if (GameUser::current() && GameUser::current()->self_player)
        sendSlots();
    GameView::onExit();
}

BadgeBoost::BadgeBoost(BadgePtr badge, BadgeView* view, int) : badge_(std::move(badge)), view_(view) {}

bool BadgeBoost::init()
{
    if (!badge_ || !badge_->catalogue)
        return false;
    loadDimmed("package/huizhangqianghua_view.ExportJson");
    if (!rootWidget)
        return false;
    hooked = true;
    allMenuSetDelegate(rootWidget, [this](Widget* sender, TouchPhase phase) {
        // Only the end of a touch counts as a press. The cast gives null for a widget that is not
        // a button.
        if (phase == TouchPhase::Ended)
            menuAfterTouch(dynamic_cast<Button*>(sender));
    });
    onButton("kaishiqianghua_anniu", &BadgeBoost::upgrade);
    onButton("qianghuahuizhangguanbi_anniu", &BadgeBoost::close);
    showDetail();
    return true;
}

// Everything here is drawn from badge_, so calling it again after an upgrade shows the new level,
// its price and its materials.
void BadgeBoost::showDetail()
{
    Widget* detail = widgetAt(rootWidget, "evolution_bg1");
    showBadge(widgetAt(detail, "huizhang_BJ_0"), badge_);
    const GameData& data = *GameData::getInstance();
    const int gold = data.getBadgeUpGold(badge_->level);
    fill::number(widgetAt(detail, "huizhang_BJ_03"), "xiaohaojinbi_shuzi", gold);

    const GameUser& user = *GameUser::getInstance();
    const auto& costs = badge_->catalogue->skill_info.expend;
    for (int k = 1; k <= kCostRows; ++k) {
        Widget* row = widgetAt(detail, fmt::format("qianghuacailiao_geshu_BJ_0{}", k));
        // Widget rows count from 1 and costs from 0. With two costs, rows 1 and 2 are shown and
        // filled, while 3 and 4 are hidden and skipped.
        fill::visible(row, "", k <= std::ssize(costs));
        if (k > std::ssize(costs))
            continue;
        const auto& cost = costs[k - 1];
        Node* icon = nullptr;
        int held = 0;
        switch (cost.type) {
        case GameData::AwardItem:
            icon = ItemFace::create(cost.id, Face::kWhereToGet);
            held = user.getFeedNum(cost.id);
            break;
        case GameData::AwardSoul: {
            icon = SoulFace::create(cost.id, Face::kWhereToGet);
            const SoulPtr soul = user.getSoulData(cost.id);
            held = soul ? soul->num : 0;
            break;
        }
        case GameData::AwardPet: icon = PetFace::create(cost.id); break;
        case GameData::AwardGold:
        case GameData::AwardDiamond: icon = GoldFace::create(cost.type); break;
        default: break;
        }
        fill::holder(detail, fmt::format("pet_lvitem_0{}", k), icon);
        fill::number(row, "cailiao_geshu_01", held);
        // An exact match is enough: 5 held of 5 needed is white, 4 of 5 is red.
        fill::color(row, "cailiao_geshu_01", held >= cost.num ? kEnough : kShort);
        fill::number(row, "cailiao_geshu_03", cost.num);
    }
    // The right-hand side shows the badge after the upgrade. At the last level, or when the next
    // one has no catalogue entry, it repeats the present badge and so is not left blank.
    const BadgePtr next = gold != 0 ? UserBadge::getUpBadge(badge_) : badge_;
    showBadge(widgetAt(detail, "huizhang_BJ_02"), next && next->catalogue ? next : badge_);
}

void BadgeBoost::upgrade()
{
    // Checked again although the view has done so, because the dialog stays open after an upgrade
    // and the badge may have reached its last level in it.
    if (GameData::getInstance()->getBadgeUpGold(badge_->level) == 0) {
        prompt::fading("tips_140");
        return;
    }
    clientall request;
    request.mutable_req_up_badge()->set_evolve_bid(badge_->id);
    send(clientall::MSG_REQ_UP_BADGE, request, [dialog = WeakPtr(this)](const clientall& reply) {
        // The two known refusals get their own messages, for missing materials and missing gold.
        if (!reply.has_ret_up_badge() ||
            !accepted(reply, clientall::MSG_REQ_UP_BADGE, {{kMaterialsShort, "tips_7"}, {kGoldShort, "tips_20"}}))
            return;
        GameUser& user = *GameUser::getInstance();
        for (const auto& raised : reply.ret_up_badge().badgepack_info().badge_info()) {
            // The model takes the raised badges even when the dialog has been closed. An open
            // dialog swaps its own badge for the record with the same id, since the next drawing
            // and the tip both read the level from it.
            const BadgePtr badge = user.addBadge(raised.id(), raised.level(), 1);
            if (dialog && badge && badge->id == dialog->badge_->id)
                dialog->badge_ = badge;
        }
        if (dialog)
            dialog->playBoostAni();
    });
}

void BadgeBoost::playBoostAni()
{
    const int z = rootWidget->zOrder();
    // The dark layer lies one step above the dialog's panel and the animation one step above that.
    auto* dark = engine::ColorLayer::create(engine::kBlack.withAlpha(kBackingAlpha));
    addChild(dark, z + 1, kDarkTag);
    auto* armature = engine::Skeleton::create(GameSys::getAniResDir("main/qianghua_animation.ExportJson"));
    // Without the animation nobody would report its end, so the closing steps run at once; they
    // also remove the dark layer just added.
    if (!armature)
        return aniPlayCB();
    armature->setName("qianghua_animation");
    armature->setPosition(engine::visibleSize().center());
    // Set before play, so that the end cannot be missed, and bound to the dialog's life, so that
    // it does nothing once the dialog is gone.
    armature->setOnComplete(whileAlive(this, [this](engine::Skeleton&, const std::string&) { aniPlayCB(); }));
    addChild(armature, z + 2);
    armature->play("qianghua_animation", engine::Playback::AsAuthored);
}

void BadgeBoost::aniPlayCB()
{
    if (Node* armature = childByName("qianghua_animation"))
        armature->setVisible(false);
    if (view_) {
        // The choice is dropped before the refresh, because the refresh ends in showInfo, which
        // would otherwise describe the badge chosen before the upgrade.
        view_->unchoose();
        view_->refresh();
    }
    showDetail();
    if (BoostSucceedTip* tip = BoostSucceedTip::create(badge_))
        tip->openOnMainScene(kTipZ);
    if (Node* dark = childByTag(kDarkTag))
        dark->removeFromParent();
}

bool BoostSucceedTip::init()
{
    if (!badge_)
        return false;
    addAlphaBack();
    rootWidget = loadControls("package/huizhang_chenggong_pop.ExportJson");
    if (!rootWidget)
        return false;
    rootWidget->setAnchor({0.5f, 0.5f});
    rootWidget->setPosition(engine::visibleSize().center());
    // The tip takes the size of its panel, which is known only after loading.
    setSize(rootWidget->size());
    addChild(rootWidget);
    // The panel takes the touches that reach the layout.
    setAutoClean(widgetAt(rootWidget, "chenggong_bg"));
    // badge_ is already the raised record, so the level before is one less: a badge now at 4 reads
    // 3 and then 4.
    fill::number(rootWidget, "tisheng_number_qian", badge_->level - 1);
    fill::number(rootWidget, "tisheng_number_hou", badge_->level);
    // The animation is an extra: if it cannot be loaded, the tip still opens with its two numbers.
    if (auto* armature = engine::Skeleton::create(GameSys::getAniResDir("main/team_levelup_animation.ExportJson"))) {
        armature->setBonePicture("banner", "bag_view/cheer_upgraded.png");
        fill::holder(rootWidget, "team_levelup_animation", armature);
        armature->play("chenggong_animation", engine::Playback::Once);
    }
    return true;
}
