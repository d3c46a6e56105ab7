#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace engine {

// A particle effect, as far as the system's effects use one: Play throws burstCount particles from
// the object's position in random directions at startSpeed and, with an emission rate, keeps
// emitting that many a second from where the object is until Stop; each lives startLifetime
// seconds in world space, fading to transparent as it ages. Stop ends the playing and the emission
// (with clear, the living particles go at once; else they live out their time); the overloads with
// children do the same to the systems below the object. A ParticleSystemRenderer on the same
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
    // Particles a second while playing; 0: the burst only.
    float emissionRate = 0.0f;

    void Play();
    void Play(bool withChildren);
    void Stop(bool clear = false);
    void Stop(bool clear, bool withChildren);
    void Clear() { m_Particles.clear(); }
    // From Play until Stop; without emission also until the burst's last particle died.
    bool isPlaying() const { return m_Playing; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }
    // Makes the directions repeatable.
    void SetRandomSeed(std::uint32_t seed) { m_Random.seed(seed); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Emit(int count);

    std::vector<Particle> m_Particles;
    // The fraction of a particle the emission owes from earlier frames.
    float m_EmissionDebt = 0.0f;
    // Seeded from the engine's chance, so a scripted run with a fixed seed repeats.
    std::mt19937 m_Random{static_cast<std::uint32_t>(Random::Range(0, 0x7fffffff))};
    bool m_Playing = false;
};

} // namespace engine
