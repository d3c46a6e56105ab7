#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace dirudu {

// Named parameter values of one analytics event, each with its type: text, 32-bit and 64-bit
// integers, single and double precision numbers, booleans. Entries keep their order.
class Bundle {
public:
    enum class Type { String, Int, Long, Float, Double, Bool };
    using Value = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool>;
    struct ParameterData {
        Type type;
        Value obj;
    };
    using Entries = std::vector<std::pair<std::string, ParameterData>>;

    Bundle() = default;
    Bundle(const std::string& parameterName, std::string value) { Put(parameterName, Type::String, std::move(value)); }
    Bundle(const std::string& parameterName, const char* value) : Bundle(parameterName, std::string(value ? value : "")) {}
    Bundle(const std::string& parameterName, float value) { Put(parameterName, Type::Float, value); }
    Bundle(const std::string& parameterName, double value) { Put(parameterName, Type::Double, value); }
    Bundle(const std::string& parameterName, std::int32_t value) { Put(parameterName, Type::Int, value); }

    // Sets the key; an existing key is replaced (and the replacement logged). Chains.
    template <class T>
    Bundle& SetValue(const std::string& key, T value) {
        if (Find(key) != nullptr) LogReplaced(key);
        if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
            Put(key, Type::String, std::string(value ? value : ""));
        else
            Put(key, TypeOf<T>(), Value(std::in_place_type<T>, std::move(value)));
        return *this;
    }

    // The value when the key holds a T; otherwise the type's empty value, logged.
    template <class T>
    T GetValue(const std::string& key) const {
        const ParameterData* data = Find(key);
        if (data != nullptr && data->type == TypeOf<T>()) return std::get<T>(data->obj);
        LogMissing(key);
        return T{};
    }

    template <class T>
    bool Contains(const std::string& key) const {
        const ParameterData* data = Find(key);
        return data != nullptr && data->type == TypeOf<T>();
    }

    // All entries, or nullptr for an empty bundle.
    const Entries* GetRawData() const { return m_RawDataDict.empty() ? nullptr : &m_RawDataDict; }
    // The entry of a key that must exist (std::out_of_range otherwise).
    const ParameterData& GetRawData(const std::string& key) const;
    int Length() const { return static_cast<int>(m_RawDataDict.size()); }

    // "[" + "key:value " per entry + "]".
    std::string ToString() const;
    static std::string ValueText(const ParameterData& data);

private:
    template <class T>
    static constexpr Type TypeOf() {
        if constexpr (std::is_same_v<T, std::string>) return Type::String;
        else if constexpr (std::is_same_v<T, std::int32_t>) return Type::Int;
        else if constexpr (std::is_same_v<T, std::int64_t>) return Type::Long;
        else if constexpr (std::is_same_v<T, float>) return Type::Float;
        else if constexpr (std::is_same_v<T, double>) return Type::Double;
        else if constexpr (std::is_same_v<T, bool>) return Type::Bool;
        else static_assert(sizeof(T) == 0, "a bundle holds text, int, long, float, double or bool");
    }

    void Put(const std::string& key, Type type, Value value);
    const ParameterData* Find(const std::string& key) const;
    static void LogReplaced(const std::string& key);
    static void LogMissing(const std::string& key);

    Entries m_RawDataDict;
};

}  // namespace dirudu
