#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

// A light for the lit shaders. The renderer lights with the brightest enabled directional light
// (shining along its forward); without one, a soft light from above the left shoulder.
class Light : public Behaviour {
public:
    Light();
    ~Light() override;

    LightType type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    const Color& color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }

    static const std::vector<Light*>& Registered();

private:
    LightType m_Type = LightType::Directional;
    Color m_Color{1, 1, 1, 1};
    float m_Intensity = 1.0f;
};

} // namespace engine
