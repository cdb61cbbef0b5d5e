#include "tools/pack/pets/PetArtist.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"
#include "tools/pack/art/Raster.h"

#include <algorithm>
#include <cmath>

namespace pack {

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using Attributes = std::vector<std::pair<std::string, std::string>>;

/// Pixels to a point in the bones' pictures, so that a pet stays sharp when a screen enlarges it.
constexpr int kDensity = 2;
/// No part reaches farther from its bone, in points.
constexpr int kReach = 150;

/// Pixels to a unit of the head.
constexpr float kFaceZoom = 1.0f;
/// A silhouette stands back a little, so that more of its outline shows.
constexpr float kSilhouetteZoom = 0.8f;
constexpr float kCloseUpZoom = 3.1f;
/// Pixels to a point; a large pet gets fewer, to fit.
constexpr float kBodyZoom = 2.6f;
constexpr float kBodyMargin = 4;
/// How far a pet may reach from its feet as it stands on the battlefield, in points at its own scale, so that six a
/// side stand clear of each other there: ahead (pictures face left), behind and up. A larger form is drawn smaller in
/// its bones; its cards keep their size.
constexpr float kLongestReachAhead = 58;
constexpr float kLongestReachBehind = 70;
constexpr float kLongestReachUp = 116;

// The box around all that the picture shows, in the units of its view, which are its pixels.
Rect inkedBox(const Picture& picture)
{
    const Image image = rasterise(picture);
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y)[3] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (left > right)
        throw BadValue(fmt::format("{} shows nothing", picture.name));
    return {picture.view[0] + left - 1, picture.view[1] + top - 1, right - left + 3, bottom - top + 3};
}

/// A picture of the whole pet.
struct Card {
    const char* folder;
    const char* frameTemplate;
    Size size;
    /// The moods of the bones that have them.
    std::array<std::string_view, 2> moods;
};

constexpr Card kFace{"Face", "card_face", {100, 100}, {}};
constexpr Card kSilhouette{"Silhouette", "card_shape", kFace.size, {}};
constexpr Card kBody{"Body", "card_body", {480, 400}, {}};
constexpr Card kCloseUp{"texie", "card_closeup", {480, 360}, {"fierce", "wide"}};

const std::string& moodOn(const Card& card, const PetBone& bone)
{
    const auto found = std::ranges::find_first_of(bone.moods, card.moods);
    return found == bone.moods.end() ? bone.moods.front() : *found;
}

/// Draws one pet. Its rectangles have y down, like the parts.
class PetArtist {
public:
    PetArtist(const PetRecipe& recipe, const Definitions& parts) : recipe_(recipe), fighter_(recipe), parts_(parts) {}

    PetArt draw()
    {
        addBonesFrames();
        const Rect figure = figure_;
        const float fit = std::min({1.0f, kLongestReachAhead / std::max(1.0f, -figure.left()),
                                    kLongestReachBehind / std::max(1.0f, figure.right()),
                                    kLongestReachUp / std::max(1.0f, -figure.bottom())});
        if (fit < 1) {
            for (PetBone& bone : fighter_.bones) {
                bone.at = bone.at * fit;
                bone.scale *= fit;
            }
            art_.frames.clear();
            boxes_.clear();
            figure_ = {};
            addBonesFrames();
        }
        addPortrait(kCloseUp, kCloseUpZoom);
        addBody(figure);
        art_.skeleton = fmt::format("{{\"include\":\"pets/rigs/{}.json\",\"bones\":[\n{}]}}\n", recipe_.rig,
                                    describeBonesOn(PetBone(), 0));
        return std::move(art_);
    }

    Picture drawFace(const Card& card, float zoom)
    {
        addPortrait(card, zoom);
        return std::move(art_.frames.back());
    }

private:
    Element element(std::string tag, Attributes attributes, std::vector<Element> children = {}) const
    {
        return {std::move(tag), std::move(attributes), std::move(children), "", kPetRecipeFile, recipe_.line};
    }

    Picture picture(const std::string& name, Size size, std::vector<Element> content, const char* card = "g") const
    {
        const Attributes attributes{{"name", name}, {"size", fmt::format("{} {}", size.width, size.height)}};
        const Element drawing = element("picture", attributes, {element(card, {}, std::move(content))});
        return expandPictures(element("art", {}, {element("let", recipe_.variables), drawing}), parts_).front();
    }

    Element partsOf(const PetBone& bone, const std::string& mood, Vec2 at) const
    {
        return element("bone", {{"parts", bone.parts},
                                {"mood", mood},
                                {"far", bone.far ? "1" : "0"},
                                {"grown", numberText(bone.scale)},
                                {"tilt", numberText(bone.turn)},
                                {"transform", fmt::format("translate({} {})", at.x, at.y)}});
    }

    std::string frameName(const PetBone& bone, const std::string& mood) const
    {
        return fmt::format("{}/{}{}.png", recipe_.pid, bone.name, mood == bone.moods.front() ? "" : "_" + mood);
    }

    // The bones of the animation, as the pet stands on the battlefield.
    void addBonesFrames()
    {
        for (const PetBone& bone : fighter_.bones)
            if (!bone.parts.empty())
                addBoneFrames(bone);
    }

    // The moods of a bone share one box, so that a rig can swap them under one pivot.
    void addBoneFrames(const PetBone& bone)
    {
        std::vector<Picture> frames;
        Rect box;
        for (const std::string& mood : bone.moods) {
            Picture& frame = frames.emplace_back(
                picture(frameName(bone, mood), Size(kReach, kReach) * 2, {partsOf(bone, mood, {})}));
            frame.view = {-kReach, -kReach, 2 * kReach, 2 * kReach};
            box = united(box, inkedBox(frame));
        }
        for (Picture& frame : frames) {
            frame.view = {box.origin.x, box.origin.y, box.size.width, box.size.height};
            frame.width = static_cast<int>(box.size.width) * kDensity;
            frame.height = static_cast<int>(box.size.height) * kDensity;
            art_.frames.push_back(std::move(frame));
        }
        boxes_[bone.name] = box;
        if (!bone.parent.empty())
            figure_ = united(figure_, {box.origin + bone.at, box.size});
    }

    static Rect united(const Rect& one, const Rect& other)
    {
        if (one.empty())
            return other;
        const Vec2 low(std::min(one.left(), other.left()), std::min(one.bottom(), other.bottom()));
        const Vec2 high(std::max(one.right(), other.right()), std::max(one.top(), other.top()));
        return {low, Size(high.x - low.x, high.y - low.y)};
    }

    // The whole pet without its shadow, with its origin at the given pixel.
    void addCard(const Card& card, Vec2 origin, float zoom)
    {
        Element figure =
            element("g", {{"transform", fmt::format("translate({} {}) scale({})", origin.x, origin.y, zoom)}});
        for (const PetBone& bone : recipe_.bones)
            if (!bone.parts.empty() && !bone.parent.empty())
                figure.children.push_back(partsOf(bone, moodOn(card, bone), bone.at));
        art_.frames.push_back(
            picture(fmt::format("{}/{}.png", card.folder, recipe_.pid), card.size, {figure}, card.frameTemplate));
    }

    void addPortrait(const Card& card, float zoom)
    {
        const PetBone& focus = recipe_.bone("portrait");
        addCard(card, card.size.center() - focus.at * (zoom / focus.scale), zoom / focus.scale);
    }

    // The feet stand at the bottom centre, or as near to it as lets the pet fit. The figure is that of the recipe.
    void addBody(const Rect& figure)
    {
        const Size room(kBody.size.width - 2 * kBodyMargin, kBody.size.height - 2 * kBodyMargin);
        const float sunk = std::max(0.0f, figure.top());
        const float zoom =
            std::min({kBodyZoom, room.width / figure.size.width, room.height / (sunk - figure.bottom())});
        const float x = std::min(std::max(room.width / 2, -figure.left() * zoom), room.width - figure.right() * zoom);
        addCard(kBody, Vec2(kBodyMargin + x, kBodyMargin + room.height - sunk * zoom), zoom);
    }

    std::string describePicture(const PetBone& bone) const
    {
        const auto found = boxes_.find(bone.name);
        if (found == boxes_.end())
            return "";
        const Rect& box = found->second;
        return fmt::format(R"(,"picture":"{}","size":[{},{}],"pivot":[{:.4f},{:.4f}])",
                           frameName(bone, bone.moods.front()), box.size.width, box.size.height,
                           -box.left() / box.size.width, box.top() / box.size.height);
    }

    std::string describeBonesOn(const PetBone& parent, int parentZ) const
    {
        std::vector<std::string> entries;
        for (int z = 0; z < std::ssize(fighter_.bones); ++z) {
            const PetBone& bone = fighter_.bones[z];
            if (bone.parent == parent.name)
                entries.push_back(fmt::format(R"({{"name":"{}","at":[{:.1f},{:.1f}],"z":{}{},"children":[{}]}})",
                                              bone.name, bone.at.x - parent.at.x, parent.at.y - bone.at.y, z - parentZ,
                                              describePicture(bone), describeBonesOn(bone, z)));
        }
        return fmt::format("{}", fmt::join(entries, ",\n"));
    }

    const PetRecipe& recipe_;
    /// The recipe as the bones draw it.
    PetRecipe fighter_;
    const Definitions& parts_;
    PetArt art_;
    std::map<std::string, Rect> boxes_;
    Rect figure_;
};

} // namespace

PetArt drawPet(const PetRecipe& recipe, const Definitions& parts)
{
    return atLine(kPetRecipeFile, recipe.line, [&] { return PetArtist(recipe, parts).draw(); });
}

Picture drawPetFace(const PetRecipe& recipe, const Definitions& parts)
{
    return atLine(kPetRecipeFile, recipe.line, [&] { return PetArtist(recipe, parts).drawFace(kFace, kFaceZoom); });
}

Picture drawPetSilhouette(const PetRecipe& recipe, const Definitions& parts)
{
    return atLine(kPetRecipeFile, recipe.line,
                  [&] { return PetArtist(recipe, parts).drawFace(kSilhouette, kSilhouetteZoom); });
}

} // namespace pack
