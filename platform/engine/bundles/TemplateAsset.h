#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;

// A view template named by an asset: a ".template" file whose text is the path of a template
// registered with Templates ("Samples/Cube"). Bundles ship it so that code loads a model by
// asset name and builds copies of it.
class TemplateAsset : public Object {
public:
    explicit TemplateAsset(std::string templatePath) : m_TemplatePath(std::move(templatePath)) {}

    const std::string& templatePath() const { return m_TemplatePath; }
    // A new copy under parent; null (logged) when the template is not registered.
    Ref<SceneObject> Instantiate(const Ref<Transform>& parent = nullptr) const;

    static std::vector<std::string> ResourceExtensions() { return {".template"}; }
    static Ref<Object> LoadResource(const std::string& path, std::vector<std::uint8_t> bytes);

private:
    std::string m_TemplatePath;
};

}  // namespace engine
