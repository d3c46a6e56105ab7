#include "phone/JavaException.h"

namespace phone {

namespace {
std::string Compose(const std::string& javaClass, const std::string& message) {
  return message.empty() ? javaClass : javaClass + ": " + message;
}
}  // namespace

JavaException::JavaException(std::string javaClass, std::string message)
    : std::runtime_error(Compose(javaClass, message)), m_JavaClass(std::move(javaClass)), m_Message(std::move(message)) {}

JavaException JavaException::NoSuchMethod(const std::string& method, const std::string& className) {
  return JavaException("java.lang.NoSuchMethodError", "no method " + method + " in class " + className);
}

JavaException JavaException::ClassNotFound(const std::string& className) {
  return JavaException("java.lang.ClassNotFoundException", className);
}

JavaException JavaException::IllegalArgument(const std::string& message) {
  return JavaException("java.lang.IllegalArgumentException", message);
}

JavaException JavaException::IllegalState(const std::string& message) {
  return JavaException("java.lang.IllegalStateException", message);
}

JavaException JavaException::NullPointer(const std::string& message) {
  return JavaException("java.lang.NullPointerException", message);
}

}  // namespace phone
