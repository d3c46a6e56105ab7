#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "foundation/dispatch/Delegate.h"
#include "foundation/textures/SharedTexture.h"

namespace dirudu {

// A combinable callback from a package name to its picture: callbacks are added and removed like
// listeners; calling runs each in the order added and answers the last one's picture (none when
// there is no callback).
class IconTextureSource {
public:
    using Callback = Delegate<SharedTexture(const std::string& packageName)>;

    IconTextureSource& operator+=(Callback callback);
    // Removes the last callback added that is the same listener.
    IconTextureSource& operator-=(const Callback& callback);
    explicit operator bool() const { return !m_Callbacks.empty(); }
    std::size_t Count() const { return m_Callbacks.size(); }

    SharedTexture operator()(const std::string& packageName) const;

private:
    std::vector<Callback> m_Callbacks;
};

}  // namespace dirudu
