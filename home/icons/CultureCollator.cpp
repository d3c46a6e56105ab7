/*
 * Keeps one ICU collator with the language it was made for and rebuilds it only when the language
 * differs.
 */
#include "home/icons/CultureCollator.h"

#include <memory>
#include <string>

#include <unicode/locid.h>

#include "ui/localization/Localization.h"

namespace dirudu {

const icu::Collator* CultureCollator() {
    static std::string s_Language;
    static std::unique_ptr<icu::Collator> s_Collator;
    const std::string& language = Localization::CurrentLanguageType();
    if (s_Collator && s_Language == language) return s_Collator.get();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = language.empty() ? icu::Locale::getRoot() : icu::Locale(language.c_str());
    s_Collator.reset(icu::Collator::createInstance(locale, status));
    // A failed collator is dropped, so the test above misses and the next call tries again, even
    // for the same language.
    if (U_FAILURE(status)) s_Collator.reset();
    s_Language = language;
    return s_Collator.get();
}

}  // namespace dirudu
