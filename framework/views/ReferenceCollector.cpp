/*
 * Keeps a record list and the lookup table built from it. Until the first Refresh, Add only grows
 * the list, so a repeated key raises no exception there.
 */
#include "framework/views/ReferenceCollector.h"

#include "foundation/text/ArgumentException.h"

namespace dirudu {

engine::Ref<engine::SceneObject> ReferenceCollector::go() {
    // Asked for once, then kept.
    if (!_go) _go = sceneObject();
    return _go;
}

void ReferenceCollector::Add(const std::string& key, const engine::Ref<engine::Object>& obj) {
    data.push_back({key, obj});
    if (!inited) return;
    if (!dict.emplace(key, obj).second)
        throw ArgumentException("An item with the same key has already been added. Key: " + key, "key");
}

void ReferenceCollector::Refresh() {
    dict.clear();
    for (const auto& record : data) dict.emplace(record.key, record.gameObject);
    inited = true;
}

}  // namespace dirudu
