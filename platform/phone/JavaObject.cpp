#include "phone/JavaObject.h"

#include "phone/ClassRegistry.h"
#include "phone/JavaException.h"
#include "phone/Phone.h"

namespace phone {

namespace {
Phone& EnterFromCaller() {
  Phone& phone = Phone::Require();
  phone.CheckAttached();
  return phone;
}

void CheckResult(const JavaValue& result, const JavaType& wanted, std::string_view method, const std::string& cls) {
  if (wanted.kind == JavaKind::Void || result.IsNull()) return;
  bool fits = wanted.kind == JavaKind::Object ? result.Kind() == JavaKind::Object : result.Fits(wanted);
  if (!fits)
    throw JavaException("java.lang.ClassCastException", std::string(method) + " of " + cls + " returned " +
                                                            result.TypeName() + ", not " + wanted.Name());
}
}  // namespace

JavaObject JavaObject::NewWith(std::string_view className, const JavaArgs& args) {
  Phone& phone = EnterFromCaller();
  const JavaClassInfo& info = phone.Classes().Get(className);
  const JavaOverload& constructor = info.ResolveConstructor(args);
  JavaCall call(phone, nullptr, args);
  JavaValue made = constructor.fn(call);
  if (made.Kind() != JavaKind::Object) throw JavaException::IllegalState("constructor of " + info.Name() + " made nothing");
  return JavaObject(made.AsRef());
}

std::string JavaObject::ClassName() const { return m_Ref ? m_Ref->ClassName() : std::string("null"); }

bool JavaObject::IsInstanceOf(std::string_view className) const { return m_Ref && m_Ref->IsInstanceOf(className); }

JavaValue JavaObject::CallWith(std::string_view method, const JavaArgs& args, const JavaType& wanted) const {
  if (!m_Ref)
    throw JavaException::NullPointer("Attempt to invoke method '" + std::string(method) + "' on a null object reference");
  if (m_Ref->PhoneId() != 0) EnterFromCaller();
  else if (Phone* phone = Phone::Current()) phone->CheckAttached();
  JavaValue result = m_Ref->Dispatch(method, args, wanted);
  CheckResult(result, wanted, method, m_Ref->ClassName());
  return result;
}

JavaValue JavaObject::GetWith(std::string_view field, const JavaType& wanted) const {
  if (!m_Ref) throw JavaException::NullPointer("Attempt to read field '" + std::string(field) + "' on a null object reference");
  EnterFromCaller();
  return m_Ref->GetField(field, wanted);
}

void JavaObject::Set(std::string_view field, const JavaValue& value) const {
  if (!m_Ref) throw JavaException::NullPointer("Attempt to write field '" + std::string(field) + "' on a null object reference");
  EnterFromCaller();
  m_Ref->SetField(field, value);
}

}  // namespace phone
