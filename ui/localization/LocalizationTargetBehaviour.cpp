/*
 * Ties a text target's registration to its enabled state and remembers which language it last
 * showed. Enabling adds it to the Localization targets and may refresh it at once; disabling or
 * destroying it takes it out again.
 */
#include "ui/localization/LocalizationTargetBehaviour.h"

#include "foundation/logging/ZVLogger.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void LocalizationTargetBehaviour::OnEnable() {
    Localization::AddTarget(this);
    if (RefreshesOnEnable()) Onlocalization();
}

void LocalizationTargetBehaviour::OnDisable() { Localization::RemoveTarget(this); }

// A target destroyed without being disabled (DestroyImmediate of an inactive parent) is never left behind.
LocalizationTargetBehaviour::~LocalizationTargetBehaviour() { Localization::RemoveTarget(this); }

bool LocalizationTargetBehaviour::TakeCurrentLanguage() {
    const std::string& current = Localization::CurrentLanguageType();
    // The optional starts empty, and an empty optional equals no string, so the first call stores
    // the language and returns true.
    if (m_CurrentLanguageType == current) return false;
    m_CurrentLanguageType = current;
    return true;
}

void LocalizationTargetBehaviour::DisableForMissingElement(const char* message) {
    ZVLogger::Error(message);
    SetEnabled(false);
}

}  // namespace dirudu
