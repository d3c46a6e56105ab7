#pragma once
// A Java exception raised at a bridge call: its Java class and message, written as Java prints them.
#include <stdexcept>
#include <string>

namespace phone {

class JavaException : public std::runtime_error {
 public:
  // what() is "<javaClass>: <message>", or just the class when the message is empty.
  JavaException(std::string javaClass, std::string message);

  const std::string& JavaClassName() const { return m_JavaClass; }
  const std::string& Message() const { return m_Message; }

  static JavaException NoSuchMethod(const std::string& method, const std::string& className);
  static JavaException ClassNotFound(const std::string& className);
  static JavaException IllegalArgument(const std::string& message);
  static JavaException IllegalState(const std::string& message);
  static JavaException NullPointer(const std::string& message);

 private:
  std::string m_JavaClass;
  std::string m_Message;
};

}  // namespace phone
