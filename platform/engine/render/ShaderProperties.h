#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

#include <string_view>
#include <vector>

namespace engine {

class Texture;

// Named shader values of a material or a property block, by property id (Shader::PropertyToID).
// Colours are kept as vectors (the project renders in gamma space, so no conversion applies).
class ShaderProperties {
public:
    enum class Kind { Float, Vector, Matrix, Texture, VectorArray, FloatArray };
    struct Value {
        Kind kind = Kind::Float;
        Vector4 vector;
        Matrix4x4 matrix;
        Ref<Texture> texture;
        std::vector<Vector4> array;
    };

    const Value* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    bool empty() const { return m_Values.empty(); }
    void Clear() { m_Values.clear(); ++m_Version; }
    // Grows with every change, so draws can tell whether cached state is still good.
    unsigned version() const { return m_Version; }

    void SetFloat(int id, float value);
    void SetVector(int id, const Vector4& value);
    void SetMatrix(int id, const Matrix4x4& value);
    void SetTexture(int id, const Ref<Texture>& value);
    void SetVectorArray(int id, std::vector<Vector4> values);
    void SetFloatArray(int id, const std::vector<float>& values);

    float GetFloat(int id, float fallback = 0.0f) const;
    Vector4 GetVector(int id, const Vector4& fallback = {}) const;
    Matrix4x4 GetMatrix(int id) const;
    Ref<Texture> GetTexture(int id) const;

    const std::vector<std::pair<int, Value>>& values() const { return m_Values; }

private:
    Value& Slot(int id, Kind kind);

    std::vector<std::pair<int, Value>> m_Values;
    unsigned m_Version = 0;
};

} // namespace engine
