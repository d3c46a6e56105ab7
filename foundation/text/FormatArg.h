#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace dirudu {

// A format or message text that may be missing: the formatting calls treat a missing
// text (a null pointer) differently from an empty one.
class FormatText {
public:
    FormatText(std::nullptr_t) {}
    FormatText(const char* text)
        : m_Data(text), m_Size(text != nullptr ? std::char_traits<char>::length(text) : 0), m_Valid(text != nullptr) {}
    FormatText(std::string_view text) : m_Data(text.data()), m_Size(text.size()), m_Valid(true) {}
    FormatText(const std::string& text) : m_Data(text.data()), m_Size(text.size()), m_Valid(true) {}

    bool IsMissing() const { return !m_Valid; }
    std::string_view View() const { return {m_Data == nullptr ? "" : m_Data, m_Size}; }

private:
    const char* m_Data = nullptr;
    std::size_t m_Size = 0;
    bool m_Valid = false;
};

template <class T>
concept HasMemberToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept HasFormattedToString = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};

// One argument of a composite format. It refers to the caller's value without copying it
// and is meant to live only for the call it is passed to. Objects are turned into text
// only when the format is actually filled, so a message that is never written costs no
// conversion.
class FormatArg {
public:
    enum class Kind : std::uint8_t { Null, Bool, Char, Signed, Unsigned, Float, Double, String, Object };

    // Writes an object's text form for the given item format (empty when none) into `out`.
    using ObjectWriter = void (*)(const void* object, std::string_view format, std::string& out);

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool value) : m_Kind(Kind::Bool) { m_Value.Unsigned = value ? 1 : 0; }
    FormatArg(char value) : m_Kind(Kind::Char) { m_Value.Unsigned = static_cast<unsigned char>(value); }
    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    FormatArg(I value) : m_Size(sizeof(I)) {
        if constexpr (std::is_signed_v<I>) {
            m_Kind = Kind::Signed;
            m_Value.Signed = value;
        } else {
            m_Kind = Kind::Unsigned;
            m_Value.Unsigned = value;
        }
    }
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E value) : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {}
    FormatArg(float value) : m_Kind(Kind::Float) { m_Value.Double = value; }
    FormatArg(double value) : m_Kind(Kind::Double) { m_Value.Double = value; }
    FormatArg(const char* text) {
        if (text != nullptr) SetString(text);
    }
    FormatArg(std::string_view text) { SetString(text); }
    FormatArg(const std::string& text) { SetString(text); }
    template <class T>
        requires(HasMemberToString<T> && !std::is_convertible_v<const T&, std::string_view>)
    FormatArg(const T& object) : m_Kind(Kind::Object) {
        m_Value.Object = {&object, &WriteObject<T>};
    }
    // Any other pointer would silently become a bool.
    template <class P>
    FormatArg(P*) = delete;

    Kind GetKind() const { return m_Kind; }
    bool GetBool() const { return m_Value.Unsigned != 0; }
    char GetChar() const { return static_cast<char>(m_Value.Unsigned); }
    std::int64_t GetSigned() const { return m_Value.Signed; }
    std::uint64_t GetUnsigned() const { return m_Value.Unsigned; }
    double GetDouble() const { return m_Value.Double; }
    std::string_view GetString() const { return {m_Value.String.Data, m_Value.String.Size}; }
    // Byte width of an integer argument, for two's-complement hexadecimal output.
    std::size_t GetSize() const { return m_Size; }
    void WriteObjectTo(std::string_view format, std::string& out) const {
        m_Value.Object.Writer(m_Value.Object.Pointer, format, out);
    }

private:
    void SetString(std::string_view text) {
        m_Kind = Kind::String;
        m_Value.String = {text.data(), text.size()};
    }

    template <class T>
    static void WriteObject(const void* object, std::string_view format, std::string& out) {
        const T& value = *static_cast<const T*>(object);
        if constexpr (HasFormattedToString<T>) {
            if (!format.empty()) {
                out += std::string(value.ToString(format));
                return;
            }
        }
        out += std::string(value.ToString());
    }

    struct StringRef {
        const char* Data;
        std::size_t Size;
    };
    struct ObjectRef {
        const void* Pointer;
        ObjectWriter Writer;
    };
    union Value {
        std::int64_t Signed;
        std::uint64_t Unsigned;
        double Double;
        StringRef String;
        ObjectRef Object;
    };

    Kind m_Kind = Kind::Null;
    std::uint8_t m_Size = 0;
    Value m_Value{};
};

}  // namespace dirudu
