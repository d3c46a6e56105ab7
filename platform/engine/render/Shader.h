#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Render state values with the engine's numbering (materials set them as floats).
enum class CompareFunction { Disabled = 0, Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5,
                             NotEqual = 6, GreaterEqual = 7, Always = 8 };
enum class CullMode { Off = 0, Front = 1, Back = 2 };
enum class StencilOp { Keep = 0, Zero = 1, Replace = 2, IncrementSaturate = 3, DecrementSaturate = 4, Invert = 5,
                       IncrementWrap = 6, DecrementWrap = 7 };
enum class ShaderBlend { Opaque, Alpha, Premultiplied, Additive };

namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int GeometryLast = 2500;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
} // namespace RenderQueue

// A shader program as GLSL ES 3.00 sources with its default state. Vertex inputs are fixed:
// location 0 position, 1 normal, 2 uv, 3 colour; the engine sets u_MVP, u_Model, u_ViewProj and,
// for lit shaders, u_LightDir, u_LightColor and u_Ambient. Other uniforms are material properties
// by name (samplers take textures, "<tex>_ST" their scale and offset).
struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
    int renderQueue = RenderQueue::Geometry;
    ShaderBlend blend = ShaderBlend::Opaque;
    bool zWrite = true;
    CompareFunction zTest = CompareFunction::LessEqual;
    CullMode cull = CullMode::Back;
    // The stencil test: a draw passes where the stencil buffer compares with the reference
    // "_StencilRef" (0..255) and then applies stencilPass. Disabled draws without the test.
    // Materials override both with "_StencilComp" and "_StencilOp".
    CompareFunction stencilComp = CompareFunction::Disabled;
    StencilOp stencilPass = StencilOp::Keep;
    // Properties the shader declares, with their defaults: floats and colours as vectors...
    std::vector<std::pair<std::string, Vector4>> vectors;
    // ...and texture slots (default white).
    std::vector<std::string> textures;
    // The sampler "_MainTex" reads an external (OES) texture.
    bool externalTexture = false;
};

// A shader by name. Shader::Find serves the built-in set ("Unlit/Color", "Unlit/Texture",
// "Unlit/Transparent", "Unlit/Transparent Colored", "UI/Default", "GUI/Text Shader",
// "Sprites/Default", "Standard", "Zelvo/Instanced-Colored", "Unlit/ExternalOES",
// "Hidden/BlitCopy", "Hidden/Blur", "Zelvo/FlexLaser", "Zelvo/Stencil-Window", "Zelvo/Stencil-Masked",
// "Shaders/Zelvo-Unlit-VideoTexture-Gamma", "Zelvo/Unlit-Screen": a texture whose colour
// "_Brightness" scales) and
// whatever Register added. Compiling happens in the renderer.
class Shader : public Object {
public:
    explicit Shader(ShaderSource source);

    // nullptr (and nothing logged) when no shader has that name, as the engine does.
    static Ref<Shader> Find(std::string_view name);
    // Adds or replaces a named shader for later Find calls (also in later hosts).
    static void Register(ShaderSource source);
    // Resources::Load<Shader>(path) reads shader assets: JSON files ending in ".shader" with
    // "name", "vertex", "fragment" and optionally "queue", "blend" ("opaque", "alpha",
    // "premultiplied", "additive"), "zWrite", "zTest" (0..8), "cull" (0..2), "stencilComp" (0..8),
    // "stencilPass" (0..7), "properties"
    // (name -> number or [r, g, b, a]) and "textures" (names). The shader is also registered
    // under its name.
    static std::vector<std::string> ResourceExtensions() { return {".shader"}; }
    static Ref<Object> LoadResource(const std::string& path, std::vector<uint8_t> bytes);

    // Stable id of a property name, process-wide and thread-safe.
    static int PropertyToID(std::string_view name);
    static const std::string& IDToName(int id);

    const std::string& name() const override { return m_Source.name; }
    const ShaderSource& source() const { return m_Source; }
    int renderQueue() const { return m_Source.renderQueue; }
    // False once the renderer failed to compile it.
    bool isSupported() const { return m_Supported; }
    void SetSupported(bool supported) { m_Supported = supported; }
    bool HasProperty(int id) const;
    // The declared default of a float or colour property, or (0, 0, 0, 0).
    Vector4 DefaultVector(int id) const;
    // Whether every vertex lands where the mesh puts it (u_MVP times the position as it stands),
    // so the mesh's bounds hold what it draws; false for shaders that place vertices on their own.
    bool placesMeshVertices() const { return m_PlacesMeshVertices; }

private:
    ShaderSource m_Source;
    bool m_PlacesMeshVertices = false;
    std::vector<std::pair<int, Vector4>> m_VectorIds;
    std::vector<int> m_TextureIds;
    bool m_Supported = true;
};

namespace detail {
std::vector<ShaderSource> BuiltinShaderSources();
}

} // namespace engine
