#pragma once
// An interface of the Android side that the system implements. The phone calls its methods by name, on
// threads of its own; a proxy that touches main-thread state posts the work there itself.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "phone/JavaInstance.h"

namespace phone {

class JavaProxy : public JavaInstance {
 public:
  using Handler = std::function<JavaValue(const JavaArgs&)>;

  // interfaceName is the fully qualified Java name ("ai.zelvo.android.toolkitsproxy.PhoneCallListener").
  explicit JavaProxy(std::string interfaceName);

  const std::string& InterfaceName() const { return m_Interface; }

  // Called by the phone. The default runs the handler given to On() for the method, and answers
  // toString, hashCode and equals as java.lang.Object does; any other name raises NoSuchMethodError.
  virtual JavaValue Invoke(const std::string& method, const JavaArgs& args);

  std::string ClassName() const override;
  bool IsInstanceOf(std::string_view className) const override;
  JavaValue Dispatch(std::string_view method, const JavaArgs& args, const JavaType& wanted) final;

 protected:
  // Registers the handler of a method; set up in the constructor, read only afterwards.
  void On(std::string method, Handler handler);

 private:
  std::string m_Interface;
  std::map<std::string, Handler, std::less<>> m_Handlers;
};

}  // namespace phone
