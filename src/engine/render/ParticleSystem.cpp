/*
 * Scatters new particles round the object's position, then ages and moves them in world space, so
 * those already out do not follow the object.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ParticleSystem::Emit(int count) {
    Vector3 origin = GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        float angle = Random::Range(0.0f, 6.2831853f);
        float speed = Random::Range(minSpeed, maxSpeed);
        Particle p;
        Vector3 dir{std::cos(angle), std::sin(angle), 0};
        // Offset and velocity share one direction, so particles fly straight outwards.
        p.position = origin + dir * Random::Range(0.0f, spawnRadius);
        p.velocity = dir * speed;
        p.lifetime = Random::Range(minLifetime, maxLifetime);
        p.size = Random::Range(minSize, maxSize);
        p.spin = Random::Range(-360.0f, 360.0f);
        p.color = colors.empty()
                      ? Color::White()
                      : colors[static_cast<std::size_t>(Random::Range(0, static_cast<int>(colors.size())))];
        particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    for (auto& p : particles) {
        p.age += dt;
        // Velocity changes before position: from rest, gravity -6 and dt 0.5 move a particle by
        // -1.5 at once.
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Survivors have age below lifetime, which keeps the list builder's fade, 1 - life * life,
    // above zero.
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
}

}  // namespace engine
