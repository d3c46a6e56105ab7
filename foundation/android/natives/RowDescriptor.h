#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "foundation/android/natives/DataTablePropertyAttribute.h"

namespace dirudu {

// The property types the row converters know; anything else is registered as Unsupported so
// that a converter can refuse it by name.
enum class RowPropertyType { Int32, Int64, String, Double, Float, Bool, Unsupported };

using RowFieldValue = std::variant<int32_t, int64_t, std::string, double, float, bool>;

// One public property of a row class: its name, type and optional column mark, with
// accessors on a row object of the owning class.
struct RowProperty {
    std::string Name;
    RowPropertyType Type = RowPropertyType::Unsupported;
    std::string TypeName;
    std::optional<DataTablePropertyAttribute> Attribute;
    std::function<RowFieldValue(const void* row)> Get;
    std::function<void(void* row, RowFieldValue value)> Set;
};

// What reflection would tell about a row class: its short name and its properties in
// declaration order. Row classes register themselves with a static DescribeRow(RowBuilder<T>&).
class RowDescriptor {
public:
    RowDescriptor(std::string className, std::vector<RowProperty> properties);

    const std::string& ClassName() const { return m_ClassName; }
    const std::vector<RowProperty>& Properties() const { return m_Properties; }
    // The property of that name, or nullptr.
    const RowProperty* FindProperty(const std::string& name) const;

private:
    std::string m_ClassName;
    std::vector<RowProperty> m_Properties;
};

// Readable name of a C++ type for error messages.
std::string RowTypeName(const std::type_info& type);

template <class T>
class RowBuilder {
public:
    explicit RowBuilder(std::string className) : m_ClassName(std::move(className)) {}

    template <class M>
    RowBuilder& Property(std::string name, M T::*member)
    {
        return Add(std::move(name), member, std::nullopt);
    }

    template <class M>
    RowBuilder& Property(std::string name, M T::*member, DataTablePropertyAttribute attribute)
    {
        return Add(std::move(name), member, std::move(attribute));
    }

    RowDescriptor Build() { return RowDescriptor(std::move(m_ClassName), std::move(m_Properties)); }

private:
    template <class M>
    RowBuilder& Add(std::string name, M T::*member, std::optional<DataTablePropertyAttribute> attribute)
    {
        RowProperty property;
        property.Name = std::move(name);
        property.Attribute = std::move(attribute);
        property.Type = TypeOf<M>();
        if constexpr (std::is_same_v<M, int32_t>) property.TypeName = "int32_t";
        else if constexpr (std::is_same_v<M, int64_t>) property.TypeName = "int64_t";
        else if constexpr (std::is_same_v<M, std::string>) property.TypeName = "std::string";
        else property.TypeName = RowTypeName(typeid(M));
        if constexpr (TypeOf<M>() != RowPropertyType::Unsupported) {
            property.Get = [member](const void* row) {
                return RowFieldValue(static_cast<const T*>(row)->*member);
            };
            property.Set = [member](void* row, RowFieldValue value) {
                static_cast<T*>(row)->*member = std::get<M>(std::move(value));
            };
        }
        m_Properties.push_back(std::move(property));
        return *this;
    }

    template <class M>
    static constexpr RowPropertyType TypeOf()
    {
        if constexpr (std::is_same_v<M, int32_t>) return RowPropertyType::Int32;
        else if constexpr (std::is_same_v<M, int64_t>) return RowPropertyType::Int64;
        else if constexpr (std::is_same_v<M, std::string>) return RowPropertyType::String;
        else if constexpr (std::is_same_v<M, double>) return RowPropertyType::Double;
        else if constexpr (std::is_same_v<M, float>) return RowPropertyType::Float;
        else if constexpr (std::is_same_v<M, bool>) return RowPropertyType::Bool;
        else return RowPropertyType::Unsupported;
    }

    std::string m_ClassName;
    std::vector<RowProperty> m_Properties;
};

// The descriptor of row class T, built once from T::DescribeRow.
template <class T>
const RowDescriptor& RowDescriptorOf()
{
    static const RowDescriptor descriptor = [] {
        RowBuilder<T> builder(T::RowClassName);
        T::DescribeRow(builder);
        return builder.Build();
    }();
    return descriptor;
}

} // namespace dirudu
