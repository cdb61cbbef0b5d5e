/*
 * Shows where an item, piece, pet or soul stone can be obtained and takes the player there. show()
 * has build() find the record for the id and copy its name, text and sources into sources_, from
 * which the icon, texts and buttons are filled. A touch on a source reads sources_ again to choose
 * the jump, then closes the dialog.
 */
#include "scenes/bag/GetPathView.h"

#include "scenes/stages/JumpToFuben.h"
#include "scenes/stages/JumpToRift.h"
#include "ui/Screen.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PieceFace.h"
#include "ui/faces/SoulFace.h"

#include <algorithm>

namespace {

// The order must match the flags copySources stores: egg, map, hatch. The names are also the stems
// of the widget names in the layout.
constexpr const char* kGeneral[] = {"niudan", "tansuo", "fuhua"};
constexpr std::string_view kSourceButton = "Button_sagate0";
// Splits the source numbers: 0 to 9 are rifts, greater ones are level ids, and negative ones mean
// no source.
constexpr int kHighestRift = 9;
constexpr int kFirstElite = 500'000;
constexpr int kLastElite = 600'000;

bool isElite(int level)
{
    // Both ends count as elite, so 500000 and 600000 are included.
    return level >= kFirstElite && level <= kLastElite;
}

// A template because the four record types share these field names. A short dungeon list is padded
// with -1 and a long one is cut: with two entries, the first two places are filled and the others
// hide their buttons.
template <class Record>
void copySources(const Record& record, std::array<int, GetPathView::kSources>& dungeon, std::array<bool, 3>& general)
{
    for (std::size_t n = 0; n < dungeon.size(); ++n)
        dungeon[n] = n < record.dungeon.size() ? record.dungeon[n] : -1;
    general = {record.egg, record.map, record.hatch};
}

} // namespace

// Null when the id has no usable record, the layout fails to load or there is no main scene to
// open on; callers must allow for that.
GetPathView* GetPathView::show(int id, int kind)
{
    auto* view = engine::create<GetPathView>();
    if (!view->build(id, kind) || !screenLinks().mainScene())
        return nullptr;
    view->openOnMainScene(kZOrder);
    return view;
}

// Looks the id up in the four tables and lets the kind choose among the hits. The record is
// settled before the layout is loaded, so an unknown id fails early.
bool GetPathView::build(int id, int kind)
{
    const GameData& data = *GameData::getInstance();
    const auto* item = data.getItemData(id);
    const auto* piece = data.getPieceData(id);
    const auto* pet = data.getPetData(id);
    const auto* soul = data.getSoulClip(id);
    // An item or piece id that has no record of its kind is read as a pet's, like the soul stones.
    if (kind == kPiece && piece) {
        sources_.name = piece->name;
        sources_.text = piece->text;
        copySources(*piece, sources_.dungeon, sources_.general);
    } else if (kind == kItem && item) {
        sources_.name = item->name;
        sources_.text = item->info;
        copySources(*item, sources_.dungeon, sources_.general);
    } else if (kind == kPet && pet) {
        sources_.name = pet->name;
        sources_.text = pet->text;
        copySources(*pet, sources_.dungeon, sources_.general);
    } else if (soul && pet) {
        sources_.name = soul->name;
        sources_.text = soul->text;
        copySources(*soul, sources_.dungeon, sources_.general);
        // Corrects the kind passed in, so that showIcon takes the soul branch and not the item or
        // piece one.
        kind = kSoul;
    } else {
        return false;
    }

    loadDimmed("package/get_info.ExportJson");
    if (!rootWidget)
        return false;
    alignCenter();
    showIcon(id, kind);
    showSources();
    return true;
}

void GetPathView::showIcon(int id, int kind)
{
    Widget* panel = widgetAt(rootWidget, "get_viewbg/popup_01_bg/item_bg");
    Node* icon = nullptr;
    // Expects the kind as build() left it. The pet found in the third condition is still in scope
    // for the last branch, which serves the soul stones.
    if (kind == kPiece)
        icon = PieceFace::create(id);
    else if (kind == kItem)
        icon = ItemFace::create(id, Face::kPlain);
    else if (const auto* pet = GameData::getInstance()->getPetData(id); pet && kind == kPet)
        icon = PetFace::create(pet->pid, Face::kPlain);
    else if (pet)
        icon = SoulFace::create(pet->pid, Face::kPlain);
    fill::holder(panel, "pet_item", icon);
    // The record holds text keys, which gameText turns into the words shown.
    fill::text(panel, "item_name", gameText(sources_.name));
    fill::text(panel, "Label_17", gameText(sources_.text));
}

void GetPathView::showSources()
{
    Widget* list = widgetAt(rootWidget, "get_viewbg/get_tujingbg");
    const GameData& data = *GameData::getInstance();
    for (int n = 1; n <= kSources; ++n) {
        const int source = sources_.dungeon[n - 1];
        const std::string button = fmt::format("Button_sagate0{}", n);
        fill::visible(list, button, source >= 0);
        // The button is hidden by now, so its label needs no text.
        if (source < 0)
            continue;
        std::string label;
        if (source > kHighestRift) {
            const auto* level = data.getLevelData(source, false, isElite(source));
            // A level without a record gets an empty label, but its button stays visible.
            label = level ? gameText(level->level_name, "level_text") : std::string();
        } else {
            // Rift names are keyed by number: source 3 reads "3_text" from the "ch_text" table.
            label = gameText(fmt::format("{}_text", source), "ch_text");
        }
        fill::text(list, button + "/sagte0" + std::to_string(n), label);
    }
    for (std::size_t n = 0; n < std::size(kGeneral); ++n) {
        const std::string name = kGeneral[n];
        const bool open = sources_.general[n];
        // The layout has both states of a general source. An open one shows its icon and button, a
        // closed one the "_01" icon and the "_wu" mark.
        fill::visible(rootWidget, "icon_" + name, open);
        fill::visible(rootWidget, "Button_" + name, open);
        fill::visible(rootWidget, "icon_" + name + "_01", !open);
        fill::visible(rootWidget, name + "_wu", !open);
    }
}

void GetPathView::menuAfterTouch(Button* button)
{
    if (!button)
        return;
    const std::string& name = button->name();
    if (name == "Button_niudan")
        screenLinks().jump("_jump_lottery");
    else if (name == "Button_tansuo")
        screenLinks().jump("_jump_map");
    else if (name == "Button_fuhua")
        screenLinks().jump("_jump_hecheng");
    else if (name.starts_with(kSourceButton)) {
        // The digit after the stem numbers the source from 1.
        const int source = name.size() == kSourceButton.size() + 1 ? name.back() - '0' : 0;
        // Leaves the dialog open, unlike the other paths, which end in close().
        if (source < 1 || source > kSources || sources_.dungeon[source - 1] < 0)
            return;
        follow(sources_.dungeon[source - 1]);
    }
    close();
}

// Uses the same limit as showSources, so the jump goes to the kind of place the label named.
void GetPathView::follow(int source) const
{
    if (source > kHighestRift)
        JumpToFuben::JumpToLevel(source, isElite(source));
    else
        JumpToRift::JumpToLevel(source, 1);
}
