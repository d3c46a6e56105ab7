/*
 * Implements the name-based half of the property block. A name is first turned into an id by
 * Shader::PropertyToID, then the value goes to the id overload where the class has one, or
 * straight to the ShaderProperties member. Both routes end in the same storage, so a value set by
 * id can be read back by name.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& color)
{
    SetColor(Shader::PropertyToID(name), color);
}
void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value)
{
    SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetMatrix(std::string_view name, const Matrix4x4& value)
{
    m_Properties.SetMatrix(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, const Ref<Texture>& texture)
{
    SetTexture(Shader::PropertyToID(name), texture);
}
void MaterialPropertyBlock::SetVectorArray(std::string_view name, std::vector<Vector4> values)
{
    SetVectorArray(Shader::PropertyToID(name), std::move(values));
}
void MaterialPropertyBlock::SetFloatArray(std::string_view name, const std::vector<float>& values)
{
    m_Properties.SetFloatArray(Shader::PropertyToID(name), values);
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const
{
    return m_Properties.GetFloat(Shader::PropertyToID(name));
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const
{
    // Colours have no entry type of their own: SetColor stores r, g, b, a as x, y, z, w. A vector
    // (1, 0.5, 0, 1) set under the same name therefore reads here as r 1, g 0.5, b 0, a 1.
    Vector4 v = m_Properties.GetVector(Shader::PropertyToID(name));
    return {v.x, v.y, v.z, v.w};
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const
{
    return m_Properties.GetVector(Shader::PropertyToID(name));
}
Ref<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const
{
    return m_Properties.GetTexture(Shader::PropertyToID(name));
}
std::vector<Vector4> MaterialPropertyBlock::GetVectorArray(std::string_view name) const
{
    // Find returns null when the block has no entry for the id, and the caller then gets an empty
    // array. Otherwise the array is copied, so changing the result leaves the block as it was.
    const ShaderProperties::Value* v = m_Properties.Find(Shader::PropertyToID(name));
    return v ? v->array : std::vector<Vector4>();
}

} // namespace engine
