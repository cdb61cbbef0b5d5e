#include "scenes/guide/GuideHand.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

// The hand's picture ("newerguide/hand.png", 112 × 132) in its own drawing's space, which runs downwards from the top
// left corner: the finger reaches from the tip at the top left to the palm at the lower right.
constexpr engine::Vec2 kTip{7.84f, 7.92f}; // the bone's pivot
constexpr engine::Vec2 kFingerFrom{12, 12};
constexpr engine::Vec2 kFingerTo{48, 64};
constexpr float kFingerRadius = 13;
constexpr engine::Rect kPalm{16, 44, 94, 88};

// While it taps, the bone moves from (4, -4) to (22, -22) away from the spot and grows from 0.92 to 1.
constexpr float kNearest = 4;
constexpr float kFarthest = 22;
constexpr float kPressedScale = 0.92f;

// The armature's space is sampled on a grid this fine, in points, and letters are given half as much room around
// them, so that no sliver of the hand between two samples lies on them.
constexpr float kSampleStep = 4;
constexpr float kRoom = kSampleStep / 2;

bool inPicture(engine::Vec2 point)
{
    if (kPalm.contains(point))
        return true;
    const engine::Vec2 along = kFingerTo - kFingerFrom;
    const float share = std::clamp(((point.x - kFingerFrom.x) * along.x + (point.y - kFingerFrom.y) * along.y) /
                                       (along.x * along.x + along.y * along.y),
                                   0.f, 1.f);
    const engine::Vec2 nearest{kFingerFrom.x + along.x * share, kFingerFrom.y + along.y * share};
    const float dx = point.x - nearest.x;
    const float dy = point.y - nearest.y;
    return dx * dx + dy * dy <= kFingerRadius * kFingerRadius;
}

// Points of the armature's space, with the fingertip at the origin, that the hand's picture covers at some moment of
// its tap, when it comes from below and to the right.
const std::vector<engine::Vec2>& handSamples()
{
    static const std::vector<engine::Vec2> samples = [] {
        std::vector<engine::Vec2> found;
        for (float y = 12; y >= -156; y -= kSampleStep) {
            for (float x = -12; x <= 136; x += kSampleStep) {
                for (const float moment : {0.f, 0.5f, 1.f}) {
                    const float offset = kNearest + (kFarthest - kNearest) * moment;
                    const float scale = kPressedScale + (1 - kPressedScale) * moment;
                    const engine::Vec2 drawn{kTip.x + (x - offset) / scale, kTip.y - (y + offset) / scale};
                    if (inPicture(drawn)) {
                        found.push_back({x, y});
                        break;
                    }
                }
            }
        }
        return found;
    }();
    return samples;
}

// The box around those points.
engine::Rect handReach()
{
    static const engine::Rect reach = [] {
        engine::Rect box{handSamples().front(), {0, 0}};
        for (const engine::Vec2 sample : handSamples()) {
            const float left = std::min(box.left(), sample.x);
            const float bottom = std::min(box.bottom(), sample.y);
            box = {{left, bottom}, {std::max(box.right(), sample.x) - left, std::max(box.top(), sample.y) - bottom}};
        }
        return box;
    }();
    return reach;
}

// The ways the hand may come, in the order they are preferred, as the direction from the fingertip to the palm in
// degrees (anticlockwise from the right): below and above on either side, as the picture is drawn and mirrored; from
// the left, the right, straight below and above; then the directions between.
constexpr std::array<float, 32> kDirections{-45,     -135,    45,     135,    180,     0,       -90,    90,
                                            -22.5,   -67.5,   22.5,   67.5,   -112.5,  -157.5,  112.5,  157.5,
                                            -33.75,  -56.25,  33.75,  56.25,  -11.25,  -78.75,  11.25,  78.75,
                                            -123.75, -146.25, 123.75, 146.25, -101.25, -168.75, 101.25, 168.75};

// A smaller hand only where it covers less than a larger one would.
constexpr std::array<float, 3> kSizes{1, 0.85f, 0.7f};

// The picture's palm lies below and to the right of the tip. It is mirrored towards the side the hand comes from, and
// turned the rest of the way.
HandPose poseFor(float direction)
{
    const float radians = direction * std::numbers::pi_v<float> / 180;
    const engine::Vec2 scale{std::cos(radians) >= -1e-4f ? 1.f : -1.f, std::sin(radians) <= 1e-4f ? 1.f : -1.f};
    const float mirrored = std::atan2(-scale.y, scale.x) * 180 / std::numbers::pi_v<float>;
    return {scale, mirrored - direction};
}

// Letters on the screen, and the widget in the scene whose clipping they share (a decoration has none of its own).
struct Words {
    engine::Rect box;
    const engine::Widget* holder;
};

void gatherWords(const engine::Node& node, const engine::Transform& toWorld, const engine::Widget* holder,
                 const engine::Node* skipped, std::vector<Words>& words)
{
    if (&node == skipped || !node.isVisible() || node.opacity() == 0)
        return;
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    if (widget && !widget->isEnabled())
        return;
    if (widget) {
        const engine::Widget* clipped = holder ? holder : widget;
        if (const engine::Rect box = widget->shownTextBox(); !box.empty()) {
            const engine::Rect shown = toWorld.apply(box);
            words.push_back({{shown.origin - engine::Vec2{kRoom, kRoom},
                              {shown.size.width + 2 * kRoom, shown.size.height + 2 * kRoom}},
                             clipped});
        }
        for (const auto& decor : widget->decor())
            gatherWords(*decor, toWorld * decor->transformToParent(), clipped, skipped, words);
    }
    for (const auto& child : node.children())
        gatherWords(*child, toWorld * child->transformToParent(), holder, skipped, words);
}

} // namespace

HandPose handPoseAt(engine::Vec2 fingertip, const engine::Node& screen, const engine::Node* skipped)
{
    std::vector<Words> words;
    gatherWords(screen, screen.transformToWorld(), nullptr, skipped, words);
    const engine::Rect shown{{0, 0}, engine::visibleSize()};

    // What lies off the screen counts first, then what lies over letters, then the larger hand, then the order of
    // preference.
    std::tuple<float, float, std::size_t, std::size_t> best{INFINITY, INFINITY, 0, 0};
    HandPose chosen;
    std::vector<Words> nearby;
    for (std::size_t size = 0; size < kSizes.size(); ++size) {
        for (std::size_t index = 0; index < kDirections.size(); ++index) {
            HandPose pose = poseFor(kDirections[index]);
            pose.scale = pose.scale * kSizes[size];
            const engine::Transform placed = engine::Transform::from(fingertip, pose.scale, pose.rotation);
            const engine::Rect reach = placed.apply(handReach());
            nearby.clear();
            std::ranges::copy_if(words, std::back_inserter(nearby),
                                 [&reach](const Words& letters) { return letters.box.intersects(reach); });
            int offScreen = 0;
            int overText = 0;
            for (const engine::Vec2 sample : handSamples()) {
                const engine::Vec2 point = placed.apply(sample);
                if (!shown.contains(point))
                    ++offScreen;
                else if (std::ranges::any_of(nearby, [point](const Words& letters) {
                             return letters.box.contains(point) && letters.holder->covers(point);
                         }))
                    ++overText;
            }
            // A sample of a smaller hand stands for less of the screen.
            const float area = kSizes[size] * kSizes[size];
            if (const std::tuple<float, float, std::size_t, std::size_t> found{offScreen * area, overText * area, size,
                                                                               index};
                found < best) {
                best = found;
                chosen = pose;
                // Every way still to be weighed is either smaller or less preferred.
                if (offScreen == 0 && overText == 0)
                    return chosen;
            }
        }
    }
    return chosen;
}
