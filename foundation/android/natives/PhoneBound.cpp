/*
 * Compares the phone id stored in a handle with that of the phone running now.
 */
#include "foundation/android/natives/PhoneBound.h"

#include "phone/Phone.h"

namespace dirudu {

bool IsFromRunningPhone(const phone::JavaObject& object)
{
    phone::Phone* running = phone::Phone::Current();
    return running && object.Ref() && object.Ref()->PhoneId() == running->Id();
}

} // namespace dirudu
