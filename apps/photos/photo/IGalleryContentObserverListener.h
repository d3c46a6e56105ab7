#pragma once

#include <string>

namespace dirudu::photo {

// Told of a change of the phone's images or videos, on the main thread.
class IGalleryContentObserverListener {
public:
    virtual ~IGalleryContentObserverListener() = default;
    virtual void OnChange(bool selfChange, const std::string& uri) = 0;
};

}  // namespace dirudu::photo
