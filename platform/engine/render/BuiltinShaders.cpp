#include "engine/render/Shader.h"

namespace engine::detail {

namespace {

constexpr const char* kVertexHeader = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform mat4 u_MVP;
uniform mat4 u_Model;
)";

constexpr const char* kFragmentHeader = R"(#version 300 es
precision mediump float;
out vec4 o_Color;
)";

// Position, uv with the main texture's scale and offset, and the vertex colour.
constexpr const char* kTexturedVertex = R"(
uniform vec4 _MainTex_ST;
out vec2 v_UV;
out vec4 v_Color;
out vec2 v_Local;
void main() {
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    v_Local = a_Normal.xy;
    gl_Position = u_MVP * vec4(a_Position, 1.0);
}
)";

// The textured vertex that also hands on its world position, for clipping to a box.
constexpr const char* kClippedTexturedVertex = R"(
uniform vec4 _MainTex_ST;
out vec2 v_UV;
out vec3 v_World;
void main() {
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_World = (u_Model * vec4(a_Position, 1.0)).xyz;
    gl_Position = u_MVP * vec4(a_Position, 1.0);
}
)";

// Shows only what lies inside the unit square of a box's local x-y plane; _ClipMatrix takes world
// positions into that box (see ClipBox).
constexpr const char* kClippedTextureFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform mat4 _ClipMatrix;
uniform float _UseClipBox;
in vec2 v_UV;
in vec3 v_World;
void main() {
    if (_UseClipBox > 0.5) {
        vec2 p = (_ClipMatrix * vec4(v_World, 1.0)).xy;
        if (abs(p.x) > 0.5 || abs(p.y) > 0.5) discard;
    }
    o_Color = texture(_MainTex, v_UV) * _Color;
}
)";

constexpr const char* kColorVertex = R"(
void main() { gl_Position = u_MVP * vec4(a_Position, 1.0); }
)";

constexpr const char* kColorFragment = R"(
uniform vec4 _Color;
void main() { o_Color = _Color; }
)";

constexpr const char* kTextureFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_UV;
in vec4 v_Color;
in vec2 v_Local;
void main() { o_Color = texture(_MainTex, v_UV) * _Color; }
)";

// Vertex colour times texture times tint; the UI variant clips to a rectangle of the canvas plane
// (the canvas-local position travels in the normal).
constexpr const char* kVertexColorFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ClipRect;
uniform float _UseClipRect;
in vec2 v_UV;
in vec4 v_Color;
in vec2 v_Local;
void main() {
    if (_UseClipRect > 0.5 && (v_Local.x < _ClipRect.x || v_Local.y < _ClipRect.y ||
                               v_Local.x >= _ClipRect.z || v_Local.y >= _ClipRect.w)) discard;
    vec4 c = texture(_MainTex, v_UV) * v_Color * _Color;
    if (c.a <= 0.0) discard;
    o_Color = c;
}
)";

// A screen showing a video frame: texture times tint, its colour scaled by "_Brightness" (1: as it
// comes, 0: black) while the alpha stays.
constexpr const char* kBrightTextureFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Brightness;
in vec2 v_UV;
in vec4 v_Color;
in vec2 v_Local;
void main() {
    vec4 c = texture(_MainTex, v_UV) * _Color;
    o_Color = vec4(c.rgb * _Brightness, c.a);
}
)";

constexpr const char* kExternalFragment = R"(
uniform samplerExternalOES _MainTex;
uniform vec4 _Color;
in vec2 v_UV;
in vec4 v_Color;
in vec2 v_Local;
void main() { o_Color = texture(_MainTex, v_UV) * _Color; }
)";

constexpr const char* kExternalHeader = R"(#version 300 es
#extension GL_OES_EGL_image_external_essl3 : require
precision mediump float;
out vec4 o_Color;
)";

// A video frame of an external texture, its colour raised to the power "_Gamma" (1: as it comes).
constexpr const char* kVideoGammaFragment = R"(
uniform samplerExternalOES _MainTex;
uniform vec4 _Color;
uniform float _Gamma;
in vec2 v_UV;
in vec4 v_Color;
in vec2 v_Local;
void main() {
    vec4 c = texture(_MainTex, v_UV) * _Color;
    o_Color = vec4(pow(max(c.rgb, vec3(0.0)), vec3(_Gamma)), c.a);
}
)";

constexpr const char* kLitVertex = R"(
uniform vec4 _MainTex_ST;
out vec2 v_UV;
out vec3 v_Normal;
void main() {
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Normal = mat3(u_Model) * a_Normal;
    gl_Position = u_MVP * vec4(a_Position, 1.0);
}
)";

constexpr const char* kLitFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 u_LightDir;
uniform vec4 u_LightColor;
uniform vec4 u_Ambient;
in vec2 v_UV;
in vec3 v_Normal;
void main() {
    vec3 n = normalize(v_Normal);
    float diffuse = max(dot(n, -u_LightDir.xyz), 0.0);
    vec4 albedo = texture(_MainTex, v_UV) * _Color;
    o_Color = vec4(albedo.rgb * (u_Ambient.rgb + u_LightColor.rgb * diffuse), albedo.a);
}
)";

// The pointer's flexible laser: a ribbon through 101 world-space joints. Each vertex carries its
// joint index in uv.x and its side (-1 or 1) in uv.y; the ribbon spreads across the curve,
// perpendicular to the plane it bends in (_LineNormalAxis), narrows and fades towards its end.
constexpr const char* kFlexLaserVertex = R"(
uniform mat4 u_ViewProj;
uniform vec4 _LineJoint[101];
uniform vec4 _LineNormalAxis;
out float v_Along;
out float v_Side;
void main() {
    int i = clamp(int(a_UV.x + 0.5), 0, 100);
    vec3 p = _LineJoint[i].xyz;
    vec3 tangent = _LineJoint[min(i + 1, 100)].xyz - _LineJoint[max(i - 1, 0)].xyz;
    vec3 axis = _LineNormalAxis.xyz;
    vec3 across = cross(tangent, axis);
    across = dot(across, across) > 1e-12 ? normalize(across) : normalize(axis + vec3(0.0, 1e-6, 0.0));
    float along = float(i) / 100.0;
    float halfWidth = mix(0.0015, 0.0006, along);
    v_Along = along;
    v_Side = a_UV.y;
    gl_Position = u_ViewProj * vec4(p + across * a_UV.y * halfWidth, 1.0);
}
)";

constexpr const char* kFlexLaserFragment = R"(
uniform vec4 _Color;
uniform float _Alpha;
in float v_Along;
in float v_Side;
void main() {
    float edge = 1.0 - abs(v_Side);
    float a = _Color.a * _Alpha * (1.0 - 0.7 * v_Along) * smoothstep(0.0, 0.6, edge);
    if (a <= 0.0) discard;
    o_Color = vec4(_Color.rgb, a);
}
)";

const Vector4 kWhite(1, 1, 1, 1);
const Vector4 kST(1, 1, 0, 0);

// One program for three passes, chosen by the float the blit sets ("_BlitPass"): pass 0 takes four
// samples _DownSampleValue texels apart (the down-sampling copy), passes 1 and 2 a seven-tap
// Gaussian along y and along x, the taps _DownSampleValue texels apart.
constexpr const char* kBlurFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _DownSampleValue;
uniform float _BlitPass;
in vec2 v_UV;
in vec4 v_Color;
in vec2 v_Local;
const float kWeights[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    if (_BlitPass < 0.5) {
        vec2 d = texel * _DownSampleValue;
        o_Color = 0.25 * (texture(_MainTex, v_UV + d) + texture(_MainTex, v_UV - d) +
                          texture(_MainTex, v_UV + vec2(d.x, -d.y)) + texture(_MainTex, v_UV + vec2(-d.x, d.y)));
        return;
    }
    vec2 step = (_BlitPass < 1.5 ? vec2(0.0, texel.y) : vec2(texel.x, 0.0)) * _DownSampleValue;
    vec4 sum = texture(_MainTex, v_UV) * kWeights[0];
    for (int i = 1; i < 4; ++i)
        sum += (texture(_MainTex, v_UV + step * float(i)) + texture(_MainTex, v_UV - step * float(i))) * kWeights[i];
    o_Color = sum;
}
)";

ShaderSource Make(std::string name, const char* vertex, const char* fragment, int queue, ShaderBlend blend,
                  bool zWrite, CullMode cull, bool textured)
{
    ShaderSource s;
    s.name = std::move(name);
    s.vertex = kVertexHeader;
    s.vertex.append(vertex);
    s.fragment = kFragmentHeader;
    s.fragment.append(fragment);
    s.renderQueue = queue;
    s.blend = blend;
    s.zWrite = zWrite;
    s.cull = cull;
    s.vectors.emplace_back("_Color", kWhite);
    if (textured) {
        s.textures.emplace_back("_MainTex");
        s.vectors.emplace_back("_MainTex_ST", kST);
    }
    return s;
}

} // namespace

std::vector<ShaderSource> BuiltinShaderSources()
{
    std::vector<ShaderSource> all;
    all.push_back(Make("Unlit/Color", kColorVertex, kColorFragment, RenderQueue::Geometry, ShaderBlend::Opaque, true,
                       CullMode::Back, false));
    all.push_back(Make("Unlit/Texture", kTexturedVertex, kTextureFragment, RenderQueue::Geometry,
                       ShaderBlend::Opaque, true, CullMode::Back, true));
    ShaderSource clipped = Make("Unlit/Texture Clipped", kClippedTexturedVertex, kClippedTextureFragment,
                                RenderQueue::Geometry, ShaderBlend::Opaque, true, CullMode::Back, true);
    clipped.vectors.emplace_back("_UseClipBox", Vector4());
    all.push_back(clipped);
    all.push_back(Make("Unlit/Transparent", kTexturedVertex, kTextureFragment, RenderQueue::Transparent,
                       ShaderBlend::Alpha, false, CullMode::Back, true));
    all.push_back(Make("Unlit/Transparent Colored", kColorVertex, kColorFragment, RenderQueue::Transparent,
                       ShaderBlend::Alpha, false, CullMode::Back, false));

    ShaderSource ui = Make("UI/Default", kTexturedVertex, kVertexColorFragment, RenderQueue::Transparent,
                           ShaderBlend::Alpha, false, CullMode::Off, true);
    ui.vectors.emplace_back("_ClipRect", Vector4(-32767, -32767, 32767, 32767));
    ui.vectors.emplace_back("_UseClipRect", Vector4());
    all.push_back(ui);
    ShaderSource text = ui;
    text.name = "GUI/Text Shader";
    all.push_back(text);
    all.push_back(Make("Sprites/Default", kTexturedVertex, kVertexColorFragment, RenderQueue::Transparent,
                       ShaderBlend::Alpha, false, CullMode::Off, true));

    all.push_back(Make("Standard", kLitVertex, kLitFragment, RenderQueue::Geometry, ShaderBlend::Opaque, true,
                       CullMode::Back, true));

    // A window into a space behind it: drawn first, it marks its pixels with "_StencilRef" and
    // leaves the depth alone, so what the masked shader draws behind the window shows through it.
    ShaderSource window = Make("Zelvo/Stencil-Window", kColorVertex, kColorFragment, RenderQueue::Geometry - 10,
                               ShaderBlend::Opaque, false, CullMode::Back, false);
    window.stencilComp = CompareFunction::Always;
    window.stencilPass = StencilOp::Replace;
    window.vectors.emplace_back("_StencilRef", Vector4());
    all.push_back(window);
    // Lit and textured, drawn only where the stencil equals "_StencilRef".
    ShaderSource masked = Make("Zelvo/Stencil-Masked", kLitVertex, kLitFragment, RenderQueue::Geometry,
                               ShaderBlend::Opaque, true, CullMode::Back, true);
    masked.stencilComp = CompareFunction::Equal;
    masked.vectors.emplace_back("_StencilRef", Vector4());
    all.push_back(masked);

    ShaderSource instanced = Make("Zelvo/Instanced-Colored", kColorVertex, kColorFragment, RenderQueue::Overlay,
                                  ShaderBlend::Alpha, true, CullMode::Back, false);
    instanced.vectors.emplace_back("_ZWrite", Vector4(1, 0, 0, 0));
    instanced.vectors.emplace_back("_ZTest", Vector4(4, 0, 0, 0));
    all.push_back(instanced);

    ShaderSource external = Make("Unlit/ExternalOES", kTexturedVertex, kExternalFragment, RenderQueue::Geometry,
                                 ShaderBlend::Opaque, true, CullMode::Back, true);
    external.fragment = kExternalHeader;
    external.fragment.append(kExternalFragment);
    external.externalTexture = true;
    all.push_back(external);

    ShaderSource videoGamma = Make("Shaders/Zelvo-Unlit-VideoTexture-Gamma", kTexturedVertex, kVideoGammaFragment,
                                   RenderQueue::Geometry, ShaderBlend::Opaque, false, CullMode::Off, true);
    videoGamma.fragment = kExternalHeader;
    videoGamma.fragment.append(kVideoGammaFragment);
    videoGamma.externalTexture = true;
    videoGamma.zTest = CompareFunction::Always;
    videoGamma.vectors.emplace_back("_Gamma", Vector4(1, 0, 0, 0));
    all.push_back(videoGamma);

    ShaderSource screen = Make("Zelvo/Unlit-Screen", kTexturedVertex, kBrightTextureFragment, RenderQueue::Geometry,
                               ShaderBlend::Opaque, true, CullMode::Back, true);
    screen.vectors.emplace_back("_Brightness", Vector4(1, 0, 0, 0));
    all.push_back(screen);

    ShaderSource blit = Make("Hidden/BlitCopy", kTexturedVertex, kTextureFragment, RenderQueue::Overlay,
                             ShaderBlend::Opaque, false, CullMode::Off, true);
    blit.zTest = CompareFunction::Always;
    all.push_back(blit);

    ShaderSource blur = Make("Hidden/Blur", kTexturedVertex, kBlurFragment, RenderQueue::Overlay, ShaderBlend::Opaque,
                             false, CullMode::Off, true);
    blur.zTest = CompareFunction::Always;
    blur.vectors.emplace_back("_DownSampleValue", Vector4(1, 0, 0, 0));
    blur.vectors.emplace_back("_BlitPass", Vector4());
    all.push_back(blur);

    ShaderSource flexLaser = Make("Zelvo/FlexLaser", kFlexLaserVertex, kFlexLaserFragment, RenderQueue::Transparent,
                                  ShaderBlend::Alpha, false, CullMode::Off, false);
    flexLaser.vectors.emplace_back("_Alpha", Vector4(1, 0, 0, 0));
    flexLaser.vectors.emplace_back("_LineNormalAxis", Vector4(0, 1, 0, 0));
    all.push_back(flexLaser);
    return all;
}

} // namespace engine::detail
