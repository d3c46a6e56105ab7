#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A burst effect, as far as the system's effects use one: Play throws burstCount particles from
// the object's position in random directions at startSpeed; each lives startLifetime seconds in
// world space, fading to transparent as it ages. Stop ends the playing (with clear, the living
// particles go at once; else they live out their time). A ParticleSystemRenderer on the same
// object, added when missing, draws them. Main thread.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.05f;
        Color color;
    };

    int burstCount = 30;
    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 0.05f;
    Color startColor{1, 1, 1, 1};

    void Play();
    void Stop(bool clear = false);
    void Clear() { m_Particles.clear(); }
    // From Play until Stop or until the burst's last particle died.
    bool isPlaying() const { return m_Playing; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }
    // Makes the directions repeatable.
    void SetRandomSeed(std::uint32_t seed) { m_Random.seed(seed); }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Particle> m_Particles;
    std::mt19937 m_Random{std::random_device{}()};
    bool m_Playing = false;
};

} // namespace engine
