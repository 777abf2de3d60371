#pragma once

#include <string>
#include <vector>

#include "Engine/render/ParticleRecipe.h"
#include "Engine/scene/Node.h"

namespace engine {

// Emits particles from the moment that it is on stage, as its property list says (see Content/README.md). A particle
// does not follow the emitter once it has left it.
class ParticleSystem : public Node {
public:
    // Null if the file is missing; null, with one line in the log, if it is unusable.
    static ParticleSystem* create(const std::string& file);
    // Adds a system that goes when it has finished.
    static void addBurst(const std::string& file, Node* parent, Vec2 position, int zOrder);

    // Removes the node when it has stopped emitting and its last particle is gone.
    void setAutoRemoveOnFinish(bool value) { removesItself = value; }
    // Stops emitting; the particles that are out live on.
    void stopSystem() { stopped = true; }
    // Emits as from the beginning.
    void resetSystem();
    bool isActive() const { return !stopped && (!recipe.duration || age <= *recipe.duration); }
    std::size_t getParticleCount() const { return particles.size(); }
    const std::string& getFileName() const { return fileName; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& toWorld) override;

private:
    struct Particle {
        // Where the emitter was in the world, and how far the particle has come from there in the emitter's units.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float turn = 0;
        float spin = 0;
        Color3B color;
    };

    void emit(int count);

    std::string fileName;
    ParticleRecipe recipe;
    std::vector<Particle> particles;
    float age = 0;
    float owed = 0;
    bool removesItself = false;
    bool stopped = false;
};

}  // namespace engine
