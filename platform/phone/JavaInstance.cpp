#include "phone/JavaInstance.h"

#include "phone/ClassRegistry.h"
#include "phone/Phone.h"

namespace phone {

std::string JavaInstance::ClassName() const { return m_Class ? m_Class->Name() : "java.lang.Object"; }

bool JavaInstance::IsInstanceOf(std::string_view className) const {
  if (m_Class == nullptr) return className == "java.lang.Object";
  return m_Class->IsSubclassOf(className);
}

JavaValue JavaInstance::Dispatch(std::string_view method, const JavaArgs& args, const JavaType& wanted) {
  if (m_Class == nullptr) throw JavaException::NoSuchMethod(std::string(method), ClassName());
  Phone& phone = Phone::For(*this);
  const JavaOverload& overload = m_Class->ResolveMethod(method, args, wanted, false);
  JavaCall call(phone, this, args);
  return overload.fn(call);
}

JavaValue JavaInstance::GetField(std::string_view name, const JavaType& wanted) {
  if (m_Class == nullptr) throw JavaException("java.lang.NoSuchFieldError", "no field " + std::string(name));
  Phone& phone = Phone::For(*this);
  const JavaFieldInfo& field = m_Class->ResolveField(name, wanted, false);
  JavaArgs none;
  JavaCall call(phone, this, none);
  return field.get(call);
}

void JavaInstance::SetField(std::string_view name, const JavaValue& value) {
  if (m_Class == nullptr) throw JavaException("java.lang.NoSuchFieldError", "no field " + std::string(name));
  Phone& phone = Phone::For(*this);
  const JavaFieldInfo& field = m_Class->ResolveField(name, {JavaKind::Void, {}}, false);
  if (!field.set || !value.Fits(field.type))
    throw JavaException::IllegalArgument("field " + std::string(name) + " of " + ClassName() + " cannot be set to " +
                                         value.TypeName());
  JavaArgs args{value};
  JavaCall call(phone, this, args);
  field.set(call, value);
}

}  // namespace phone
