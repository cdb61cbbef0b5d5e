#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace engine {

class SkeletonPainter;
struct Movement;
struct SkeletonData;

enum class Playback { AsAuthored, Once, Loop };

/// Plays the movements of an animation file (docs/animations.md). It advances while it is in the running scene, even
/// when hidden. The animation's origin stands at the node's position, whatever its size and anchor.
class Skeleton : public Node {
public:
    using CompletionHandler = std::function<void(Skeleton& skeleton, const std::string& movement)>;

    /// The file is named from the pack's root. A missing or faulty one is reported and answers null.
    static Skeleton* create(const std::string& file);

    explicit Skeleton(std::string file, const std::shared_ptr<const SkeletonData>& data);
    ~Skeleton() override;

    /// Starts the movement from its beginning, also after a pause; an empty name means the file's first.
    /// An unknown one is reported and changes nothing.
    bool play(std::string_view movement, Playback playback = Playback::AsAuthored);
    bool hasMovement(std::string_view movement) const;

    /// Holds the present pose for good; the movement does not complete.
    void stop() { playing_ = false; }
    void pauseMovement() { paused_ = true; }
    void resumeMovement() { paused_ = false; }
    void seek(float seconds);

    /// False while paused, and after the movement has completed or was stopped.
    bool isPlaying() const { return playing_ && !paused_; }

    /// Empty once the movement has completed or was stopped.
    const std::string& currentMovement() const;

    /// The length of the movement last played, at speed 1: in seconds, and in frames of 1/60 s.
    float duration() const;
    int frameCount() const;

    /// It lasts across movements.
    void setSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }

    /// Called when a movement has run to its end; never for one that loops or was interrupted. The handler may play
    /// another movement, replace itself or remove the node.
    void setOnComplete(CompletionHandler handler) { onComplete_ = std::move(handler); }

    /// Every bone of that name shows the picture from now on, in all movements; an empty name shows nothing.
    void setBonePicture(const std::string& bone, const std::string& picture, std::optional<Vec2> pivot = {});

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    std::string file_;
    std::unique_ptr<SkeletonPainter> painter_;
    const Movement* movement_;
    float time_ = 0;
    float speed_ = 1;
    bool looping_ = false;
    bool playing_ = false;
    bool paused_ = false;
    CompletionHandler onComplete_;
};

} // namespace engine
