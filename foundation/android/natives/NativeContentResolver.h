#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "phone/JavaObject.h"

namespace dirudu {

class NativeContentValues;
class NativeCursor;
class NativeUri;

// The Android content resolver.
class NativeContentResolver {
public:
    using Texts = std::optional<std::vector<std::string>>;
    using Text = std::optional<std::string>;

    explicit NativeContentResolver(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}

    const phone::JavaObject& NativeObject() const { return m_NativeObject; }

    // The cursor is wrapped even when the provider answered none.
    std::unique_ptr<NativeCursor> Query(const NativeUri& uri, const Texts& projection, const Text& selection,
                                        const Texts& selectionArgs, const Text& sortOrder) const;
    std::unique_ptr<NativeCursor> Query(const std::string& uriString, const Texts& projection,
                                        const Text& selection, const Texts& selectionArgs,
                                        const Text& sortOrder) const;
    // The handle of the new row's Uri (null when the provider gave none).
    phone::JavaObject Insert(const std::string& uriString, const NativeContentValues& values) const;
    int32_t Update(const std::string& uriString, const NativeContentValues& values, const Text& where,
                   const Texts& selectionArgs) const;
    // The number of rows the provider deleted.
    int32_t Delete(const std::string& uriString, const Text& where, const Texts& selectionArgs) const;
    // A java.io.InputStream handle; the caller closes it ("close") once it has read it.
    phone::JavaObject OpenInputStream(const std::string& uriString) const;
    void RegisterContentObserver(const std::string& uriString, bool notifyForDescendants,
                                 const phone::JavaObject& contentObserver) const;
    void UnregisterContentObserver(const phone::JavaObject& contentObserver) const;

private:
    phone::JavaObject m_NativeObject;
};

} // namespace dirudu
