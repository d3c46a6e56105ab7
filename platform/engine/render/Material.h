/*
 * Keeps a shader reference together with a set of property values, a queue override and an
 * instancing flag. Values can be addressed by property name or by integer id, and the main colour
 * and texture accessors are shorthands over the same getters and setters. Integers travel through
 * the float calls, so they have no storage type of their own. Code that draws can read the
 * material's own values through properties() or ask ResolveVector for one with the shader's
 * default filled in.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/ShaderProperties.h"

#include <string_view>
#include <vector>

namespace engine {

// Forward declarations are enough here because the header handles these types only through Ref.
// Code that calls into a shader or texture has to include its header.
class Shader;
class Texture;

// A shader with property values. Values the material does not hold read as the shader's
// declared defaults. A material made from another copies its shader, values, queue and flags.
class Material : public Object {
public:
    // Both constructors are explicit, so a Ref to a shader or to another material does not turn
    // into a new material by implicit conversion.
    explicit Material(const Ref<Shader>& shader);
    explicit Material(const Ref<Material>& source);

    Ref<Shader> shader() const { return m_Shader; }
    void SetShader(const Ref<Shader>& shader);

    // -1 (the default) follows the shader's queue.
    int renderQueue() const;
    // The stored number as it stands, including -1. Use it to tell whether the queue was
    // overridden, since renderQueue() resolves that case.
    int rawRenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue);
    bool enableInstancing() const { return m_EnableInstancing; }
    void SetEnableInstancing(bool enable) { m_EnableInstancing = enable; }
    // Constant whatever the shader is, so a loop over the passes runs once.
    int passCount() const { return 1; }

    // "_Color", "_MainTex" and its scale and offset.
    Color color() const { return GetColor(s_ColorId); }
    void SetColor(const Color& color) { SetColor(s_ColorId, color); }
    Ref<Texture> mainTexture() const { return GetTexture(s_MainTexId); }
    void SetMainTexture(const Ref<Texture>& texture) { SetTexture(s_MainTexId, texture); }
    // The scale and offset calls take names only, so these shorthands pass the string where
    // color() and mainTexture() use a stored id.
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }

    bool HasProperty(std::string_view name) const;
    bool HasProperty(int id) const;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    // A float holds whole numbers exactly up to 16777216. Beyond that, neighbours merge: 16777217
    // is stored as 16777216.
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    // The cast drops the fraction towards zero, so a stored 2.9 reads as 2 and -2.9 as -2.
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(std::string_view name, const Color& color);
    void SetColor(int id, const Color& color);
    Color GetColor(std::string_view name) const;
    Color GetColor(int id) const;
    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(int id, const Vector4& value);
    Vector4 GetVector(std::string_view name) const;
    Vector4 GetVector(int id) const;
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    void SetMatrix(int id, const Matrix4x4& value);
    Matrix4x4 GetMatrix(std::string_view name) const;
    void SetTexture(std::string_view name, const Ref<Texture>& texture);
    void SetTexture(int id, const Ref<Texture>& texture);
    Ref<Texture> GetTexture(std::string_view name) const;
    Ref<Texture> GetTexture(int id) const;
    void SetTextureScale(std::string_view name, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetVectorArray(std::string_view name, std::vector<Vector4> values);
    void SetVectorArray(int id, std::vector<Vector4> values);
    void SetFloatArray(std::string_view name, const std::vector<float>& values);
    std::vector<Vector4> GetVectorArray(std::string_view name) const;

    void CopyPropertiesFromMaterial(const Ref<Material>& other);

    const ShaderProperties& properties() const { return m_Properties; }
    // The value the renderer uses: the material's, else the shader's default.
    Vector4 ResolveVector(int id) const;

private:
    Vector4 GetTextureOffsetScale(std::string_view name) const;

    static const int s_ColorId;
    static const int s_MainTexId;

    Ref<Shader> m_Shader;
    ShaderProperties m_Properties;
    int m_RenderQueue = -1;
    bool m_EnableInstancing = false;
};

} // namespace engine
