#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the particles of the ParticleSystem on its object as squares facing the camera, each of
// its size and colour (the vertex colour), with the renderer's material.
class ParticleSystemRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void CollectDraws(RenderContext& context) override;
};

} // namespace engine
