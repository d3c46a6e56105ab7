/*
 * Draws all living particles of the sibling ParticleSystem as one dynamic draw. CollectDraws
 * rebuilds the quads from the current particle list on each call and appends them to the context's
 * shared vertex and index lists. Without a system or particles it adds nothing, and the bounds
 * fall back to the base renderer's.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"

namespace engine {

Bounds ParticleSystemRenderer::bounds() const
{
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return Renderer::bounds();
    Bounds b(system->particles().front().position, Vector3::zero);
    for (const ParticleSystem::Particle& particle : system->particles()) {
        b.Encapsulate(particle.position);
        b.Expand(particle.size);
    }
    return b;
}

void ParticleSystemRenderer::CollectDraws(RenderContext& context)
{
    const Material* material = sharedMaterial().Get();
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!material || !system || system->particles().empty()) return;
    // World axes stand in when the context has no camera; the squares then lie parallel to the xy
    // plane.
    Vector3 right = Vector3::right, up = Vector3::up;
    if (const Camera* camera = context.camera()) {
        right = camera->transform()->right();
        up = camera->transform()->up();
    }
    DrawList& list = context.list();
    const uint32_t base = context.BeginDynamic();
    // Must be read before any index is appended, since it marks where this draw starts.
    const uint32_t firstIndex = static_cast<uint32_t>(list.indices.size());
    Vector3 centre = Vector3::zero;
    uint32_t v = base;
    for (const ParticleSystem::Particle& particle : system->particles()) {
        // Half extents: a size of 0.05 puts the corners 0.025 to each side of the centre.
        const Vector3 x = right * (particle.size * 0.5f), y = up * (particle.size * 0.5f);
        const Color32 color(particle.color);
        const Vector3 corners[] = {particle.position - x - y, particle.position + x - y, particle.position + x + y,
                                   particle.position - x + y};
        const float uv[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i)
            list.vertices.push_back({corners[i].x, corners[i].y, corners[i].z, 0, 0, 0, uv[i][0], uv[i][1], color});
        // Two triangles share the diagonal: v = 8 gives 8, 9, 10 and 8, 10, 11, and the next
        // particle starts at 12.
        list.indices.insert(list.indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
        v += 4;
        centre += particle.position;
    }
    // The list isn't empty here, so the division is valid. One mean position gives one depth for
    // the whole system; the particles themselves stay in list order, unsorted.
    centre /= static_cast<float>(system->particles().size());
    context.AddDynamic(firstIndex, material, Matrix4x4::identity, HasPropertyBlock() ? &propertyBlock()->properties() : nullptr,
                       context.DepthOf(centre), sortingLayerValue(), sortingOrder());
}

} // namespace engine
