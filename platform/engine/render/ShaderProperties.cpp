/*
 * Property values live in a flat list of id and value pairs, so a lookup takes time proportional
 * to the number of properties set. The setters go through Slot, which finds or appends the entry,
 * stamps its kind and raises the version. The getters go through Find and return a fallback, the
 * identity matrix or an empty Ref when the id is absent.
 */
#include "engine/render/ShaderProperties.h"

#include "engine/render/Texture.h"

namespace engine {

const ShaderProperties::Value* ShaderProperties::Find(int id) const
{
    for (const auto& [key, value] : m_Values)
        if (key == id) return &value;
    return nullptr;
}

ShaderProperties::Value& ShaderProperties::Slot(int id, Kind kind)
{
    // This counts calls, not differences: setting an equal value again still raises the version.
    ++m_Version;
    for (auto& [key, value] : m_Values) {
        if (key == id) {
            value.kind = kind;
            return value;
        }
    }
    m_Values.emplace_back(id, Value{});
    m_Values.back().second.kind = kind;
    return m_Values.back().second;
}

void ShaderProperties::SetFloat(int id, float value) { Slot(id, Kind::Float).vector = Vector4(value, 0, 0, 0); }

void ShaderProperties::SetVector(int id, const Vector4& value) { Slot(id, Kind::Vector).vector = value; }

void ShaderProperties::SetMatrix(int id, const Matrix4x4& value) { Slot(id, Kind::Matrix).matrix = value; }

void ShaderProperties::SetTexture(int id, const Ref<Texture>& value) { Slot(id, Kind::Texture).texture = value; }

void ShaderProperties::SetVectorArray(int id, std::vector<Vector4> values)
{
    Slot(id, Kind::VectorArray).array = std::move(values);
}

void ShaderProperties::SetFloatArray(int id, const std::vector<float>& values)
{
    std::vector<Vector4> packed;
    packed.reserve(values.size());
    // Each float takes the x of its own vector, so {1, 2} is stored as (1, 0, 0, 0) and (2, 0, 0,
    // 0).
    for (float v : values) packed.emplace_back(v, 0, 0, 0);
    Slot(id, Kind::FloatArray).array = std::move(packed);
}

float ShaderProperties::GetFloat(int id, float fallback) const
{
    const Value* v = Find(id);
    // The kind is not checked here, so a property set as a vector reads back as its x.
    return v ? v->vector.x : fallback;
}

Vector4 ShaderProperties::GetVector(int id, const Vector4& fallback) const
{
    const Value* v = Find(id);
    return v ? v->vector : fallback;
}

Matrix4x4 ShaderProperties::GetMatrix(int id) const
{
    const Value* v = Find(id);
    return v && v->kind == Kind::Matrix ? v->matrix : Matrix4x4::identity;
}

Ref<Texture> ShaderProperties::GetTexture(int id) const
{
    const Value* v = Find(id);
    return v && v->kind == Kind::Texture ? v->texture : Ref<Texture>();
}

} // namespace engine
