#include "home/icons/launcher/AndroidPackage.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "home/icons/launcher/AppInfoItem.h"
#include "home/icons/launcher/LauncherTemplates.h"

namespace dirudu {

AndroidPackage::AndroidPackage(PackageInfo info) : m_PackageInfo(std::move(info)) {}

engine::Ref<AppInfoItem> AndroidPackage::LoadIcon() {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(LauncherTemplates::APP_INFO_ITEM);
    if (!object) return {};
    object->SetName(m_PackageInfo.applicationName);
    m_Icon = object->GetComponent<AppInfoItem>();
    if (m_Icon) m_Icon->SetPackageInfo(m_PackageInfo);
    return m_Icon;
}

void AndroidPackage::RemoveIcon() {
    if (m_Icon) engine::Object::Destroy(m_Icon->sceneObject());
    m_Icon = nullptr;
}

}  // namespace dirudu
