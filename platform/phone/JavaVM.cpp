#include "phone/JavaVM.h"

#include <thread>

#include "phone/Phone.h"

namespace phone {

bool JavaVM::AttachCurrentThread() {
  Phone* phone = Phone::Current();
  if (phone == nullptr) return false;
  phone->Attach(std::this_thread::get_id());
  return true;
}

bool JavaVM::DetachCurrentThread() {
  Phone* phone = Phone::Current();
  if (phone == nullptr) return false;
  phone->Detach(std::this_thread::get_id());
  return true;
}

bool JavaVM::IsCurrentThreadAttached() {
  Phone* phone = Phone::Current();
  return phone != nullptr && phone->IsAttached(std::this_thread::get_id());
}

ScopedJavaThread::ScopedJavaThread() {
  if (!JavaVM::IsCurrentThreadAttached()) m_Attached = JavaVM::AttachCurrentThread();
}

ScopedJavaThread::~ScopedJavaThread() {
  if (m_Attached) JavaVM::DetachCurrentThread();
}

}  // namespace phone
