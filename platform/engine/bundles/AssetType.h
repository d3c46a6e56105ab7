#pragma once

#include <string>
#include <vector>

#include "engine/core/TypeId.h"
#include "engine/resources/Resources.h"

namespace engine {

// The kind of asset a load asks for: which files of a bundle can give it (by extension) and how
// their bytes become the object. Made from a type's resource hooks (see Resources), so a bundle
// decodes an asset exactly as Resources::Load would decode the same file.
struct AssetType {
    TypeId id = nullptr;
    std::vector<std::string> extensions;
    Resources::Loader loader;

    explicit operator bool() const { return id != nullptr && static_cast<bool>(loader); }

    template <class T>
        requires requires {
            T::ResourceExtensions();
            T::LoadResource(std::string{}, std::vector<std::uint8_t>{});
        }
    static AssetType Of() {
        return AssetType{TypeIdOf<T>(), T::ResourceExtensions(), &T::LoadResource};
    }
};

}  // namespace engine
