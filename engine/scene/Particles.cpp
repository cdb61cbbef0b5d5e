/*
 * Gives birth to particles, moves them and draws them. Each update ages and moves the living,
 * removes the expired and then lets emit fill the room that is left. Drawing changes nothing:
 * size, colour and turn follow from a particle's age and the values picked for it at birth. Those
 * values come from a generator kept in each node, so the order of the picks decides how an effect
 * looks.
 */
#include "engine/scene/Particles.h"

#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortestLife = 0.01f;

std::uint32_t nextSeed()
{
    static std::uint32_t seed = 0;
    // Each node starts from another seed, yet the seeds come in the same order in every run. The
    // sum wraps round, which is well defined for an unsigned number.
    return seed += 0x9e3779b9;
}

Color blend(const ColorF& from, const ColorF& to, float progress)
{
    const auto channel = [&](float start, float end) {
        // Held in range before the cast, since converting a float that does not fit the byte is
        // undefined. The fraction is cut off: 0.5 becomes 127.
        return static_cast<std::uint8_t>(255 * std::clamp(std::lerp(start, end, progress), 0.0f, 1.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

Particles* Particles::create(const std::string& file)
{
    // A failed load leaves the default definition, whose picture name is empty, so the constructor
    // sets no picture.
    return engine::create<Particles>(ParticleDefinition::load(file).value_or(ParticleDefinition{}));
}

Particles::Particles(ParticleDefinition definition) : definition_(std::move(definition)), noise_(nextSeed())
{
    if (!definition_.picture.empty())
        setPicture(definition_.picture);
}

void Particles::setStartColor(ColorF color, ColorF variation)
{
    definition_.startColor = color;
    definition_.startColorVariation = variation;
}

void Particles::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Particles::update(float dt)
{
    for (Particle& particle : particles_) {
        particle.age += dt;
        // Velocity goes first, so the new one already moves the particle: from rest, a gravity of
        // -100 and a dt of 0.1 give a velocity of -10 and an offset of -1.
        particle.velocity += definition_.gravity * dt;
        particle.offset += particle.velocity * dt;
    }
    // Done before emit, so places that come free are filled in the same update. It also keeps age
    // below life for draw, where the quotient stays under 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Compares the time before this step, so a short positive duration still emits once however
    // long dt is, while a duration of 0 emits nothing.
    if (definition_.duration < 0 || elapsed_ < definition_.duration)
        emit(dt);
    elapsed_ += dt;
}

void Particles::draw(DrawList& list, const DrawState& state)
{
    Paint paint{.blend = definition_.additive ? Blend::Additive : Blend::Normal};
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float side = std::max(0.0f, std::lerp(particle.startSize, particle.endSize, progress));
        const ColorF& start = particle.startColor;
        paint.color =
            blend(start, definition_.endColor.value_or(ColorF{start.r, start.g, start.b, 0}), progress) * state.color;
        Transform source = state.transform;
        // Only the translation is replaced by the birthplace; the node's present rotation and
        // scale still apply.
        if (definition_.trail) {
            source.tx = particle.source.x;
            source.ty = particle.source.y;
        }
        list.picture(picture_, {-0.5f, -0.5f, 1, 1},
                     source * Transform::from(particle.offset, {side, side}, particle.spin * particle.age), paint);
    }
}

void Particles::emit(float dt)
{
    // With 80 particles and a life of 2 seconds this is 40 a second. The lower bound keeps a life
    // of 0 from dividing by zero.
    const float steadyRate = static_cast<float>(definition_.maxCount) / std::max(definition_.life.value, kShortestLife);
    owed_ += definition_.rate.value_or(steadyRate) * dt;
    // Fractions carry over: 1.33 owed bears one particle and leaves 0.33 for the next update.
    for (; owed_ >= 1 && std::ssize(particles_) < definition_.maxCount; --owed_)
        particles_.push_back(makeParticle());
    // While the node is full the debt would go on growing and come out as a burst later, so at
    // most one particle stays owed.
    owed_ = std::min(owed_, 1.0f);
}

Particles::Particle Particles::makeParticle()
{
    const float angle = radians(pick(definition_.angle));
    const ColorF& color = definition_.startColor;
    const ColorF& variation = definition_.startColorVariation;
    const auto channel = [this](float value, float spread) { return std::clamp(pick({value, spread}), 0.0f, 1.0f); };
    return {.source = toWorld({}),
            .offset = {pick({0, definition_.spread.x}), pick({0, definition_.spread.y})},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(definition_.speed),
            .life = std::max(pick(definition_.life), kShortestLife),
            .startSize = pick(definition_.startSize),
            .endSize = pick(definition_.endSize),
            .spin = pick(definition_.spin),
            .startColor = {channel(color.r, variation.r), channel(color.g, variation.g), channel(color.b, variation.b),
                           channel(color.a, variation.a)}};
}

float Particles::pick(ParticleDefinition::Range range)
{
    // A linear congruential step; its upper 24 bits become a number from -1 to 1.
    noise_ = noise_ * 1664525 + 1013904223;
    // The shifted number runs from 0 to 2^24 - 1, so the factor reaches -1 but stays just below 1.
    // For {40, 10}, a shifted 12582912 gives 1.5 - 1 = 0.5 and so 45.
    return range.value + range.variation * (static_cast<float>(noise_ >> 8) / (1 << 23) - 1);
}

} // namespace engine
