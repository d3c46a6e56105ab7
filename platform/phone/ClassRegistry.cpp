#include "phone/ClassRegistry.h"

namespace phone {

const std::string* JavaCall::String(std::size_t i) const {
  const JavaValue& v = m_Args.at(i);
  return v.IsNull() ? nullptr : &v.AsString();
}

const std::string& JavaCall::RequireString(std::size_t i, const char* what) const {
  const std::string* s = String(i);
  if (s == nullptr) throw JavaException::NullPointer(std::string(what) + " == null");
  return *s;
}

std::vector<std::string> JavaCall::StringArray(std::size_t i) const {
  const JavaValue& v = m_Args.at(i);
  return v.IsNull() ? std::vector<std::string>() : v.AsStringArray();
}

JavaObject JavaCall::Object(std::size_t i) const {
  const JavaValue& v = m_Args.at(i);
  return v.IsNull() ? JavaObject() : JavaObject(v.AsRef());
}

namespace {

bool ArgsFit(const JavaSignature& signature, const JavaArgs& args) {
  if (signature.parameters.size() != args.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i)
    if (!args[i].Fits(signature.parameters[i])) return false;
  return true;
}

bool ResultFits(const JavaType& declared, const JavaType& wanted) {
  if (wanted.kind == JavaKind::Void) return true;  // the caller discards the result
  if (wanted.kind == JavaKind::Object) return declared.kind == JavaKind::Object;
  // A CharSequence result (a label, a title) reads as its text; an Object result (a list's item) reads as a
  // string when it is one, as a JNI call casts it.
  if (wanted.kind == JavaKind::String && declared.kind == JavaKind::Object)
    return declared.className == "java.lang.CharSequence" || declared.className == "java.lang.Object";
  return declared.kind == wanted.kind;
}

std::string ArgList(const JavaArgs& args) {
  std::string text = "(";
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) text += ", ";
    text += args[i].TypeName();
  }
  return text + ")";
}

}  // namespace

JavaClassInfo& JavaClassInfo::Extends(std::string superName) {
  m_Super = std::move(superName);
  return *this;
}

JavaClassInfo& JavaClassInfo::Implements(std::string interfaceName) {
  m_Interfaces.push_back(std::move(interfaceName));
  return *this;
}

JavaClassInfo& JavaClassInfo::Constructor(std::string_view descriptor, JavaMethod fn) {
  m_Constructors.push_back({"<init>", JavaSignature::Parse(descriptor), std::move(fn)});
  return *this;
}

JavaClassInfo& JavaClassInfo::Method(std::string_view name, std::string_view descriptor, JavaMethod fn) {
  m_Methods[std::string(name)].push_back({std::string(name), JavaSignature::Parse(descriptor), std::move(fn)});
  return *this;
}

JavaClassInfo& JavaClassInfo::StaticMethod(std::string_view name, std::string_view descriptor, JavaMethod fn) {
  m_StaticMethods[std::string(name)].push_back({std::string(name), JavaSignature::Parse(descriptor), std::move(fn)});
  return *this;
}

JavaClassInfo& JavaClassInfo::Field(std::string_view name, std::string_view descriptor, JavaMethod get,
                                    std::function<void(JavaCall&, const JavaValue&)> set) {
  m_Fields[std::string(name)] = {JavaSignature::ParseType(descriptor), std::move(get), std::move(set)};
  return *this;
}

JavaClassInfo& JavaClassInfo::StaticField(std::string_view name, std::string_view descriptor, JavaMethod get,
                                          std::function<void(JavaCall&, const JavaValue&)> set) {
  m_StaticFields[std::string(name)] = {JavaSignature::ParseType(descriptor), std::move(get), std::move(set)};
  return *this;
}

const JavaClassInfo* JavaClassInfo::Super() const {
  return m_Super.empty() ? nullptr : m_Registry.Find(m_Super);
}

bool JavaClassInfo::IsSubclassOf(std::string_view name) const {
  if (name == m_Name || name == "java.lang.Object") return true;
  for (const auto& i : m_Interfaces) {
    if (i == name) return true;
    if (const JavaClassInfo* info = m_Registry.Find(i); info && info->IsSubclassOf(name)) return true;
  }
  const JavaClassInfo* super = Super();
  return super != nullptr && super->IsSubclassOf(name);
}

const JavaOverload& JavaClassInfo::ResolveMethod(std::string_view name, const JavaArgs& args, const JavaType& wanted,
                                                 bool isStatic) const {
  bool nameFound = false;
  bool argsFound = false;
  JavaType declared;
  for (const JavaClassInfo* cls = this; cls != nullptr; cls = cls->Super()) {
    const auto& table = isStatic ? cls->m_StaticMethods : cls->m_Methods;
    auto it = table.find(name);
    if (it == table.end()) continue;
    nameFound = true;
    for (const JavaOverload& overload : it->second) {
      if (!ArgsFit(overload.signature, args)) continue;
      argsFound = true;
      declared = overload.signature.result;
      if (ResultFits(overload.signature.result, wanted)) return overload;
    }
    if (isStatic) break;  // static methods are looked up on the named class only
  }
  std::string method(name);
  if (!nameFound) {
    if (isStatic) method = "static " + method;
    throw JavaException::NoSuchMethod(method, m_Name);
  }
  if (!argsFound) throw JavaException::NoSuchMethod(method + ArgList(args), m_Name);
  throw JavaException::NoSuchMethod(method + ArgList(args) + " returning " + wanted.Name() + " (it returns " +
                                        declared.Name() + ")",
                                    m_Name);
}

const JavaOverload* JavaClassInfo::FindExact(std::string_view name, const JavaSignature& signature,
                                             bool isStatic) const {
  for (const JavaClassInfo* cls = this; cls != nullptr; cls = cls->Super()) {
    const auto& table = isStatic ? cls->m_StaticMethods : cls->m_Methods;
    if (auto it = table.find(name); it != table.end())
      for (const JavaOverload& overload : it->second)
        if (overload.signature.parameters == signature.parameters && overload.signature.result == signature.result)
          return &overload;
    if (isStatic) break;
  }
  return nullptr;
}

const JavaOverload& JavaClassInfo::ResolveConstructor(const JavaArgs& args) const {
  for (const JavaOverload& overload : m_Constructors)
    if (ArgsFit(overload.signature, args)) return overload;
  if (m_Constructors.empty())
    throw JavaException("java.lang.InstantiationException", m_Name + " cannot be constructed");
  throw JavaException::NoSuchMethod("<init>" + ArgList(args), m_Name);
}

const JavaFieldInfo& JavaClassInfo::ResolveField(std::string_view name, const JavaType& wanted, bool isStatic) const {
  for (const JavaClassInfo* cls = this; cls != nullptr; cls = cls->Super()) {
    const auto& table = isStatic ? cls->m_StaticFields : cls->m_Fields;
    auto it = table.find(name);
    if (it == table.end()) continue;
    if (!ResultFits(it->second.type, wanted))
      throw JavaException("java.lang.NoSuchFieldError",
                          "no field " + std::string(name) + " of type " + wanted.Name() + " in class " + m_Name);
    return it->second;
  }
  throw JavaException("java.lang.NoSuchFieldError", "no field " + std::string(name) + " in class " + m_Name);
}

JavaClassInfo& ClassRegistry::Define(std::string name) {
  auto it = m_Classes.find(name);
  if (it != m_Classes.end()) return *it->second;
  auto info = std::make_unique<JavaClassInfo>(name, *this);
  JavaClassInfo& ref = *info;
  m_Classes.emplace(std::move(name), std::move(info));
  return ref;
}

const JavaClassInfo* ClassRegistry::Find(std::string_view name) const {
  auto it = m_Classes.find(name);
  return it == m_Classes.end() ? nullptr : it->second.get();
}

const JavaClassInfo& ClassRegistry::Get(std::string_view name) const {
  const JavaClassInfo* info = Find(name);
  if (info == nullptr) throw JavaException::ClassNotFound(std::string(name));
  return *info;
}

}  // namespace phone
