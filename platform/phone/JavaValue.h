#pragma once
// A boxed Java value as it crosses the bridge: a primitive, a string, an array or an object reference.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace phone {

class JavaInstance;
class JavaObject;
using JavaRef = std::shared_ptr<JavaInstance>;
using JavaBytes = std::vector<std::uint8_t>;

enum class JavaKind {
  Void,
  Null,
  Boolean,
  Int,
  Long,
  Float,
  Double,
  String,
  ByteArray,
  IntArray,
  LongArray,
  FloatArray,
  StringArray,
  Object,
};

// A parameter or result type of a Java method, parsed from a JNI descriptor ("I", "Ljava/lang/String;", "[B").
struct JavaType {
  JavaKind kind = JavaKind::Void;
  std::string className;  // for Object: the class or interface required; "java.lang.Object" accepts any reference

  bool IsReference() const;
  std::string Name() const;  // as Java writes it: "int", "java.lang.String", "byte[]"
  bool operator==(const JavaType& other) const = default;
};

class JavaValue {
 public:
  JavaValue() = default;
  JavaValue(std::nullptr_t) {}
  JavaValue(bool v) : m_Value(v) {}
  JavaValue(std::int32_t v) : m_Value(v) {}
  JavaValue(std::int64_t v) : m_Value(v) {}
  JavaValue(long long v) : m_Value(static_cast<std::int64_t>(v)) {}
  JavaValue(float v) : m_Value(v) {}
  JavaValue(double v) : m_Value(v) {}
  JavaValue(const char* v);
  JavaValue(std::string v) : m_Value(std::move(v)) {}
  JavaValue(std::string_view v) : m_Value(std::string(v)) {}
  JavaValue(JavaBytes v) : m_Value(std::move(v)) {}
  JavaValue(std::vector<std::int32_t> v) : m_Value(std::move(v)) {}
  JavaValue(std::vector<std::int64_t> v) : m_Value(std::move(v)) {}
  JavaValue(std::vector<float> v) : m_Value(std::move(v)) {}
  JavaValue(std::vector<std::string> v) : m_Value(std::move(v)) {}
  JavaValue(JavaRef v);
  template <class T, class = std::enable_if_t<std::is_base_of_v<JavaInstance, T>>>
  JavaValue(std::shared_ptr<T> v) : JavaValue(JavaRef(std::move(v))) {}
  JavaValue(const JavaObject& v);

  JavaKind Kind() const;
  bool IsNull() const { return Kind() == JavaKind::Null; }
  // Whether this value can be passed where the given type is declared (null fits every reference type).
  bool Fits(const JavaType& type) const;
  // The Java name of the value's type, for messages ("int", "java.lang.String", the object's class).
  std::string TypeName() const;
  // A short text form for logs.
  std::string ToString() const;

  // Unchecked reads: the caller has matched the kind (a mismatch throws std::bad_variant_access).
  bool AsBool() const { return std::get<bool>(m_Value); }
  std::int32_t AsInt() const { return std::get<std::int32_t>(m_Value); }
  std::int64_t AsLong() const { return std::get<std::int64_t>(m_Value); }
  float AsFloat() const { return std::get<float>(m_Value); }
  double AsDouble() const { return std::get<double>(m_Value); }
  const std::string& AsString() const { return std::get<std::string>(m_Value); }
  const JavaBytes& AsBytes() const { return std::get<JavaBytes>(m_Value); }
  const std::vector<std::int32_t>& AsIntArray() const { return std::get<std::vector<std::int32_t>>(m_Value); }
  const std::vector<std::int64_t>& AsLongArray() const { return std::get<std::vector<std::int64_t>>(m_Value); }
  const std::vector<float>& AsFloatArray() const { return std::get<std::vector<float>>(m_Value); }
  const std::vector<std::string>& AsStringArray() const { return std::get<std::vector<std::string>>(m_Value); }
  const JavaRef& AsRef() const { return std::get<JavaRef>(m_Value); }

 private:
  std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaBytes,
               std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<float>, std::vector<std::string>,
               JavaRef>
      m_Value;
};

using JavaArgs = std::vector<JavaValue>;

// A method descriptor "(Ljava/lang/String;I)V" split into parameter and result types.
struct JavaSignature {
  std::vector<JavaType> parameters;
  JavaType result;

  // Throws std::invalid_argument for a malformed descriptor (a programming error in a registration).
  static JavaSignature Parse(std::string_view descriptor);
  static JavaType ParseType(std::string_view descriptor);
  std::string ParameterList() const;  // "(java.lang.String, int)"
};

}  // namespace phone
