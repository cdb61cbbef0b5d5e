/*
 * Lists an award entry by entry, at a steady pace, in a dialog that refuses to close too early.
 * valueOf turns a server award into a plain value, open flattens that into entries_, and update
 * then adds one row at a time through showEntry. elapsed drives both the pace and mayClose, while
 * shown_ counts the entries handed out so far.
 */
#include "ui/dialogs/RewardDlg.h"

#include "ui/Screen.h"

namespace {

constexpr float kEntriesPerSecond = 2;
constexpr float kScrollSeconds = 0.3f;

RewardDlg::S_REWARD_ITEM lineOf(const clientpackage::single_self_pet_detail& pet)
{
    return {pet.pet_info().petid(), 1, pet.pet_info().quality()};
}

RewardDlg::S_REWARD_ITEM lineOf(const clientpackage::single_pet_info& pet)
{
    return {pet.petid(), 1, pet.quality()};
}

// One template serves both award messages, as it uses the same accessors on each; the lineOf
// overloads absorb the difference between their pet types.
template <class Award>
RewardDlg::S_REWARD_VALUE convert(const Award& award, unsigned extras)
{
    RewardDlg::S_REWARD_VALUE value{.gold = award.money(), .diamond = award.diamond(), .exp = award.exp()};
    for (const auto& pet : award.pets())
        value.pets.push_back(lineOf(pet));
    for (const auto& item : award.items())
        value.items.push_back({item.id(), item.num()});
    for (const auto& chip : award.chips())
        value.souls.push_back({chip.id(), chip.num()});
    for (const auto& badge : award.badges())
        value.badges.push_back({badge.id(), 1, badge.level()});
    if (extras & RewardDlg::kWithPieces)
        for (const auto& piece : award.pieces())
            value.pieces.push_back({piece.id(), piece.num()});
    if (extras & RewardDlg::kWithHonour)
        value.doubi = award.honour();
    return value;
}

} // namespace

const RewardDlg::S_REWARD_VALUE RewardDlg::ZERO;

RewardDlg::S_REWARD_VALUE RewardDlg::valueOf(const clientpackage::award_given& award, unsigned extras)
{
    return convert(award, extras);
}

RewardDlg::S_REWARD_VALUE RewardDlg::valueOf(const clientpackage::award_ungiven& award, unsigned extras)
{
    return convert(award, extras);
}

bool RewardDlg::show(const S_REWARD_VALUE& value, bool fromPush)
{
    auto* dialog = engine::create<RewardDlg>();
    dialog->fromPush = fromPush;
    if (!dialog->open("tip/reward.ExportJson", value))
        return false;
    dialog->fitToEntries();
    return true;
}

// A short award stands in a dialog as tall as its rows rather than in an empty box; a long one scrolls.
void RewardDlg::fitToEntries()
{
    auto* entryList = widgetAt<ScrollArea>(rootWidget, "getitem_lay");
    const RewardItem* row =
        entries_.empty() ? nullptr
                         : RewardItem::create(entries_[0].kind, entries_[0].amount, entries_[0].id, entries_[0].level);
    if (!entryList || !row)
        return;
    // Takes the first row's height for all. With a list 400 high and 3 rows of 100, 100 is spare
    // and the dialog shrinks by that much; from 4 rows on it keeps its size.
    const float spare = entryList->size().height - static_cast<float>(entries_.size()) * row->size().height;
    if (spare <= 0)
        return;
    rootWidget->setSize({rootWidget->size().width, rootWidget->size().height - spare});
    alignCenter();
}

bool RewardDlg::open(const std::string& layout, const S_REWARD_VALUE& value)
{
    entries_ = entriesOf(value);
    loadDimmed(layout);
    if (!rootWidget)
        return false;
    wireOwnButtons();
    openOnRunningScene();
    return true;
}

std::vector<RewardDlg::Entry> RewardDlg::entriesOf(const S_REWARD_VALUE& value)
{
    std::vector<Entry> entries{
        {RewardItem::kGold, value.gold},       {RewardItem::kDiamonds, value.diamond},
        {RewardItem::kExperience, value.exp},  {RewardItem::kHonour, value.doubi},
        {RewardItem::kStamina, value.stamina}, {RewardItem::kNote124, value.note124},
        {RewardItem::kNote125, value.note125},
    };
    // Runs before the goods are appended, so it drops empty currencies and notes but no goods.
    std::erase_if(entries, [](const Entry& entry) { return entry.amount <= 0; });

    const auto append = [&entries](RewardItem::Kind kind, const std::vector<S_REWARD_ITEM>& lines) {
        for (const S_REWARD_ITEM& line : lines)
            entries.push_back({kind, line.count, line.id, line.level});
    };
    append(RewardItem::kPet, value.pets);
    append(RewardItem::kItem, value.items);
    append(RewardItem::kPiece, value.pieces);
    append(RewardItem::kSoul, value.souls);
    append(RewardItem::kBadge, value.badges);
    return entries;
}

void RewardDlg::onEnter()
{
    GameDlg::onEnter();
    GameSys::getInstance()->playEffect("player_lvup.mp3");
    scheduleUpdate();
}

int RewardDlg::beat() const
{
    // Two beats a second, rounded down: 1.2 seconds give beat 2.
    return static_cast<int>(kEntriesPerSecond * elapsed);
}

void RewardDlg::update(float dt)
{
    elapsed += dt;
    // The first entry appears on the first update and later ones about half a second apart. At
    // most one is added per update, so a slow frame delays entries instead of dropping them.
    if (shown_ <= beat() && shown_ < std::ssize(entries_))
        showEntry(entries_[static_cast<std::size_t>(shown_++)]);
}

void RewardDlg::showEntry(const Entry& entry)
{
    auto* entryList = widgetAt<ScrollArea>(rootWidget, "getitem_lay");
    RewardItem* item = RewardItem::create(entry.kind, entry.amount, entry.id, entry.level);
    // An entry that cannot be built is skipped, yet it already counts in shown_, so the dialog can
    // still close.
    if (!entryList || !item)
        return;

    const Size inner = entryList->innerSize();
    // Rows stack downwards from the top. With 3 rows of 100 in an area 300 high, a fourth needs
    // 400: the area grows by 100, the earlier rows move up by 100 and the new one lands at 0.
    const float needed = static_cast<float>(entryList->children().size() + 1) * item->size().height;
    if (needed > inner.height) {
        entryList->setInnerSize({inner.width, needed});
        for (Node* earlier : entryList->children())
            earlier->setY(earlier->y() + needed - inner.height);
    }
    item->setY(entryList->innerSize().height - needed);
    entryList->addChild(item);
    entryList->scrollTo(engine::ScrollEdge::Bottom, kScrollSeconds);
}

bool RewardDlg::mayClose() const
{
    // With 3 entries the last shows at about 1 second and the beat passes 3 at 2 seconds, which
    // leaves a second to read it.
    return beat() > std::ssize(entries_) && shown_ == std::ssize(entries_);
}

void RewardDlg::menuAfterTouch(Button* /*button*/)
{
    if (!mayClose())
        return;
    GameUser::getInstance()->guideTapped();
    if (fromPush)
        MainSceneState::show_push_info = false;
    close();
}

bool CompleteRaidTip::show(const clientall& envelope)
{
    screenLinks().popView();
    return RewardDlg::show(RewardDlg::valueOf(envelope.push_complete_raid().award()), true);
}
