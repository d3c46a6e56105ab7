/*
 * Forwards content-provider calls to the Java resolver held in m_NativeObject. Text Uris are first
 * turned into Java Uri objects by NativeUri::Parse, and optional arguments pass through ToJava, so
 * an absent one arrives as a Java null. Query hands back an owning cursor wrapper, while the other
 * calls return a raw handle, a row count or nothing.
 */
#include "foundation/android/natives/NativeContentResolver.h"

#include "foundation/android/natives/NativeContentValues.h"
#include "foundation/android/natives/NativeCursor.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/android/natives/NativeValues.h"

namespace dirudu {

// On Android a null projection asks for all columns and a null selection for all rows. Each ? in
// the selection takes the next entry of selectionArgs: "_id=?" with {"7"} matches the row whose
// _id is 7.
std::unique_ptr<NativeCursor> NativeContentResolver::Query(const NativeUri& uri, const Texts& projection,
                                                           const Text& selection, const Texts& selectionArgs,
                                                           const Text& sortOrder) const
{
    auto cursor = m_NativeObject.Call<phone::JavaObject>("query", uri.NativeObject(), ToJava(projection),
                                                         ToJava(selection), ToJava(selectionArgs), ToJava(sortOrder));
    // The wrapper now owns the cursor and closes it when destroyed. Test HasNativeObject() before
    // reading directly from it, since the handle inside may be null.
    return std::make_unique<NativeCursor>(std::move(cursor));
}

std::unique_ptr<NativeCursor> NativeContentResolver::Query(const std::string& uriString, const Texts& projection,
                                                           const Text& selection, const Texts& selectionArgs,
                                                           const Text& sortOrder) const
{
    return Query(NativeUri(NativeUri::Parse(uriString)), projection, selection, selectionArgs, sortOrder);
}

phone::JavaObject NativeContentResolver::Insert(const std::string& uriString, const NativeContentValues& values) const
{
    return m_NativeObject.Call<phone::JavaObject>("insert", NativeUri::Parse(uriString), values.NativeObject());
}

// Returns the provider's count of updated rows. An absent where becomes null, which to Android
// means every row under the Uri.
int32_t NativeContentResolver::Update(const std::string& uriString, const NativeContentValues& values,
                                      const Text& where, const Texts& selectionArgs) const
{
    return m_NativeObject.Call<int32_t>("update", NativeUri::Parse(uriString), values.NativeObject(), ToJava(where),
                                        ToJava(selectionArgs));
}

// As with Update, an absent where does not limit the delete to any rows.
int32_t NativeContentResolver::Delete(const std::string& uriString, const Text& where, const Texts& selectionArgs) const
{
    return m_NativeObject.Call<int32_t>("delete", NativeUri::Parse(uriString), ToJava(where), ToJava(selectionArgs));
}

phone::JavaObject NativeContentResolver::OpenInputStream(const std::string& uriString) const
{
    return m_NativeObject.Call<phone::JavaObject>("openInputStream", NativeUri::Parse(uriString));
}

void NativeContentResolver::RegisterContentObserver(const std::string& uriString, bool notifyForDescendants,
                                                    const phone::JavaObject& contentObserver) const
{
    m_NativeObject.Call("registerContentObserver", NativeUri::Parse(uriString), notifyForDescendants, contentObserver);
}

// Pass the same Java observer object that was registered, because Android finds the registration
// by it.
void NativeContentResolver::UnregisterContentObserver(const phone::JavaObject& contentObserver) const
{
    m_NativeObject.Call("unregisterContentObserver", contentObserver);
}

} // namespace dirudu
