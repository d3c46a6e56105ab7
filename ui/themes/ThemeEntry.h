#pragma once

namespace dirudu {

// Base of the look entries a theme holds; themed elements read them by name and kind.
class ThemeEntry {
public:
    virtual ~ThemeEntry() = default;
};

}  // namespace dirudu
