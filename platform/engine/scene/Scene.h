#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// A loaded (or once loaded) scene, by handle. A handle whose scene was unloaded is no longer valid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : m_Handle(handle) {}

    int handle() const { return m_Handle; }
    bool IsValid() const;
    const std::string& name() const;
    const std::string& path() const;
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    // The root objects in sibling order.
    std::vector<Ref<SceneObject>> GetRootObjects() const;

    bool operator==(const Scene& other) const { return m_Handle == other.m_Handle; }

private:
    int m_Handle = 0;
};

}  // namespace engine
