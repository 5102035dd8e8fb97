// Particle bursts: Emit(n) throws n particles out from the object; the engine
// moves and fades them each frame and the backend draws them.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"

namespace engine {

struct Particle {
    Vector3 position;  // world
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    float spin = 0;
    Color color;
};

class ParticleSystem : public Component {
public:
    float minSpeed = 2, maxSpeed = 6;
    float minLifetime = 0.8f, maxLifetime = 1.6f;
    float minSize = 0.15f, maxSize = 0.4f;
    float gravity = -6;
    float spawnRadius = 0.2f;
    std::vector<Color> colors{Color::Hex(0xffd23f), Color::Hex(0xff6b6b), Color::Hex(0x4ecdc4),
                              Color::Hex(0x7bd389), Color::Hex(0xa78bfa)};
    SpriteShape shape = SpriteShape::Circle;
    SortKey sorting{10, 0};

    void Emit(int count);
    void Clear() { particles.clear(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    /// Moves the particles on by `dt` seconds (called by the engine).
    void Simulate(float dt);

private:
    void Registration(bool on) override;
    std::vector<Particle> particles;
};

}  // namespace engine
