#include "phone/JavaValue.h"

#include <stdexcept>

#include "phone/JavaInstance.h"
#include "phone/JavaObject.h"

namespace phone {

bool JavaType::IsReference() const {
  switch (kind) {
    case JavaKind::String:
    case JavaKind::ByteArray:
    case JavaKind::IntArray:
    case JavaKind::LongArray:
    case JavaKind::FloatArray:
    case JavaKind::StringArray:
    case JavaKind::Object:
      return true;
    default:
      return false;
  }
}

std::string JavaType::Name() const {
  switch (kind) {
    case JavaKind::Void: return "void";
    case JavaKind::Null: return "null";
    case JavaKind::Boolean: return "boolean";
    case JavaKind::Int: return "int";
    case JavaKind::Long: return "long";
    case JavaKind::Float: return "float";
    case JavaKind::Double: return "double";
    case JavaKind::String: return "java.lang.String";
    case JavaKind::ByteArray: return "byte[]";
    case JavaKind::IntArray: return "int[]";
    case JavaKind::LongArray: return "long[]";
    case JavaKind::FloatArray: return "float[]";
    case JavaKind::StringArray: return "java.lang.String[]";
    case JavaKind::Object: return className.empty() ? "java.lang.Object" : className;
  }
  return "?";
}

JavaValue::JavaValue(const char* v) {
  if (v != nullptr) m_Value = std::string(v);
}

JavaValue::JavaValue(JavaRef v) {
  if (v) m_Value = std::move(v);
}

JavaValue::JavaValue(const JavaObject& v) {
  if (v.Ref()) m_Value = v.Ref();
}

JavaKind JavaValue::Kind() const {
  switch (m_Value.index()) {
    case 0: return JavaKind::Null;
    case 1: return JavaKind::Boolean;
    case 2: return JavaKind::Int;
    case 3: return JavaKind::Long;
    case 4: return JavaKind::Float;
    case 5: return JavaKind::Double;
    case 6: return JavaKind::String;
    case 7: return JavaKind::ByteArray;
    case 8: return JavaKind::IntArray;
    case 9: return JavaKind::LongArray;
    case 10: return JavaKind::FloatArray;
    case 11: return JavaKind::StringArray;
    default: return JavaKind::Object;
  }
}

bool JavaValue::Fits(const JavaType& type) const {
  JavaKind kind = Kind();
  if (kind == JavaKind::Null) return type.IsReference();
  if (type.kind != JavaKind::Object) return kind == type.kind;
  // An object parameter: java.lang.Object takes any reference; CharSequence takes strings.
  if (type.className.empty() || type.className == "java.lang.Object") return kind != JavaKind::Boolean &&
                                                                            kind != JavaKind::Int &&
                                                                            kind != JavaKind::Long &&
                                                                            kind != JavaKind::Float &&
                                                                            kind != JavaKind::Double;
  if (kind == JavaKind::String) return type.className == "java.lang.CharSequence";
  if (kind != JavaKind::Object) return false;
  return AsRef()->IsInstanceOf(type.className);
}

std::string JavaValue::TypeName() const {
  if (Kind() == JavaKind::Object) return AsRef()->ClassName();
  return JavaType{Kind(), {}}.Name();
}

std::string JavaValue::ToString() const {
  switch (Kind()) {
    case JavaKind::Null: return "null";
    case JavaKind::Boolean: return AsBool() ? "true" : "false";
    case JavaKind::Int: return std::to_string(AsInt());
    case JavaKind::Long: return std::to_string(AsLong());
    case JavaKind::Float: return std::to_string(AsFloat());
    case JavaKind::Double: return std::to_string(AsDouble());
    case JavaKind::String: return AsString();
    case JavaKind::ByteArray: return "byte[" + std::to_string(AsBytes().size()) + "]";
    case JavaKind::IntArray: return "int[" + std::to_string(AsIntArray().size()) + "]";
    case JavaKind::LongArray: return "long[" + std::to_string(AsLongArray().size()) + "]";
    case JavaKind::FloatArray: return "float[" + std::to_string(AsFloatArray().size()) + "]";
    case JavaKind::StringArray: return "String[" + std::to_string(AsStringArray().size()) + "]";
    default: return AsRef()->ClassName();
  }
}

namespace {

JavaType ParseOne(std::string_view text, std::size_t& at) {
  if (at >= text.size()) throw std::invalid_argument("truncated Java type descriptor");
  char c = text[at++];
  switch (c) {
    case 'V': return {JavaKind::Void, {}};
    case 'Z': return {JavaKind::Boolean, {}};
    case 'I': return {JavaKind::Int, {}};
    case 'J': return {JavaKind::Long, {}};
    case 'F': return {JavaKind::Float, {}};
    case 'D': return {JavaKind::Double, {}};
    case 'L': {
      auto end = text.find(';', at);
      if (end == std::string_view::npos) throw std::invalid_argument("unterminated class in descriptor");
      std::string name(text.substr(at, end - at));
      at = end + 1;
      for (char& ch : name)
        if (ch == '/') ch = '.';
      if (name == "java.lang.String") return {JavaKind::String, {}};
      return {JavaKind::Object, name};
    }
    case '[': {
      if (at < text.size() && text[at] == 'B') {
        ++at;
        return {JavaKind::ByteArray, {}};
      }
      JavaType element = ParseOne(text, at);
      switch (element.kind) {
        case JavaKind::Int: return {JavaKind::IntArray, {}};
        case JavaKind::Long: return {JavaKind::LongArray, {}};
        case JavaKind::Float: return {JavaKind::FloatArray, {}};
        case JavaKind::String: return {JavaKind::StringArray, {}};
        default: throw std::invalid_argument("unsupported array type in descriptor");
      }
    }
    default:
      throw std::invalid_argument(std::string("bad Java type descriptor: ") + std::string(text));
  }
}

}  // namespace

JavaType JavaSignature::ParseType(std::string_view descriptor) {
  std::size_t at = 0;
  JavaType type = ParseOne(descriptor, at);
  if (at != descriptor.size()) throw std::invalid_argument("trailing text in Java type descriptor");
  return type;
}

JavaSignature JavaSignature::Parse(std::string_view descriptor) {
  if (descriptor.empty() || descriptor.front() != '(') throw std::invalid_argument("descriptor must start with '('");
  JavaSignature signature;
  std::size_t at = 1;
  while (at < descriptor.size() && descriptor[at] != ')') {
    JavaType type = ParseOne(descriptor, at);
    if (type.kind == JavaKind::Void) throw std::invalid_argument("void parameter in descriptor");
    signature.parameters.push_back(std::move(type));
  }
  if (at >= descriptor.size()) throw std::invalid_argument("descriptor lacks ')'");
  ++at;
  signature.result = ParseOne(descriptor, at);
  if (at != descriptor.size()) throw std::invalid_argument("trailing text in descriptor");
  return signature;
}

std::string JavaSignature::ParameterList() const {
  std::string text = "(";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i) text += ", ";
    text += parameters[i].Name();
  }
  return text + ")";
}

}  // namespace phone
