/*
 * Simulates particles on the CPU: Play or Update creates them through Emit, and Update ages,
 * moves, fades and removes them. Playing controls only continuous emission, so particles already
 * alive go on after Stop unless they are cleared.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"

namespace engine {

void ParticleSystem::Awake()
{
    // A renderer already on the object is left alone, along with its material.
    if (GetComponent<ParticleSystemRenderer>()) return;
    Ref<ParticleSystemRenderer> renderer = sceneObject()->AddComponent<ParticleSystemRenderer>();
    renderer->SetSharedMaterial(Object::New<Material>(Shader::Find("Sprites/Default")));
}

void ParticleSystem::Play()
{
    m_Playing = true;
    // Drops any fraction of a particle left from an earlier run, so each start emits alike.
    m_EmissionDebt = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Play(bool withChildren)
{
    if (!withChildren) {
        Play();
        return;
    }
    for (Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>(true))
        if (system) system->Play();
}

void ParticleSystem::Emit(int count)
{
    const Vector3 origin = transform()->position();
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        // A direction uniform over the sphere: z uniform, the angle around it uniform.
        const float z = unit(m_Random);
        const float angle = unit(m_Random) * 3.14159265f;
        // The max keeps rounding from handing sqrt a negative number when z is close to 1 or -1.
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        Particle particle;
        particle.position = origin;
        particle.velocity = Vector3(r * std::cos(angle), r * std::sin(angle), z) * startSpeed;
        particle.lifetime = startLifetime;
        particle.size = startSize;
        particle.color = startColor;
        m_Particles.push_back(particle);
    }
}

void ParticleSystem::Stop(bool clear)
{
    m_Playing = false;
    if (clear) Clear();
}

void ParticleSystem::Stop(bool clear, bool withChildren)
{
    if (!withChildren) {
        Stop(clear);
        return;
    }
    for (Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>(true))
        if (system) system->Stop(clear);
}

void ParticleSystem::Update()
{
    const float dt = Time::deltaTime();
    for (Particle& particle : m_Particles) {
        particle.age += dt;
        particle.position += particle.velocity * dt;
        // Opacity is the share of life left: age 0.5 of 2 gives 0.75. It is taken from startColor
        // each time, so the fade does not compound. A zero lifetime skips the division.
        const float left = particle.lifetime > 0.0f ? 1.0f - particle.age / particle.lifetime : 0.0f;
        particle.color.a = startColor.a * std::clamp(left, 0.0f, 1.0f);
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_Playing && emissionRate > 0.0f) {
        m_EmissionDebt += emissionRate * dt;
        // Whole particles are emitted and the fraction is carried over. At rate 10 and dt 0.25 the
        // debt is 2.5, so 2 come out and 0.5 stays; the next step reaches 3 and emits 3.
        const int count = static_cast<int>(m_EmissionDebt);
        m_EmissionDebt -= static_cast<float>(count);
        Emit(count);
    } else if (m_Particles.empty()) {
        // Reached when nothing is being emitted continuously: a burst-only system counts as
        // playing until its last particle is gone.
        m_Playing = false;
    }
}

} // namespace engine
