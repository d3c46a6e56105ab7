#include "home/icons/rurir/RURirLocalization.h"

#include "ui/localization/Localization.h"

namespace dirudu {

std::string RURirLocalization::GetText(const std::string& key) {
    const std::string& text = Localization::GetText(key);
    return text.empty() ? key : text;
}

}  // namespace dirudu
