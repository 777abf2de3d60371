/*
 * Simulates particles on the CPU and draws each as one picture. `owed` carries the particles still
 * to be emitted: it starts as the burst, grows with the rate, and update() pays out its whole part
 * through emit(). Within an update the living are moved and the dead removed before new ones are
 * born, which frees their room and lets newcomers start at age 0.
 */
#include "Engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Random.h"
#include "Engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kMaxParticles = 500;
// The shares of its life in which a particle fades in and out.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.4f;

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    std::optional<ParticleRecipe> recipe = ParticleRecipe::load(file);
    if (!recipe) return nullptr;
    ParticleSystem* system = make<ParticleSystem>();
    system->fileName = file;
    system->recipe = std::move(*recipe);
    // The burst waits for the first update, by which time the position can be set.
    system->owed = system->recipe.burst;
    system->scheduleUpdate();
    return system;
}

void ParticleSystem::addBurst(const std::string& file, Node* parent, Vec2 position, int zOrder) {
    ParticleSystem* system = create(file);
    if (!system) return;
    // Must be asked for here, as the caller gets no pointer. A recipe with a rate but no duration
    // never finishes by itself.
    system->setAutoRemoveOnFinish(true);
    system->setPosition(position);
    parent->addChild(system, zOrder);
}

// Particles that are already out stay and count towards the limit.
void ParticleSystem::resetSystem() {
    stopped = false;
    age = 0;
    owed = recipe.burst;
}

void ParticleSystem::update(float dt) {
    // The exponential makes drag independent of the frame rate: two steps of half the length slow
    // a particle by the same factor as one whole step.
    const float kept = std::exp(-recipe.drag * dt);
    for (Particle& particle : particles) {
        particle.age += dt;
        particle.velocity = (particle.velocity - Vec2(0, recipe.gravity * dt)) * kept;
        particle.offset += particle.velocity * dt;
        particle.turn += particle.spin * dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (isActive()) {
        // At a rate of 25 and steps of 0.1 s, 2.5 are owed: 2 are emitted and 0.5 is kept, so the
        // next step emits 3. Whole particles that find no room are forgotten, not saved up for a
        // later rush.
        owed = std::clamp<float>(owed + recipe.rate * dt, 0, kMaxParticles);
        emit(std::min<int>(owed, kMaxParticles - particles.size()));
        owed -= std::floor(owed);
    }
    // Counted after emitting, so that a system with a duration of 0 still gives its burst.
    age += dt;
    // This stays last, since the node may be gone once its parent lets go of it.
    if (removesItself && !isActive() && particles.empty()) removeFromParent();
}

void ParticleSystem::emit(int count) {
    const Vec2 birthplace = convertToWorldSpace({});
    for (int i = 0; i < count; ++i) {
        const float angle = toRadians(recipe.angle.pick());
        particles.push_back({
            .birthplace = birthplace,
            .offset = {recipe.x.pick(), recipe.y.pick()},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * recipe.speed.pick(),
            .life = std::max(recipe.life.pick(), 0.01f),
            .size = recipe.size.pick(),
            .turn = recipe.turn.pick(),
            .spin = recipe.spin.pick(),
            .color = recipe.colors[Random::between(0, recipe.colors.size() - 1)],
        });
    }
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& toWorld) {
    const Material material{recipe.image, recipe.additive ? kBlendAdditive : kBlendNormal};
    const Rect source = recipe.image->getRect();
    const Rect centred(-source.size.middle(), source.size);
    const Color4F tint = getDisplayedColor();
    for (const Particle& particle : particles) {
        // emit() gives every life at least 0.01, so this never divides by zero.
        const float lived = particle.age / particle.life;
        // The size is a width: 20 on a picture 40 wide gives 0.5, and with an endScale of 0 that
        // is 0.25 at half of its life.
        const float scale = particle.size / source.size.width * mix(1.f, recipe.endScale, lived);
        // The smallest share wins: at 0.05 of its life a particle is half faded in, and at 0.8
        // half faded out.
        const float opacity = std::min({1.f, lived / kFadeIn, (1 - lived) / kFadeOut});
        const Color4F own = toColor4F(withAlpha(particle.color));

        Mat4 fromBirthplace = toWorld;
        // Replaces the translation alone: the emitter's present turn and scale still apply, but
        // its later moves do not drag the particle along.
        fromBirthplace[3] = {particle.birthplace.x, particle.birthplace.y, 0, 1};
        renderer.drawPicture(
            material, source, centred, {own.r * tint.r, own.g * tint.g, own.b * tint.b, opacity * tint.a},
            fromBirthplace * makeTransform(particle.offset, {particle.turn, particle.turn}, {scale, scale}));
    }
}

}  // namespace engine
