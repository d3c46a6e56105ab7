/*
 * Looks up Android resource ids by name at run time.
 */
#include "foundation/android/natives/NativeResources.h"

namespace dirudu {

int32_t NativeResources::GetIdentifier(const std::string& name, const std::string& defType,
                                       const std::string& defPackage) const
{
    // Android answers 0 when no resource matches.
    return m_NativeObject.Call<int32_t>("getIdentifier", name, defType, defPackage);
}

} // namespace dirudu
