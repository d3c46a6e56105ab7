/*
 * Connects a themed element to the current theme. Enabling registers it and disabling removes it;
 * in between, the manager calls OnUIChanged. That stores the flag or entry found under m_Id and
 * calls UpdateUI, where derived classes read it back through the typed getters.
 */
#include "ui/themes/ARThemeUIBase.h"

#include "engine/core/SceneObject.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/TypeName.h"
#include "ui/themes/ThemeData.h"
#include "ui/themes/ThemeManager.h"

namespace dirudu {

// Once the themes are loaded, Regist calls OnUIChanged at once, so m_Id has to be set before the
// element is enabled.
void ARThemeUIBase::OnEnable() { ThemeManager::Instance().Regist(this); }

void ARThemeUIBase::OnDisable() { ThemeManager::Instance().Remove(this); }

void ARThemeUIBase::OnUIChanged() {
    if (m_Id.empty()) {
        ZVLogger::Error("The id must be set which gameobject is {0}", sceneObject()->name());
        return;
    }
    // Holding the shared pointer keeps the theme alive, and with it the entry inside it that
    // m_FlexibleObjectData points to.
    m_UIData = ThemeManager::Instance().CurrentTheme();
    // Nothing of an earlier theme stays readable once another is current.
    m_FlexibleObjectData = std::monostate();
    if (!m_UIData) return;
    // This tests whether the flag exists, not its value: a flag that is false still reaches
    // UpdateUI.
    if (const std::optional<bool> flag = m_UIData->GetFlag(m_Id)) {
        m_FlexibleObjectData = *flag;
    } else if (const ThemeEntry* entry = m_UIData->GetEntry<ThemeEntry>(m_Id)) {
        m_FlexibleObjectData = entry;
    } else {
        // For a name the theme lacks, the element keeps its present look and nothing is logged
        // here.
        return;
    }
    UpdateUI();
}

std::optional<bool> ARThemeUIBase::GetFlexibleFlag() const {
    if (std::holds_alternative<bool>(m_FlexibleObjectData)) return std::get<bool>(m_FlexibleObjectData);
    if (std::holds_alternative<std::monostate>(m_FlexibleObjectData)) {
        ReportMissing();
        return false;
    }
    ReportKind(typeid(bool), KindOfStored());
    return std::nullopt;
}

std::string ARThemeUIBase::KindOfStored() const {
    if (std::holds_alternative<bool>(m_FlexibleObjectData)) return "Boolean";
    // ThemeEntry is polymorphic, so typeid on the entry itself gives its real type, such as
    // ColorData.
    if (const auto* entry = std::get_if<const ThemeEntry*>(&m_FlexibleObjectData)) return GetTypeShortName(typeid(**entry));
    return "null";
}

void ARThemeUIBase::ReportMissing() const {
    ZVLogger::Error("[ARThemeUIBase] FlexibleObjectData is null. gameobject:" + sceneObject()->name());
}

void ARThemeUIBase::ReportKind(const std::type_info& expected, const std::string& stored) const {
    const std::string expectedName = expected == typeid(bool) ? std::string("Boolean") : GetTypeShortName(expected);
    ZVLogger::Error("Data type is incorrectness gameobject:{0} id:{1} T:{2} origin:{3}",
                    {sceneObject()->name(), m_Id, expectedName, stored});
}

}  // namespace dirudu
