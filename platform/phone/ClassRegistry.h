#pragma once
// The table of Java classes the simulated phone offers: each class registers its constructors, methods
// and fields by name, with a JNI descriptor and a callable that takes the argument list:
//
//   r.Define("ai.zelvo.android.toolkitsproxy.PhoneCallHelper")
//       .Constructor("(Landroid/app/Activity;)V", [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>(...)); })
//       .Method("endCall", "()V", [](JavaCall& c) { ...; return JavaValue(); });
//
// Calls are resolved by name, argument types and the result type the caller reads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "phone/JavaException.h"
#include "phone/JavaInstance.h"
#include "phone/JavaObject.h"
#include "phone/JavaValue.h"

namespace phone {

class Phone;
class ClassRegistry;

// One call as a registered method sees it.
class JavaCall {
 public:
  JavaCall(Phone& phone, JavaInstance* self, const JavaArgs& args) : m_Phone(phone), m_Self(self), m_Args(args) {}

  Phone& phone() const { return m_Phone; }
  const JavaArgs& args() const { return m_Args; }

  template <class T>
  T& Self() const {
    auto* typed = dynamic_cast<T*>(m_Self);
    if (typed == nullptr) throw JavaException::IllegalState("method called on an object of another class");
    return *typed;
  }
  template <class T>
  std::shared_ptr<T> SelfRef() const {
    return std::static_pointer_cast<T>(Self<T>().shared_from_this());
  }

  // Argument reads; the signature has already been matched, so only nulls need care.
  bool Bool(std::size_t i) const { return m_Args.at(i).AsBool(); }
  std::int32_t Int(std::size_t i) const { return m_Args.at(i).AsInt(); }
  std::int64_t Long(std::size_t i) const { return m_Args.at(i).AsLong(); }
  float Float(std::size_t i) const { return m_Args.at(i).AsFloat(); }
  double Double(std::size_t i) const { return m_Args.at(i).AsDouble(); }
  bool IsNull(std::size_t i) const { return m_Args.at(i).IsNull(); }
  // A string argument, nullptr for a null reference.
  const std::string* String(std::size_t i) const;
  // A string argument that must not be null (NullPointerException names the parameter otherwise).
  const std::string& RequireString(std::size_t i, const char* what) const;
  std::vector<std::string> StringArray(std::size_t i) const;  // empty for null
  JavaObject Object(std::size_t i) const;
  template <class T>
  std::shared_ptr<T> As(std::size_t i) const {  // nullptr for null or another class
    if (m_Args.at(i).IsNull()) return nullptr;
    return std::dynamic_pointer_cast<T>(m_Args.at(i).AsRef());
  }

 private:
  Phone& m_Phone;
  JavaInstance* m_Self;
  const JavaArgs& m_Args;
};

using JavaMethod = std::function<JavaValue(JavaCall&)>;

struct JavaOverload {
  std::string name;
  JavaSignature signature;
  JavaMethod fn;
};

struct JavaFieldInfo {
  JavaType type;
  JavaMethod get;
  std::function<void(JavaCall&, const JavaValue&)> set;
};

class JavaClassInfo {
 public:
  JavaClassInfo(std::string name, const ClassRegistry& registry) : m_Name(std::move(name)), m_Registry(registry) {}

  const std::string& Name() const { return m_Name; }

  JavaClassInfo& Extends(std::string superName);
  JavaClassInfo& Implements(std::string interfaceName);
  JavaClassInfo& Constructor(std::string_view descriptor, JavaMethod fn);
  JavaClassInfo& Method(std::string_view name, std::string_view descriptor, JavaMethod fn);
  JavaClassInfo& StaticMethod(std::string_view name, std::string_view descriptor, JavaMethod fn);
  JavaClassInfo& Field(std::string_view name, std::string_view descriptor, JavaMethod get,
                       std::function<void(JavaCall&, const JavaValue&)> set = {});
  JavaClassInfo& StaticField(std::string_view name, std::string_view descriptor, JavaMethod get,
                             std::function<void(JavaCall&, const JavaValue&)> set = {});

  bool IsSubclassOf(std::string_view name) const;

  // Overload resolution by name, argument types and the result type read; a JavaException when nothing fits.
  const JavaOverload& ResolveMethod(std::string_view name, const JavaArgs& args, const JavaType& wanted,
                                    bool isStatic) const;
  const JavaOverload& ResolveConstructor(const JavaArgs& args) const;
  const JavaFieldInfo& ResolveField(std::string_view name, const JavaType& wanted, bool isStatic) const;
  // The method of exactly this signature, as JNI's GetMethodID finds it (instance methods also in the
  // superclasses); nullptr when there is none.
  const JavaOverload* FindExact(std::string_view name, const JavaSignature& signature, bool isStatic) const;

 private:
  const JavaClassInfo* Super() const;

  std::string m_Name;
  const ClassRegistry& m_Registry;
  std::string m_Super;
  std::vector<std::string> m_Interfaces;
  std::vector<JavaOverload> m_Constructors;
  std::map<std::string, std::vector<JavaOverload>, std::less<>> m_Methods;
  std::map<std::string, std::vector<JavaOverload>, std::less<>> m_StaticMethods;
  std::map<std::string, JavaFieldInfo, std::less<>> m_Fields;
  std::map<std::string, JavaFieldInfo, std::less<>> m_StaticFields;
};

class ClassRegistry {
 public:
  ClassRegistry() = default;
  ClassRegistry(const ClassRegistry&) = delete;  // classes refer back to their registry
  ClassRegistry& operator=(const ClassRegistry&) = delete;

  // Defines a class (or returns the one of that name, to add members to it).
  JavaClassInfo& Define(std::string name);
  const JavaClassInfo* Find(std::string_view name) const;
  // Throws ClassNotFoundException.
  const JavaClassInfo& Get(std::string_view name) const;

 private:
  std::map<std::string, std::unique_ptr<JavaClassInfo>, std::less<>> m_Classes;
};

// A phone-side object of a registered class. Subclasses add the object's own state.
class PhoneObject : public JavaInstance {
 public:
  PhoneObject(const JavaClassInfo& cls, std::uint64_t phoneId) : JavaInstance(cls, phoneId) {}
};

}  // namespace phone
