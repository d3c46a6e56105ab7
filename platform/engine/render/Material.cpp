/*
 * Holds a shader together with the property values that override its defaults. The accessors by
 * name turn the name into an id and go on to the id versions or straight to the property set.
 * Float, colour and vector reads share ResolveVector, which falls back to the shader, while
 * matrices, textures and arrays come from the material's own values alone. A texture's scale and
 * offset share one vector stored under the texture's name plus "_ST".
 */
#include "engine/render/Material.h"

#include "engine/app/Debug.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <string>

namespace engine {

const int Material::s_ColorId = Shader::PropertyToID("_Color");
const int Material::s_MainTexId = Shader::PropertyToID("_MainTex");

namespace {
// Callers that touch a property often can keep the id and skip this lookup.
int Id(std::string_view name) { return Shader::PropertyToID(name); }
// "_MainTex" leads to the id of "_MainTex_ST". The name is built anew on each call.
int StId(std::string_view name) { return Shader::PropertyToID(std::string(name) + "_ST"); }
Vector4 ToVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
} // namespace

// A null shader is logged but still gives a usable object, named "Material", whose queue is
// Geometry and whose unset vectors are default ones.
Material::Material(const Ref<Shader>& shader) : m_Shader(shader)
{
    if (!shader) Debug::LogError("Material: creating a material with a null shader");
    SetName(shader ? shader->name() : std::string("Material"));
}

// Takes over shader, property values, queue, instancing flag and name. A null source is logged and
// leaves a material without shader or name.
Material::Material(const Ref<Material>& source)
{
    if (!source) {
        Debug::LogError("Material: copying a null material");
        return;
    }
    m_Shader = source->m_Shader;
    m_Properties = source->m_Properties;
    m_RenderQueue = source->m_RenderQueue;
    m_EnableInstancing = source->m_EnableInstancing;
    SetName(source->name());
}

// Property values and an explicit queue survive the change. As values are kept by id, they apply
// to the new shader wherever it uses the same names.
void Material::SetShader(const Ref<Shader>& shader)
{
    m_Shader = shader;
}

int Material::renderQueue() const
{
    // Zero or more is the material's own choice, so 0 counts as an override and does not mean
    // unset.
    if (m_RenderQueue >= 0) return m_RenderQueue;
    return m_Shader ? m_Shader->renderQueue() : RenderQueue::Geometry;
}

void Material::SetRenderQueue(int queue)
{
    // Above the shaders' 0..5000 a material may still sort: an overlay drawn over another at 5000
    // takes 5001. Only -1 (the shader's own queue) lies below 0.
    if (queue < -1) {
        // A refused value leaves the former queue in place.
        Debug::LogError("Material: render queue " + std::to_string(queue) + " is below -1");
        return;
    }
    m_RenderQueue = queue;
}

bool Material::HasProperty(std::string_view name) const { return HasProperty(Id(name)); }

bool Material::HasProperty(int id) const
{
    // True also for a value set on the material that the shader does not declare, and for a
    // declared one that was never set.
    return m_Properties.Has(id) || (m_Shader && m_Shader->HasProperty(id));
}

// Looks first at the material's value, then at the shader's default, and ends with a default
// Vector4 when there is no shader.
Vector4 Material::ResolveVector(int id) const
{
    if (const ShaderProperties::Value* v = m_Properties.Find(id)) return v->vector;
    return m_Shader ? m_Shader->DefaultVector(id) : Vector4();
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Id(name), value); }
void Material::SetFloat(int id, float value) { m_Properties.SetFloat(id, value); }
float Material::GetFloat(std::string_view name) const { return GetFloat(Id(name)); }
// Floats share the vector lookup and are read from its x component.
float Material::GetFloat(int id) const { return ResolveVector(id).x; }
void Material::SetColor(std::string_view name, const Color& color) { SetColor(Id(name), color); }
void Material::SetColor(int id, const Color& color) { m_Properties.SetVector(id, ToVector(color)); }
Color Material::GetColor(std::string_view name) const { return GetColor(Id(name)); }
// Colours are kept as plain vectors, so GetVector on the same id returns r, g, b, a as x, y, z, w.
Color Material::GetColor(int id) const { return ToColor(ResolveVector(id)); }
void Material::SetVector(std::string_view name, const Vector4& value) { SetVector(Id(name), value); }
void Material::SetVector(int id, const Vector4& value) { m_Properties.SetVector(id, value); }
Vector4 Material::GetVector(std::string_view name) const { return GetVector(Id(name)); }
Vector4 Material::GetVector(int id) const { return ResolveVector(id); }
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) { SetMatrix(Id(name), value); }
void Material::SetMatrix(int id, const Matrix4x4& value) { m_Properties.SetMatrix(id, value); }
// No shader default is consulted here, nor in GetTexture; an unset value is answered by the
// property set itself.
Matrix4x4 Material::GetMatrix(std::string_view name) const { return m_Properties.GetMatrix(Id(name)); }
void Material::SetTexture(std::string_view name, const Ref<Texture>& texture) { SetTexture(Id(name), texture); }
void Material::SetTexture(int id, const Ref<Texture>& texture) { m_Properties.SetTexture(id, texture); }
Ref<Texture> Material::GetTexture(std::string_view name) const { return GetTexture(Id(name)); }
Ref<Texture> Material::GetTexture(int id) const { return m_Properties.GetTexture(id); }

void Material::SetTextureScale(std::string_view name, const Vector2& scale)
{
    // Scale and offset share one vector, so the old one is read first to keep the other half. With
    // (1, 1, 0.5, 0) stored, a scale of (2, 2) gives (2, 2, 0.5, 0).
    Vector4 st = GetTextureOffsetScale(name);
    m_Properties.SetVector(StId(name), Vector4(scale.x, scale.y, st.z, st.w));
}

Vector2 Material::GetTextureScale(std::string_view name) const
{
    Vector4 st = GetTextureOffsetScale(name);
    return {st.x, st.y};
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset)
{
    // The mirror case: x and y, the scale, are carried over and only z and w change.
    Vector4 st = GetTextureOffsetScale(name);
    m_Properties.SetVector(StId(name), Vector4(st.x, st.y, offset.x, offset.y));
}

Vector2 Material::GetTextureOffset(std::string_view name) const
{
    Vector4 st = GetTextureOffsetScale(name);
    return {st.z, st.w};
}

Vector4 Material::GetTextureOffsetScale(std::string_view name) const
{
    const ShaderProperties::Value* v = m_Properties.Find(StId(name));
    // An unset entry means scale 1 and offset 0. GetVector on the "_ST" name would instead ask the
    // shader for its default, so the two can differ until a value is set.
    return v ? v->vector : Vector4(1, 1, 0, 0);
}

void Material::SetVectorArray(std::string_view name, std::vector<Vector4> values)
{
    SetVectorArray(Id(name), std::move(values));
}
void Material::SetVectorArray(int id, std::vector<Vector4> values) { m_Properties.SetVectorArray(id, std::move(values)); }
void Material::SetFloatArray(std::string_view name, const std::vector<float>& values)
{
    m_Properties.SetFloatArray(Id(name), values);
}

std::vector<Vector4> Material::GetVectorArray(std::string_view name) const
{
    // Returns a copy, so changing it does not affect the material; an unset name gives an empty
    // array.
    const ShaderProperties::Value* v = m_Properties.Find(Id(name));
    return v ? v->array : std::vector<Vector4>();
}

void Material::CopyPropertiesFromMaterial(const Ref<Material>& other)
{
    if (!other) return;
    // Replaces the whole set: values that only this material had are lost, not merged. Shader,
    // queue, instancing flag and name stay as they are.
    m_Properties = other->m_Properties;
}

} // namespace engine
