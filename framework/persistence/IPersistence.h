#pragma once

#include <string>

namespace dirudu {

// The storage behind the key-value store.
class IPersistence {
public:
    virtual ~IPersistence() = default;
    // The stored text, empty when there is none. Throws when it exists but cannot be read.
    virtual std::string DownLoad() = 0;
    // Stores the text, replacing what was stored; throws when it cannot.
    virtual void Upload(const std::string& val) = 0;
    // Moves the stored text out of the way (kept for inspection) so that a fresh store can start.
    virtual void KeepAside() = 0;
};

}  // namespace dirudu
