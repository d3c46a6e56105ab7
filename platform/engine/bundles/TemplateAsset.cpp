/*
 * Reads a small text file as the path of a template and keeps that path, which is looked up only
 * when a copy is asked for.
 */
#include "engine/bundles/TemplateAsset.h"

#include <cctype>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"

namespace engine {

Ref<SceneObject> TemplateAsset::Instantiate(const Ref<Transform>& parent) const {
    return Templates::Instantiate(m_TemplatePath, parent);
}

Ref<Object> TemplateAsset::LoadResource(const std::string& path, std::vector<std::uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    std::size_t begin = 0;
    while (begin < text.size() && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    text.erase(0, begin);
    // Only the ends were trimmed, so "Samples/Cube" with a final line break is accepted, while a
    // break still inside means several lines.
    if (text.empty() || text.find('\n') != std::string::npos) {
        Debug::LogError("TemplateAsset: '" + path + "' names no template");
        return {};
    }
    return Object::New<TemplateAsset>(std::move(text));
}

}  // namespace engine
