/*
 * Turns the phone gallery's objects into native values: records are filled field by field from a
 * row descriptor, and bitmaps stay phone objects. Calls go through the provider object made in the
 * constructor, or through the class handle for static methods. The two collection URIs are the
 * shared state; they are cached behind a mutex and serve both the observer registration and the
 * public getters.
 */
#include "apps/photos/photo/NativeGalleryDataProvider.h"

#include <mutex>
#include <stdexcept>

#include "apps/photos/photo/NativeFloatArray.h"
#include "apps/photos/photo/NativeGalleryContentObserver.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/android/natives/PhoneBound.h"

namespace dirudu::photo {

namespace {

// A collection URI with its text, which every record's URI is built from.
struct CachedUri {
    phone::JavaObject uri;
    std::string text;
};

// Guards both caches below. It is held only to check, copy or store an entry.
std::mutex s_UriMutex;
CachedUri s_ImagesUri;
CachedUri s_VideosUri;

// Returns a copy, so callers use the URI and its text after the lock is gone. An entry that does
// not belong to the running phone is fetched again and replaced.
CachedUri Fetch(CachedUri& cache, const char* method, const phone::JavaClass& nativeClass) {
    {
        std::lock_guard lock(s_UriMutex);
        if (IsFromRunningPhone(cache.uri)) return cache;
    }
    // The phone is called without the lock, so a slow call does not block readers of the other
    // URI. Two threads may both fetch; each returns its own result and the later store stays in
    // the cache.
    CachedUri fetched;
    fetched.uri = nativeClass.CallStatic<phone::JavaObject>(method);
    fetched.text = fetched.uri.Call<std::string>("toString");
    std::lock_guard lock(s_UriMutex);
    // Stored only after both phone calls succeeded: an exception from either leaves the old entry,
    // and the URI and its text always change together.
    cache = fetched;
    return fetched;
}

}  // namespace

NativeGalleryDataProvider::NativeGalleryDataProvider()
    : NativeGalleryWriter(NativeClass().New(NativeActivity::CurrentActivity())) {}

const phone::JavaClass& NativeGalleryDataProvider::NativeClass() {
    static const phone::JavaClass s_NativeClass(NATIVE_CLASS);
    return s_NativeClass;
}

phone::JavaObject NativeGalleryDataProvider::ParseUri(const std::string& uriString) { return NativeUri::Parse(uriString); }

// The result points into the descriptor's own property list, so the descriptor must outlive it.
// Properties without an attribute are left out, which lets Fill use the attribute unchecked.
std::vector<const RowProperty*> NativeGalleryDataProvider::CollectPropertyInterests(const RowDescriptor& descriptor) {
    std::vector<const RowProperty*> properties;
    for (const RowProperty& property : descriptor.Properties())
        if (property.Attribute) properties.push_back(&property);
    return properties;
}

// The declared property type picks the field type asked of the phone, so the record's declaration
// has to match the phone class's field. With Int32, for example, the field is read as a 32-bit
// integer.
RowFieldValue NativeGalleryDataProvider::GetNativeFieldValue(const phone::JavaObject& nativeObject,
                                                             const std::string& fieldName, const RowProperty& property) {
    switch (property.Type) {
    case RowPropertyType::Int32: return nativeObject.Get<std::int32_t>(fieldName);
    case RowPropertyType::String: return nativeObject.Get<std::string>(fieldName);
    case RowPropertyType::Double: return nativeObject.Get<double>(fieldName);
    case RowPropertyType::Float: return nativeObject.Get<float>(fieldName);
    case RowPropertyType::Bool: return nativeObject.Get<bool>(fieldName);
    default: throw std::invalid_argument("Unsupported property type " + property.TypeName);
    }
}

// The record must be of the type whose descriptor gave the properties, because the void pointer
// carries no type to check. If a field fails, the exception leaves the earlier ones already set;
// Records and Record then drop that local record.
void NativeGalleryDataProvider::Fill(const phone::JavaObject& item, const std::vector<const RowProperty*>& properties,
                                     void* record) {
    if (!item) throw std::invalid_argument("the gallery gave a null record");
    for (const RowProperty* property : properties) {
        RowFieldValue value = GetNativeFieldValue(item, property->Attribute->PropertyName(), *property);
        property->Set(record, std::move(value));
    }
}

phone::JavaObject NativeGalleryDataProvider::LoadThumbnail(const std::string& uriString, int width, int height,
                                                           bool flip) const {
    phone::JavaObject bitmap = m_NativeObject.Call<phone::JavaObject>("loadThumbnail", ParseUri(uriString),
                                                                      static_cast<std::int32_t>(width),
                                                                      static_cast<std::int32_t>(height));
    // Flipping is a second phone call on the finished bitmap, so a null bitmap is returned as it
    // is. LoadBitmap instead passes the flag along with its one call.
    if (flip && bitmap) return NativeClass().CallStatic<phone::JavaObject>("flipBitmap", bitmap);
    return bitmap;
}

phone::JavaObject NativeGalleryDataProvider::LoadBitmap(const std::string& uriString, int width, int height,
                                                        bool flip) const {
    return m_NativeObject.Call<phone::JavaObject>("loadBitmap", ParseUri(uriString), static_cast<std::int32_t>(width),
                                                  static_cast<std::int32_t>(height), flip);
}

bool NativeGalleryDataProvider::GetLatLong(const std::string& uriString, std::array<float, 2>& output) const {
    // The phone writes the position into this two-element array, since the call's own result only
    // tells whether there is one.
    phone::JavaObject array = NativeFloatArray::NewFloatArray(2);
    if (!m_NativeObject.Call<bool>("getLatLong", ParseUri(uriString), array)) return false;
    output[0] = NativeFloatArray::Get(array, 0);
    output[1] = NativeFloatArray::Get(array, 1);
    return true;
}

std::optional<NativeAddress> NativeGalleryDataProvider::GetAddress(float latitude, float longitude,
                                                                   const std::string& language) const {
    phone::JavaObject addresses = m_NativeObject.Call<phone::JavaObject>("getAddresses", latitude, longitude, language);
    // The null test has to come before isEmpty, and both before element 0 is asked for.
    if (!addresses || addresses.Call<bool>("isEmpty")) return std::nullopt;
    return NativeAddress(addresses.Call<phone::JavaObject>("get", static_cast<std::int32_t>(0)));
}

void NativeGalleryDataProvider::RegisterImagesObserver(const NativeGalleryContentObserver& observer) const {
    m_NativeObject.Call("registerObserver", J_IMAGES_EXTERNAL_CONTENT_URI(), true, observer.NativeObject());
}

void NativeGalleryDataProvider::RegisterVideosObserver(const NativeGalleryContentObserver& observer) const {
    m_NativeObject.Call("registerObserver", J_VEDIO_EXTERNAL_CONTENT_URI(), true, observer.NativeObject());
}

void NativeGalleryDataProvider::UnregisterObserver(const NativeGalleryContentObserver& observer) const {
    m_NativeObject.Call("unregisterObserver", observer.NativeObject());
}

phone::JavaObject NativeGalleryDataProvider::J_IMAGES_EXTERNAL_CONTENT_URI() {
    return Fetch(s_ImagesUri, "getImagesExternalContentUri", NativeClass()).uri;
}

phone::JavaObject NativeGalleryDataProvider::J_VEDIO_EXTERNAL_CONTENT_URI() {
    return Fetch(s_VideosUri, "getVideoExternalContentUri", NativeClass()).uri;
}

std::string NativeGalleryDataProvider::IMAGES_EXTERNAL_CONTENT_URI() {
    return Fetch(s_ImagesUri, "getImagesExternalContentUri", NativeClass()).text;
}

std::string NativeGalleryDataProvider::VEDIO_EXTERNAL_CONTENT_URI() {
    return Fetch(s_VideosUri, "getVideoExternalContentUri", NativeClass()).text;
}

}  // namespace dirudu::photo
