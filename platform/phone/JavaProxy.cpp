#include "phone/JavaProxy.h"

#include <cstdio>

#include "phone/JavaException.h"

namespace phone {

JavaProxy::JavaProxy(std::string interfaceName) : m_Interface(std::move(interfaceName)) {}

std::string JavaProxy::ClassName() const { return "$Proxy(" + m_Interface + ")"; }

bool JavaProxy::IsInstanceOf(std::string_view className) const {
  return className == m_Interface || className == "java.lang.Object" || className == "java.lang.reflect.Proxy";
}

void JavaProxy::On(std::string method, Handler handler) { m_Handlers[std::move(method)] = std::move(handler); }

JavaValue JavaProxy::Invoke(const std::string& method, const JavaArgs& args) {
  if (auto it = m_Handlers.find(method); it != m_Handlers.end()) return it->second(args);
  if (method == "toString" && args.empty()) return ClassName();
  if (method == "hashCode" && args.empty())
    return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(this) & 0x7fffffff);
  if (method == "equals" && args.size() == 1)
    return args[0].Kind() == JavaKind::Object && args[0].AsRef().get() == this;
  throw JavaException::NoSuchMethod(method, m_Interface);
}

JavaValue JavaProxy::Dispatch(std::string_view method, const JavaArgs& args, const JavaType&) {
  return Invoke(std::string(method), args);
}

}  // namespace phone
