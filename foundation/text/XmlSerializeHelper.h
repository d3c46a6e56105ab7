#pragma once

#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dirudu {

enum class TextEncoding { UTF8, Unicode, BigEndianUnicode, UTF32 };

// Objects to and from XML text. A type maps itself with two functions found by argument-
// dependent lookup:
//   void WriteXml(pugi::xml_node parent, const T& obj);      // appends its root element to parent
//   void ReadXml(const pugi::xml_document& document, T& obj); // throws when the XML does not fit
// The text is indented, with a declaration naming the encoding.
class XmlSerializeHelper {
public:
    template <class T>
    static std::string Serialize(const T* obj, TextEncoding encoding = TextEncoding::UTF8) {
        if (obj == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'obj')");
        pugi::xml_document document;
        WriteXml(document, *obj);
        return SaveDocument(document, encoding);
    }
    template <class T>
    static std::string Serialize(const T& obj, TextEncoding encoding = TextEncoding::UTF8) {
        return Serialize(&obj, encoding);
    }

    // Nothing when the text is not XML or does not fit T; the failure is written to the engine
    // log as an error beginning with "Exception:".
    template <class T>
    static std::optional<T> DeSerialize(std::string_view xml, TextEncoding encoding = TextEncoding::UTF8) {
        try {
            pugi::xml_document document;
            LoadDocument(xml, encoding, document);
            T result{};
            ReadXml(static_cast<const pugi::xml_document&>(document), result);
            return result;
        } catch (const std::exception& error) {
            LogFailure(error);
            return std::nullopt;
        }
    }

    static std::string SaveDocument(pugi::xml_document& document, TextEncoding encoding);
    // Throws std::runtime_error with the parser's description on malformed text.
    static void LoadDocument(std::string_view xml, TextEncoding encoding, pugi::xml_document& document);

private:
    static void LogFailure(const std::exception& error);
};

}  // namespace dirudu
