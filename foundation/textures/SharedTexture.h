#pragma once

#include <cstddef>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A texture held by several owners at once (the texture service's pools, named texture caches,
// callers): it is destroyed once the last copy of the handle is gone, so no holder is left with
// a texture another one destroyed. The size is recorded when the texture is adopted, so a cache
// can still count an entry whose texture someone destroyed directly.
// Main thread; a last copy dropped on another thread has the texture destroyed on the main thread.
class SharedTexture {
public:
    SharedTexture() = default;
    SharedTexture(std::nullptr_t) {}

    // Takes ownership of the texture; an absent texture gives an empty handle.
    static SharedTexture Adopt(const engine::Ref<engine::Texture2D>& texture);

    // Null when the handle is empty or the texture was destroyed.
    engine::Ref<engine::Texture2D> Get() const;
    // Throws engine::MissingReferenceException when there is no live texture.
    engine::Texture2D* operator->() const;
    explicit operator bool() const;
    bool operator==(std::nullptr_t) const { return !static_cast<bool>(*this); }
    // The same adopted texture.
    bool operator==(const SharedTexture& other) const { return m_Owner == other.m_Owner; }

    // Size at adoption (0 for an empty handle).
    int width() const;
    int height() const;
    // How many handles share the texture.
    long UseCount() const { return m_Owner.use_count(); }

private:
    struct Owner;
    std::shared_ptr<Owner> m_Owner;
};

}  // namespace dirudu
