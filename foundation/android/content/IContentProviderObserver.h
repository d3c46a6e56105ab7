#pragma once

#include <optional>

#include "foundation/android/natives/NativeUri.h"

namespace dirudu {

// Told of changes under a content URI, on the main thread.
class IContentProviderObserver {
public:
    virtual ~IContentProviderObserver() = default;
    virtual void OnChange(bool selfChange, const std::optional<NativeUri>& uri) = 0;
};

} // namespace dirudu
