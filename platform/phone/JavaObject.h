#pragma once
// A handle of one Java object: methods called by name with boxed arguments, results read as a requested type.
#include <optional>
#include <string>
#include <string_view>

#include "phone/JavaValue.h"

namespace phone {

class JavaObject;

// How a C++ result type maps to a Java result type, and how the boxed result becomes it.
template <class R>
struct JavaResult;

class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(JavaRef ref) : m_Ref(std::move(ref)) {}

  // new <className>(args...) on the running phone.
  template <class... A>
  static JavaObject New(std::string_view className, A&&... args) {
    return NewWith(className, JavaArgs{JavaValue(std::forward<A>(args))...});
  }
  static JavaObject NewWith(std::string_view className, const JavaArgs& args);

  bool IsNull() const { return m_Ref == nullptr; }
  explicit operator bool() const { return m_Ref != nullptr; }
  const JavaRef& Ref() const { return m_Ref; }
  std::string ClassName() const;
  bool IsInstanceOf(std::string_view className) const;

  // Calls a method; R is the result type read (void discards it). A null handle raises NullPointerException.
  template <class R = void, class... A>
  R Call(std::string_view method, A&&... args) const {
    JavaValue result = CallWith(method, JavaArgs{JavaValue(std::forward<A>(args))...}, JavaResult<R>::Type());
    return JavaResult<R>::From(std::move(result));
  }
  JavaValue CallWith(std::string_view method, const JavaArgs& args, const JavaType& wanted) const;

  template <class R>
  R Get(std::string_view field) const {
    return JavaResult<R>::From(GetWith(field, JavaResult<R>::Type()));
  }
  JavaValue GetWith(std::string_view field, const JavaType& wanted) const;
  void Set(std::string_view field, const JavaValue& value) const;

  bool operator==(const JavaObject& other) const { return m_Ref == other.m_Ref; }

 private:
  JavaRef m_Ref;
};

template <>
struct JavaResult<void> {
  static JavaType Type() { return {JavaKind::Void, {}}; }
  static void From(JavaValue&&) {}
};
template <>
struct JavaResult<JavaValue> {  // the raw boxed result, whatever the method returns
  static JavaType Type() { return {JavaKind::Void, {}}; }
  static JavaValue From(JavaValue&& v) { return std::move(v); }
};
template <>
struct JavaResult<bool> {
  static JavaType Type() { return {JavaKind::Boolean, {}}; }
  static bool From(JavaValue&& v) { return v.AsBool(); }
};
template <>
struct JavaResult<std::int32_t> {
  static JavaType Type() { return {JavaKind::Int, {}}; }
  static std::int32_t From(JavaValue&& v) { return v.AsInt(); }
};
template <>
struct JavaResult<std::int64_t> {
  static JavaType Type() { return {JavaKind::Long, {}}; }
  static std::int64_t From(JavaValue&& v) { return v.AsLong(); }
};
template <>
struct JavaResult<float> {
  static JavaType Type() { return {JavaKind::Float, {}}; }
  static float From(JavaValue&& v) { return v.AsFloat(); }
};
template <>
struct JavaResult<double> {
  static JavaType Type() { return {JavaKind::Double, {}}; }
  static double From(JavaValue&& v) { return v.AsDouble(); }
};
template <>
struct JavaResult<std::string> {  // a null string reads as ""
  static JavaType Type() { return {JavaKind::String, {}}; }
  static std::string From(JavaValue&& v) { return v.IsNull() ? std::string() : v.AsString(); }
};
template <>
struct JavaResult<std::optional<std::string>> {  // a null string reads as nullopt
  static JavaType Type() { return {JavaKind::String, {}}; }
  static std::optional<std::string> From(JavaValue&& v) {
    if (v.IsNull()) return std::nullopt;
    return v.AsString();
  }
};
template <>
struct JavaResult<JavaBytes> {
  static JavaType Type() { return {JavaKind::ByteArray, {}}; }
  static JavaBytes From(JavaValue&& v) { return v.IsNull() ? JavaBytes() : v.AsBytes(); }
};
template <>
struct JavaResult<std::vector<std::string>> {
  static JavaType Type() { return {JavaKind::StringArray, {}}; }
  static std::vector<std::string> From(JavaValue&& v) {
    return v.IsNull() ? std::vector<std::string>() : v.AsStringArray();
  }
};
template <>
struct JavaResult<std::vector<std::int32_t>> {
  static JavaType Type() { return {JavaKind::IntArray, {}}; }
  static std::vector<std::int32_t> From(JavaValue&& v) {
    return v.IsNull() ? std::vector<std::int32_t>() : v.AsIntArray();
  }
};
template <>
struct JavaResult<std::vector<float>> {
  static JavaType Type() { return {JavaKind::FloatArray, {}}; }
  static std::vector<float> From(JavaValue&& v) { return v.IsNull() ? std::vector<float>() : v.AsFloatArray(); }
};
template <>
struct JavaResult<JavaObject> {  // a null reference reads as a null handle
  static JavaType Type() { return {JavaKind::Object, "java.lang.Object"}; }
  static JavaObject From(JavaValue&& v) { return v.IsNull() ? JavaObject() : JavaObject(v.AsRef()); }
};

}  // namespace phone
