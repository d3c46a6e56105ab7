#include "framework/uikit/LocalizedText.h"

#include <utility>

#include "engine/app/Debug.h"

namespace dirudu {
namespace {

LocalizedText::Lookup& Registered() {
    static LocalizedText::Lookup s_Lookup;
    return s_Lookup;
}

}  // namespace

void LocalizedText::Register(Lookup lookup) { Registered() = std::move(lookup); }

std::string LocalizedText::GetText(const std::string& key) {
    if (key.empty()) return {};
    const Lookup& lookup = Registered();
    if (!lookup) {
        engine::Debug::LogWarning("[LocalizedText] No localisation is registered; the text of " + key + " is empty.");
        return {};
    }
    return lookup(key);
}

}  // namespace dirudu
