/*
 * Parses text into Java Uri objects and reads their parts, each read being a call to the Java
 * side.
 */
#include "foundation/android/natives/NativeUri.h"

#include "phone/JavaClass.h"

namespace dirudu {

std::optional<NativeUri> NativeUri::Create(const phone::JavaObject& nativeObject)
{
    // Lets a caller turn a handle that may be null, such as the result of
    // NativeContentResolver::Insert, into an optional.
    if (nativeObject.IsNull()) return std::nullopt;
    return NativeUri(nativeObject);
}

phone::JavaObject NativeUri::Parse(const std::string& uriString)
{
    return phone::JavaClass("android.net.Uri").CallStatic<phone::JavaObject>("parse", uriString);
}

std::string NativeUri::GetScheme() const
{
    return m_NativeObject.Call<std::string>("getScheme");
}

std::string NativeUri::ToString() const
{
    return m_NativeObject.Call<std::string>("toString");
}

std::string NativeUri::GetLastPathSegment() const
{
    return m_NativeObject.Call<std::string>("getLastPathSegment");
}

} // namespace dirudu
