#pragma once

namespace engine {

enum class ColorSpace { Gamma = 0, Linear = 1 };

// Project-wide rendering settings.
class QualitySettings {
public:
    // Multisample count for render textures that ask for the project's setting: 0 (off), 2, 4, 8.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);
    // The project renders in gamma space.
    static ColorSpace activeColorSpace() { return ColorSpace::Gamma; }
};

} // namespace engine
