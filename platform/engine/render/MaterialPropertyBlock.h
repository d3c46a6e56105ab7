/*
 * A thin layer over one ShaderProperties set, which does the storing and the lookups. The id
 * overloads are inline and write to the set directly, while the name overloads need Shader and
 * live in the source file. Values stay until they are overwritten or Clear is called, so a block
 * reused for another object carries over whatever was not set again.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/ShaderProperties.h"

#include <string_view>
#include <vector>

namespace engine {

class Texture;

// Per-renderer values drawn over the material's without changing the material (and without
// breaking the sharing of one material by many renderers).
class MaterialPropertyBlock {
public:
    bool isEmpty() const { return m_Properties.empty(); }
    void Clear() { m_Properties.Clear(); }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value) { m_Properties.SetFloat(id, value); }
    // Stored as a float, like an integer on a material, so whole numbers above 16777216 can lose
    // their last digits.
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, const Color& color);
    // Stored as a vector, so SetColor and SetVector with the same id overwrite each other.
    void SetColor(int id, const Color& color) { m_Properties.SetVector(id, {color.r, color.g, color.b, color.a}); }
    void SetVector(std::string_view name, const Vector4& value);
    void SetVector(int id, const Vector4& value) { m_Properties.SetVector(id, value); }
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    void SetTexture(std::string_view name, const Ref<Texture>& texture);
    void SetTexture(int id, const Ref<Texture>& texture) { m_Properties.SetTexture(id, texture); }
    void SetVectorArray(std::string_view name, std::vector<Vector4> values);
    // The array is taken by value and moved on; a caller that passes a temporary or moves its own
    // array avoids a copy.
    void SetVectorArray(int id, std::vector<Vector4> values) { m_Properties.SetVectorArray(id, std::move(values)); }
    void SetFloatArray(std::string_view name, const std::vector<float>& values);

    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;
    std::vector<Vector4> GetVectorArray(std::string_view name) const;

    // A reference into the block, not a snapshot: later setter calls show through it, and it must
    // not outlive the block.
    const ShaderProperties& properties() const { return m_Properties; }

private:
    ShaderProperties m_Properties;
};

} // namespace engine
