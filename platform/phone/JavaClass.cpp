#include "phone/JavaClass.h"

#include "phone/ClassRegistry.h"
#include "phone/Phone.h"

namespace phone {

JavaClass::JavaClass(std::string_view className) : m_Name(className) {
  Phone& phone = Phone::Require();
  phone.CheckAttached();
  phone.Classes().Get(className);  // ClassNotFoundException when the phone has no such class
}

JavaValue JavaClass::CallStaticWith(std::string_view method, const JavaArgs& args, const JavaType& wanted) const {
  Phone& phone = Phone::Require();
  phone.CheckAttached();
  const JavaClassInfo& info = phone.Classes().Get(m_Name);
  const JavaOverload& overload = info.ResolveMethod(method, args, wanted, true);
  JavaCall call(phone, nullptr, args);
  return overload.fn(call);
}

JavaValue JavaClass::GetStaticWith(std::string_view field, const JavaType& wanted) const {
  Phone& phone = Phone::Require();
  phone.CheckAttached();
  const JavaFieldInfo& info = phone.Classes().Get(m_Name).ResolveField(field, wanted, true);
  JavaArgs none;
  JavaCall call(phone, nullptr, none);
  return info.get(call);
}

void JavaClass::SetStatic(std::string_view field, const JavaValue& value) const {
  Phone& phone = Phone::Require();
  phone.CheckAttached();
  const JavaFieldInfo& info = phone.Classes().Get(m_Name).ResolveField(field, {JavaKind::Void, {}}, true);
  if (!info.set || !value.Fits(info.type))
    throw JavaException::IllegalArgument("static field " + std::string(field) + " of " + m_Name +
                                         " cannot be set to " + value.TypeName());
  JavaArgs args{value};
  JavaCall call(phone, nullptr, args);
  info.set(call, value);
}

}  // namespace phone
