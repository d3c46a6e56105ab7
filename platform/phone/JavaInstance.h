#pragma once
// The base of every Java object the bridge can reach: the phone's own objects and the system's proxies.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "phone/JavaValue.h"

namespace phone {

class JavaClassInfo;

class JavaInstance : public std::enable_shared_from_this<JavaInstance> {
 public:
  virtual ~JavaInstance() = default;
  JavaInstance(const JavaInstance&) = delete;
  JavaInstance& operator=(const JavaInstance&) = delete;

  virtual std::string ClassName() const;
  virtual bool IsInstanceOf(std::string_view className) const;

  // Calls a method by name; `wanted` is the result type the caller reads (Void discards the result).
  virtual JavaValue Dispatch(std::string_view method, const JavaArgs& args, const JavaType& wanted);
  virtual JavaValue GetField(std::string_view name, const JavaType& wanted);
  virtual void SetField(std::string_view name, const JavaValue& value);

  // The phone that made this object (0 for the system's proxies, which belong to no phone).
  std::uint64_t PhoneId() const { return m_PhoneId; }
  const JavaClassInfo* ClassInfo() const { return m_Class; }

 protected:
  JavaInstance() = default;
  JavaInstance(const JavaClassInfo& cls, std::uint64_t phoneId) : m_Class(&cls), m_PhoneId(phoneId) {}

 private:
  const JavaClassInfo* m_Class = nullptr;
  std::uint64_t m_PhoneId = 0;
};

}  // namespace phone
