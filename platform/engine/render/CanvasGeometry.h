#pragma once

namespace engine {

class Camera;

// Screen pixels one metre covers at a depth along a camera's view (across its pixel height); 0
// behind the camera or without one.
float ScreenPixelsPerMetre(const Camera* camera, float depth);

// A pixels-per-unit value rounded up to the next step of a factor √2 (from 1), so that a text
// growing on screen is rasterised again only a few times.
float PixelsPerUnitStep(float pixelsPerUnit);

}  // namespace engine
