#include "phone/Jni.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "phone/ClassRegistry.h"
#include "phone/Phone.h"

namespace phone {

namespace {

thread_local std::optional<JavaException> t_Pending;
std::atomic<std::uint64_t> s_Lookups{0};
std::atomic<std::uint64_t> s_Calls{0};

struct GlobalRefs {
  std::mutex mutex;
  std::unordered_map<JniGlobalRef, JavaRef> refs;
  JniGlobalRef next = 1;
};

GlobalRefs& Globals() {
  static GlobalRefs s_Refs;
  return s_Refs;
}

void Raise(JavaException error) { t_Pending = std::move(error); }

std::string Slashed(std::string name) {
  for (char& c : name)
    if (c == '.') c = '/';
  return name;
}

// The running phone, for a call from an attached thread.
Phone* Enter() {
  try {
    Phone& phone = Phone::Require();
    phone.CheckAttached();
    return &phone;
  } catch (const JavaException& error) {
    Raise(error);
    return nullptr;
  }
}

JniMethodId Lookup(JniClass cls, std::string_view name, std::string_view descriptor, bool isStatic) {
  ++s_Lookups;
  if (Enter() == nullptr) return nullptr;
  if (cls == nullptr) {
    Raise(JavaException::NullPointer("class == null"));
    return nullptr;
  }
  const JavaOverload* found = nullptr;
  try {
    found = cls->FindExact(name, JavaSignature::Parse(descriptor), isStatic);
  } catch (const std::invalid_argument&) {
    // A descriptor the phone cannot read names no method of it.
  }
  if (found == nullptr)
    Raise(JavaException("java.lang.NoSuchMethodError", std::string("no ") + (isStatic ? "static" : "non-static") +
                                                           " method \"L" + Slashed(cls->Name()) + ";." +
                                                           std::string(name) + std::string(descriptor) + "\""));
  return found;
}

// Whether a method declared to return `declared` may be called with the JNI variant of `kind`.
bool VariantFits(const JavaType& declared, JavaKind kind) {
  if (kind == JavaKind::Object) return declared.IsReference() && declared.kind != JavaKind::String;
  return declared.kind == kind;
}

JavaValue Invoke(Phone& phone, JavaInstance* self, JniMethodId method, const JavaArgs& args, JavaKind kind) {
  if (method == nullptr) {
    Raise(JavaException::NullPointer("method id == null"));
    return {};
  }
  const JavaSignature& signature = method->signature;
  const std::string what = method->name + signature.ParameterList();
  if (!VariantFits(signature.result, kind)) {
    Raise(JavaException::IllegalArgument(what + " returns " + signature.result.Name() + ", not " +
                                         JavaType{kind, {}}.Name()));
    return {};
  }
  if (args.size() < signature.parameters.size()) {
    Raise(JavaException::IllegalArgument(what + " takes " + std::to_string(signature.parameters.size()) +
                                         " arguments, the array holds " + std::to_string(args.size())));
    return {};
  }
  JavaArgs used(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(signature.parameters.size()));
  for (std::size_t i = 0; i < used.size(); ++i)
    if (!used[i].Fits(signature.parameters[i])) {
      Raise(JavaException::IllegalArgument("argument " + std::to_string(i + 1) + " of " + what + " is " +
                                           used[i].TypeName()));
      return {};
    }
  try {
    JavaCall call(phone, self, used);
    JavaValue result = method->fn(call);
    if (kind == JavaKind::Void) return {};
    return result;
  } catch (const JavaException& error) {
    Raise(error);
  } catch (const std::exception& error) {
    Raise(JavaException("java.lang.RuntimeException", error.what()));
  }
  return {};
}

}  // namespace

JniClass Jni::GetObjectClass(const JavaRef& object) {
  if (Enter() == nullptr) return nullptr;
  if (object == nullptr || object->ClassInfo() == nullptr) {
    Raise(JavaException::NullPointer(object == nullptr ? "object == null" : object->ClassName() + " has no class"));
    return nullptr;
  }
  return object->ClassInfo();
}

JniMethodId Jni::GetMethodID(JniClass cls, std::string_view name, std::string_view descriptor) {
  return Lookup(cls, name, descriptor, false);
}

JniMethodId Jni::GetStaticMethodID(JniClass cls, std::string_view name, std::string_view descriptor) {
  return Lookup(cls, name, descriptor, true);
}

JniGlobalRef Jni::NewGlobalRef(const JavaRef& object) {
  if (object == nullptr) return 0;
  GlobalRefs& globals = Globals();
  std::lock_guard lock(globals.mutex);
  const JniGlobalRef ref = globals.next++;
  globals.refs.emplace(ref, object);
  return ref;
}

void Jni::DeleteGlobalRef(JniGlobalRef ref) {
  if (ref == 0) return;
  JavaRef released;  // the object may go here, outside the lock
  GlobalRefs& globals = Globals();
  std::lock_guard lock(globals.mutex);
  auto it = globals.refs.find(ref);
  if (it == globals.refs.end()) return;
  released = std::move(it->second);
  globals.refs.erase(it);
}

JavaRef Jni::Resolve(JniGlobalRef ref) {
  GlobalRefs& globals = Globals();
  std::lock_guard lock(globals.mutex);
  auto it = globals.refs.find(ref);
  return it == globals.refs.end() ? nullptr : it->second;
}

std::size_t Jni::GlobalRefCount() {
  GlobalRefs& globals = Globals();
  std::lock_guard lock(globals.mutex);
  return globals.refs.size();
}

JavaValue Jni::CallMethodA(JniGlobalRef object, JniMethodId method, const JavaArgs& args, JavaKind kind) {
  ++s_Calls;
  Phone* phone = Enter();
  if (phone == nullptr) return {};
  JavaRef self = Resolve(object);
  if (self == nullptr) {
    Raise(JavaException::NullPointer("Attempt to invoke a method on a null or deleted reference"));
    return {};
  }
  if (self->PhoneId() != 0 && self->PhoneId() != phone->Id()) {
    Raise(JavaException::IllegalState("object " + self->ClassName() + " belongs to a phone that has stopped"));
    return {};
  }
  return Invoke(*phone, self.get(), method, args, kind);
}

JavaValue Jni::CallStaticMethodA(JniClass cls, JniMethodId method, const JavaArgs& args, JavaKind kind) {
  ++s_Calls;
  Phone* phone = Enter();
  if (phone == nullptr) return {};
  if (cls == nullptr) {
    Raise(JavaException::NullPointer("class == null"));
    return {};
  }
  return Invoke(*phone, nullptr, method, args, kind);
}

bool Jni::ExceptionCheck() { return t_Pending.has_value(); }

std::optional<JavaException> Jni::ExceptionOccurred() { return t_Pending; }

void Jni::ExceptionDescribe() {
  if (!t_Pending) return;
  if (Phone* phone = Phone::Current()) phone->Log().W("System.err", t_Pending->what());
  t_Pending.reset();
}

void Jni::ExceptionClear() { t_Pending.reset(); }

std::uint64_t Jni::MethodIdLookups() { return s_Lookups.load(); }

std::uint64_t Jni::MethodCalls() { return s_Calls.load(); }

}  // namespace phone
