#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "foundation/logging/ZVLogger.h"
#include "intake/JsonDepth.h"

namespace dirudu {

// A list of records kept in a JSON text asset (an array of T). Read on the first call that finds
// the asset and kept; a missing asset answers none and is looked for again next time.
template <class T>
class ResourceManifest {
public:
    explicit ResourceManifest(std::string path) : m_Path(std::move(path)) {}

    const std::optional<std::vector<T>>& ToList() {
        if (m_Data) return m_Data;
        // Assets are found by their path without extension.
        std::string asset = m_Path;
        if (const std::size_t dot = asset.rfind('.'); dot != std::string::npos && asset.find('/', dot) == std::string::npos)
            asset.erase(dot);
        const std::optional<std::string> text = engine::Resources::LoadText(asset);
        if (!text) return m_Data;
        try {
            m_Data = intake::ParseJson(*text).get<std::vector<T>>();
        } catch (const std::exception& e) {
            // A damaged manifest reads as empty rather than being parsed again every lookup.
            ZVLogger::Error("[ResourceManifest] " + m_Path + " cannot be read: " + e.what());
            m_Data = std::vector<T>{};
        }
        return m_Data;
    }

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
    std::optional<std::vector<T>> m_Data;
};

}  // namespace dirudu
