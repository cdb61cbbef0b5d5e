#pragma once

#include "engine/gfx/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleDefinition.h"

#include <cstdint>

namespace engine {

/// A source of particles at the node's position. It has random numbers of its own and leaves the game's alone.
class Particles : public Node {
public:
    /// With a missing file, which is reported, the node shows nothing.
    static Particles* create(const std::string& file);

    explicit Particles(ParticleDefinition definition);

    void setPicture(const std::string& name) { picture_ = pictures::get(name); }
    /// Each channel is held between 0 and 1 after its variation.
    void setStartColor(ColorF color, ColorF variation = {});
    void setLife(float seconds) { definition_.life.value = seconds; }

    /// No more are born; the living ones play out.
    void stop() { definition_.duration = 0; }
    std::size_t count() const { return particles_.size(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    /// One living particle.
    struct Particle {
        /// Where the node stood on the screen at its birth.
        Vec2 source;
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float spin = 0;
        ColorF startColor;
    };

    void emit(float dt);
    Particle makeParticle();
    float pick(ParticleDefinition::Range range);

    ParticleDefinition definition_;
    Picture picture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float owed_ = 0;
    std::uint32_t noise_;
};

} // namespace engine
