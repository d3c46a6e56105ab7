#pragma once

#include <string>

namespace dirudu::photo {

class IGalleryContentObserverListener;

// The desktop provider's change observer: forwards each change to its listener.
class MockGalleryContentObserver {
public:
    void SetContentObserverListener(IGalleryContentObserverListener* listener) { m_Listener = listener; }
    void OnChange(bool selfChange, const std::string& uri);

private:
    IGalleryContentObserverListener* m_Listener = nullptr;
};

}  // namespace dirudu::photo
