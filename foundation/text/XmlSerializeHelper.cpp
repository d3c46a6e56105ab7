#include "foundation/text/XmlSerializeHelper.h"

#include <sstream>
#include <typeinfo>

#include "engine/app/Debug.h"
#include "foundation/text/TypeName.h"

namespace dirudu {
namespace {

const char* EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Unicode:
            return "utf-16";
        case TextEncoding::BigEndianUnicode:
            return "utf-16BE";
        case TextEncoding::UTF32:
            return "utf-32";
        case TextEncoding::UTF8:
            break;
    }
    return "utf-8";
}

void EraseAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

// The text is handed back decoded, so every encoding yields the same characters; only the
// declaration names the encoding the text was written for.
std::string XmlSerializeHelper::SaveDocument(pugi::xml_document& document, TextEncoding encoding) {
    pugi::xml_node declaration = document.prepend_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = EncodingName(encoding);
    std::ostringstream out;
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    std::string text = out.str();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // Schema namespace declarations are left out of the files the app reads and writes.
    EraseAll(text, "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"");
    EraseAll(text, "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    return text;
}

void XmlSerializeHelper::LoadDocument(std::string_view xml, TextEncoding /*encoding*/, pugi::xml_document& document) {
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!result) {
        throw std::runtime_error(std::string("There is an error in XML document: ") + result.description() +
                                 " at offset " + std::to_string(result.offset) + ".");
    }
    if (!document.document_element()) throw std::runtime_error("There is an error in XML document: Root element is missing.");
}

void XmlSerializeHelper::LogFailure(const std::exception& error) {
    engine::Debug::LogError("Exception:" + GetTypeFullName(typeid(error)) + ": " + error.what());
}

}  // namespace dirudu
