#include "home/dialogs/BaseDialog.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/DialogContainer.h"
#include "sdk/core/notices/NoticeViews.h"

namespace dirudu {

BaseDialog::~BaseDialog() { Hide(); }

void BaseDialog::Show() {
    if (m_Panel) return;
    m_ShownSeconds = 0.0f;
    const float width = PanelWidth();
    const float height = iconPath.empty() ? 160.0f : 260.0f;
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    m_Panel = notices::WorldCanvas("Dialog_" + (label.empty() ? std::to_string(id) : label), head,
                                   engine::Vector2(width, height));
    m_Panel->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, PANEL_DISTANCE));
    notices::Panel("Background", m_Panel->transform(), engine::Vector2(0, 0), engine::Vector2(width, height),
                   engine::Color(0.1f, 0.1f, 0.12f, 0.9f));
    if (!iconPath.empty() && engine::Templates::Exists(iconPath)) {
        engine::Ref<engine::SceneObject> icon = engine::Templates::Instantiate(iconPath, m_Panel->transform());
        if (icon) icon->transform()->SetLocalPosition(engine::Vector3(0.0f, 55.0f, 0.0f));
    }
    notices::Label("Message", m_Panel->transform(), engine::Vector2(0, iconPath.empty() ? 0.0f : -60.0f),
                   engine::Vector2(width - 40.0f, 120.0f), 28, message);
}

void BaseDialog::Hide() {
    if (m_Panel) engine::Object::Destroy(m_Panel);
    m_Panel = nullptr;
}

bool BaseDialog::Tick(float seconds) {
    if (!m_Panel) return false;
    m_ShownSeconds += seconds;
    return aliveTimeout > 0.0f && m_ShownSeconds >= aliveTimeout;
}

bool AddToDialogContainer(const std::shared_ptr<BaseDialog>& dialog, engine::Ref<DialogContainer> container) {
    if (!container) container = DialogContainer::Instance();
    if (!container) return false;
    container->Add(dialog);
    return true;
}

}  // namespace dirudu
