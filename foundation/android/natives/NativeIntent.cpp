/*
 * Reads string and integer extras from a Java intent.
 */
#include "foundation/android/natives/NativeIntent.h"

namespace dirudu {

std::optional<std::string> NativeIntent::GetStringExtra(const std::string& name) const
{
    return m_NativeObject.Call<std::optional<std::string>>("getStringExtra", name);
}

int32_t NativeIntent::GetIntExtra(const std::string& name) const
{
    // The 0 is the default handed to Android, so a stored 0 and a missing extra look the same.
    return m_NativeObject.Call<int32_t>("getIntExtra", name, int32_t{0});
}

} // namespace dirudu
