#include "ui/localization/Localization.h"

#include <utility>

#include "engine/app/Debug.h"

namespace dirudu {

namespace {
Localization::TextSource& RegisteredSource() {
    static Localization::TextSource s_Source;
    return s_Source;
}
}  // namespace

void Localization::RegisterTextSource(TextSource source) { RegisteredSource() = std::move(source); }

std::string Localization::GetText(const std::string& key) {
    if (key.empty()) return {};
    std::optional<std::string> text;
    if (const TextSource& source = RegisteredSource()) text = source(key);
    if (!text) {
        engine::Debug::LogWarning("Get localization text failed, language key = " + key);
        return {};
    }
    return *text;
}

}  // namespace dirudu
