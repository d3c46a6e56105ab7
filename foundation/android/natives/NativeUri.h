/*
 * Holds a Java Uri handle, made from text or taken from an existing object, and exposes its parts.
 */
#pragma once

#include <optional>
#include <string>

#include "phone/JavaObject.h"

namespace dirudu {

// An Android Uri.
class NativeUri {
public:
    // Takes the handle unchecked; use Create when it may be null.
    explicit NativeUri(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}
    // Parse is static, so it can run here before the object has any members.
    explicit NativeUri(const std::string& uriString) : m_NativeObject(Parse(uriString)) {}

    // Nothing for a null handle.
    static std::optional<NativeUri> Create(const phone::JavaObject& nativeObject);
    // android.net.Uri.parse(uriString).
    static phone::JavaObject Parse(const std::string& uriString);

    const phone::JavaObject& NativeObject() const { return m_NativeObject; }
    std::string GetScheme() const;
    std::string ToString() const;
    std::string GetLastPathSegment() const;

private:
    phone::JavaObject m_NativeObject;
};

} // namespace dirudu
