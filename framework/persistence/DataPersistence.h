#pragma once

#include "framework/persistence/IPersistence.h"
#include "intake/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace dirudu {

// The home's small persistent state: one JSON object kept in memory and stored whole after
// every change. Plain values (bool, 32-bit and 64-bit integers, double, string) are stored as
// JSON values; records and lists are stored as a JSON string holding their JSON text.
// Reads are strictly typed: a member set in this run reads only as the kind it was set with (an
// int is not a 64-bit integer, nor the other way round). The file cannot tell the two integer
// kinds apart, so a loaded integer reads as int when it fits 32 bits and as a 64-bit integer
// always. Text that is not valid UTF-8 is stored with each bad sequence replaced by U+FFFD, so
// the file can always be written. Main thread only.
class DataPersistence {
public:
    // The document keeps its members in the order they were first stored; records are mapped
    // with nlohmann::json (their to_json/from_json).
    using Json = nlohmann::ordered_json;

    static void Init();

    // Refused values (float, short, char and other primitives), keys that are not valid UTF-8 and
    // failing serializations are logged as "key :{0} value :{1} exception: {2}" and thrown; the
    // store is unchanged then.
    template <class T>
    static void Set(const std::string& k, const T& v);
    static void Set(const std::string& k, const char* v);

    // The stored value, or defaultvalue when the key is absent, null, or of another kind.
    // A record that does not map throws.
    template <class T>
    static T Get(const std::string& k, T defaultvalue);

    static bool Haskey(const std::string& key);
    static void Delete(const std::string& key);

    template <class T>
    static constexpr bool IsStructorClass() {
        using U = std::remove_cvref_t<T>;
        return !std::is_arithmetic_v<U> && !std::is_same_v<U, std::string> && !std::is_same_v<U, std::string_view> &&
               !std::is_pointer_v<U> && !std::is_null_pointer_v<U>;
    }

    // Replaces the storage; the store loads from it at its next use.
    static void SetPersistence(std::unique_ptr<IPersistence> persistence);

private:
    enum class Kind { Bool, Int, Long, Double, String, Other };

    template <class T>
    static constexpr Kind PlainKind() {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>) return Kind::Bool;
        else if constexpr (std::is_same_v<U, std::int32_t>) return Kind::Int;
        else if constexpr (std::is_integral_v<U> && std::is_signed_v<U> && sizeof(U) == 8) return Kind::Long;
        else if constexpr (std::is_same_v<U, double>) return Kind::Double;
        else if constexpr (std::is_same_v<U, std::string>) return Kind::String;
        else return Kind::Other;
    }

    static void Put(const std::string& k, Json node, Kind kind);
    // Logs the refusal and throws std::invalid_argument.
    [[noreturn]] static void Refuse(const std::string& k, const std::string& valueText, const std::string& failure);
    static const Json* Member(const std::string& k);
    // Whether the member under k reads as the wanted plain kind.
    static bool Reads(const std::string& k, const Json& node, Kind wanted);
    static Kind KindOf(const Json& node);
    static std::string StructuredText(const Json& node);
    // The record's JSON text; bad UTF-8 in its strings is replaced.
    static std::string RecordText(const nlohmann::json& record);
    static std::string RecordText(const Json& record);
    static std::string NumberText(double value);
};

template <class T>
void DataPersistence::Set(const std::string& k, const T& v) {
    Init();
    if constexpr (IsStructorClass<T>()) {
        std::string text;
        try {
            // A record that maps to ordered JSON keeps its members in their declared order.
            if constexpr (std::is_constructible_v<Json, const T&>)
                text = RecordText(Json(v));
            else
                text = RecordText(nlohmann::json(v));
        } catch (const std::exception& failure) {
            Refuse(k, "(record)", failure.what());
        }
        Put(k, Json(std::move(text)), Kind::String);
    } else if constexpr (std::is_same_v<std::remove_cvref_t<T>, std::string_view>) {
        Put(k, Json(std::string(v)), Kind::String);
    } else if constexpr (PlainKind<T>() == Kind::Other) {
        if constexpr (std::is_arithmetic_v<T>)
            Refuse(k, NumberText(static_cast<double>(v)), "the type is not storable as a JSON value");
        else
            Refuse(k, "", "the value is missing");
    } else {
        Put(k, Json(v), PlainKind<T>());
    }
}

template <class T>
T DataPersistence::Get(const std::string& k, T defaultvalue) {
    Init();
    const Json* member = Member(k);
    if (member == nullptr) return defaultvalue;
    if constexpr (IsStructorClass<T>()) {
        return intake::ParseJson(StructuredText(*member)).template get<T>();
    } else {
        if (!Reads(k, *member, PlainKind<T>())) return defaultvalue;
        return member->template get<T>();
    }
}

}  // namespace dirudu
