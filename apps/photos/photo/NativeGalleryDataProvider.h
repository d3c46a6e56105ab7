#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apps/photos/photo/NativeAddress.h"
#include "foundation/android/natives/NativeGalleryWriter.h"
#include "foundation/android/natives/RowDescriptor.h"
#include "phone/JavaClass.h"
#include "phone/JavaObject.h"

namespace dirudu::photo {

class NativeGalleryContentObserver;

// The one bridge to the phone's media store: the phone side's gallery provider, made with the current
// activity. Lists and looks up images and videos as records filled by column name, decodes bitmaps and
// video thumbnails, reads positions and addresses, inserts media and registers change observers. Every
// call goes to the phone synchronously on the calling thread; the phone's failures are raised as they
// come (phone::JavaException), for the callers to handle.
class NativeGalleryDataProvider : public NativeGalleryWriter {
public:
    NativeGalleryDataProvider();

    // Every image (video) of the phone as a record of type T, in the phone side's order; empty when
    // there is none.
    template <class T>
    std::vector<T> GetImageInfos() const {
        return Records<T>(m_NativeObject.Call<phone::JavaObject>("getImageInfos"));
    }
    template <class T>
    std::vector<T> GetVideoInfos() const {
        return Records<T>(m_NativeObject.Call<phone::JavaObject>("getVideoInfos"));
    }
    // The one item of that content URI, or none.
    template <class T>
    std::optional<T> GetImageInfo(const std::string& uriString) const {
        return Record<T>(m_NativeObject.Call<phone::JavaObject>("getImageInfo", ParseUri(uriString)));
    }
    template <class T>
    std::optional<T> GetVideoInfo(const std::string& uriString) const {
        return Record<T>(m_NativeObject.Call<phone::JavaObject>("getVideoInfo", ParseUri(uriString)));
    }
    // The column-marked properties of T, in declaration order.
    template <class T>
    static std::vector<const RowProperty*> CollectPropertyInterests() {
        return CollectPropertyInterests(RowDescriptorOf<T>());
    }
    static std::vector<const RowProperty*> CollectPropertyInterests(const RowDescriptor& descriptor);

    // The phone side's bitmap of the item fitted to about width x height (a video's frame), or null.
    phone::JavaObject LoadThumbnail(const std::string& uriString, int width, int height, bool flip) const;
    phone::JavaObject LoadBitmap(const std::string& uriString, int width, int height, bool flip) const;
    // True with latitude and longitude in output; false, output untouched, without a position.
    bool GetLatLong(const std::string& uriString, std::array<float, 2>& output) const;
    // The first address of the position, or none when the phone knows none.
    std::optional<NativeAddress> GetAddress(float latitude, float longitude, const std::string& language) const;
    void RegisterImagesObserver(const NativeGalleryContentObserver& observer) const;
    void RegisterVideosObserver(const NativeGalleryContentObserver& observer) const;
    void UnregisterObserver(const NativeGalleryContentObserver& observer) const;

    // The media store's collection URIs, fetched once per phone and kept.
    static phone::JavaObject J_IMAGES_EXTERNAL_CONTENT_URI();
    static phone::JavaObject J_VEDIO_EXTERNAL_CONTENT_URI();
    static std::string IMAGES_EXTERNAL_CONTENT_URI();
    static std::string VEDIO_EXTERNAL_CONTENT_URI();

    // The named public field of a phone-side record, read as the property's type; "Unsupported
    // property type <name>" (std::invalid_argument) for a type other than int, string, double,
    // float or bool.
    static RowFieldValue GetNativeFieldValue(const phone::JavaObject& nativeObject, const std::string& fieldName,
                                             const RowProperty& property);

private:
    static const phone::JavaClass& NativeClass();
    static phone::JavaObject ParseUri(const std::string& uriString);
    static void Fill(const phone::JavaObject& item, const std::vector<const RowProperty*>& properties, void* record);

    template <class T>
    static std::vector<T> Records(const phone::JavaObject& list) {
        std::vector<T> records;
        const std::vector<const RowProperty*> properties = CollectPropertyInterests<T>();
        const std::int32_t size = list.Call<std::int32_t>("size");
        if (size <= 0) return records;
        records.reserve(static_cast<std::size_t>(size));
        for (std::int32_t i = 0; i < size; ++i) {
            T record;
            Fill(list.Call<phone::JavaObject>("get", i), properties, &record);
            records.push_back(std::move(record));
        }
        return records;
    }
    template <class T>
    static std::optional<T> Record(const phone::JavaObject& item) {
        if (!item) return std::nullopt;
        T record;
        Fill(item, CollectPropertyInterests<T>(), &record);
        return record;
    }
};

}  // namespace dirudu::photo
