#pragma once
// android.content.pm.ApplicationInfo and PackageInfo of one installed package.
#include "phone/ClassRegistry.h"
#include "phone/app/PackageRegistry.h"

namespace phone {

class PackageObject : public PhoneObject {
 public:
  PackageObject(const JavaClassInfo& cls, std::uint64_t id, PackageRecord record)
      : PhoneObject(cls, id), m_Record(std::move(record)) {}
  const PackageRecord& Record() const { return m_Record; }

 private:
  const PackageRecord m_Record;
};

}  // namespace phone
