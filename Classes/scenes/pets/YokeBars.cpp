/*
 * Builds the rows for bonds in four looks, lit and unlit, for the panel and for the dialog. The
 * `create` functions choose the class and look by the bond's `active` flag, and `init` then loads
 * one copy of the layout, or two for an unlit bond with several partners. Each copy is filled for
 * its own partner before `show_effect` sets the two fading in turn.
 */
#include "scenes/pets/YokeBars.h"

#include "ui/Screen.h"
#include "ui/faces/PetFace.h"

namespace {

using Bond = GameData::S_DataSkill;

// The panel's looks name no sentence widget, so `playAniPet` leaves the sentence out there. Only
// the dialog's looks have one.
constexpr YokeRow::Look kUnlit{"yoke/jiban_neirong_weijihuo.ExportJson", "jiban_touxiangbiaodian_02",
                               "jiban_wenzi_weijihuo_01_0", "jiban_wenzi_weijihuo_02_0"};
constexpr YokeRow::Look kLit{"yoke/jiban_neirong_yijihuo.ExportJson", "jiban_touxiangbiaodian_02",
                             "jiban_neirong_yijihuo_01", "jiban_neirong_yijihuo_02"};
constexpr YokeRow::Look kUnlitTip{"yoke/jiban_tanchuangneirong_weijihuo.ExportJson", "congwutouxiang_icon1_0",
                                  "jiban_jinengmingcheng_weijihuo", "jiban_jinengmiaoshu_weijihuo",
                                  "jiban_zuduicongwu_weijihuo"};
constexpr YokeRow::Look kLitTip{"yoke/jiban_tanchuangneirong_yijihuo.ExportJson", "congwutouxiang_icon1_0",
                                "jiban_jinengmingcheng_yijihuo", "jiban_jinengmiaoshu_yijihuo_2",
                                "jiban_zuduicongwu_yijihuo_1"};

constexpr float kShowSeconds = 3;
constexpr float kFadeSeconds = 1;

// An unknown kind gives empty brackets, so the sentence around it still comes out.
std::string bracketedName(int kind)
{
    const auto* row = GameData::getInstance()->getPetData(kind);
    return "[" + (row ? gameText(row->name) : std::string()) + "]";
}

} // namespace

bool YokeRow::init()
{
    // A lit bond needs a partner to show. An unlit one without partners still gets its row, with
    // the layout as loaded.
    if (skill.active && skill.id_list.empty())
        return false;
    Widget* first = addCopy(0);
    if (!first)
        return false;
    setSize(first->size());
    // The copies run on the same timing from opposite ends, so one fades out while the other fades
    // in. Further partners get no copy.
    if (!skill.active && skill.id_list.size() > 1) {
        show_effect(first, 255, 0);
        show_effect(addCopy(1), 0, 255);
    }
    return true;
}

Widget* YokeRow::addCopy(std::size_t partner)
{
    Widget* layout = loadControls(look_.layout);
    playAniPet(partner, layout);
    addChild(layout, 0, static_cast<int>(partner) + 1);
    return layout;
}

void YokeRow::playAniPet(std::size_t partner, Widget* layout)
{
    // Reached for an unlit bond without partners, where `init` still asks for copy 0 and there is
    // no id to read.
    if (partner >= skill.id_list.size())
        return;
    fill::holder(layout, look_.face, PetFace::create(skill.id_list[partner]));
    fill::text(layout, look_.name, skill.name);
    fill::text(layout, look_.description, skill.info);
    if (look_.sentence)
        fill::text(layout, look_.sentence, sentence(partner));
}

std::string YokeRow::sentence(std::size_t partner) const
{
    // Exactly two partners are named together, so both copies carry the same sentence. With three,
    // copy 0 names only the first partner and copy 1 only the second.
    const std::vector<int>& kinds = skill.id_list;
    const std::string names = kinds.size() == 2
                                  ? bracketedName(kinds[0]) + gameText("jiban_text03") + bracketedName(kinds[1])
                                  : bracketedName(kinds[partner]);
    return gameText("jiban_text01") + names + gameText("jiban_text02");
}

YokeBar* YokeBar::create(const Bond& bond, ItemList<YokeBar, Bond>* list)
{
    return bond.active ? YokeLightBar::create(bond, list) : engine::create<YokeBar>(bond, kUnlit);
}

YokeLightBar* YokeLightBar::create(const Bond& bond, ItemList<YokeBar, Bond>*)
{
    return engine::create<YokeLightBar>(bond, kLit);
}

YokeTipBar* YokeTipBar::create(const Bond& bond, ItemList<YokeTipBar, Bond>* list)
{
    return bond.active ? YokeTipLightBar::create(bond, list) : engine::create<YokeTipBar>(bond, kUnlitTip);
}

YokeTipLightBar* YokeTipLightBar::create(const Bond& bond, ItemList<YokeTipBar, Bond>*)
{
    auto* row = engine::create<YokeTipLightBar>(bond, kLitTip);
    fill::color(row, kLitTip.face, {55, 1, 11});
    return row;
}

// One round takes 3 + 1 + 3 + 1 = 8 seconds. Only the children present at the call are faded, so
// the widget has to be filled first.
void show_effect(Widget* widget, int first, int second)
{
    if (!widget)
        return;
    // Opacity reaches down by itself, so the children carry their whole branches.
    for (Node* child : widget->children()) {
        child->setOpacity(first);
        child->runAction(act::forever(act::sequence(act::delay(kShowSeconds), act::fadeTo(kFadeSeconds, second),
                                                    act::delay(kShowSeconds), act::fadeTo(kFadeSeconds, first))));
    }
}
