/*
 * Fills a dialog with one icon and a message and adds it to its container once it is complete. The
 * icon is either a texture, shown in the raw image that Awake hides at first, or a scene object
 * hung under the icon anchor.
 */
#include "home/dialogs/SimpleDialog_Common.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace dirudu {

void SimpleDialog_Common::Awake() {
    IconMessageDialogBase::Awake();
    if (m_IconRawImage) m_IconRawImage->sceneObject()->SetActive(false);
}

void SimpleDialog_Common::SetIcon(const engine::Ref<engine::Texture>& texture) {
    if (!m_IconRawImage) return;
    m_IconRawImage->SetTexture(texture);
    m_IconRawImage->sceneObject()->SetActive(true);
}

void SimpleDialog_Common::SetIcon(const engine::Ref<engine::SceneObject>& icon) {
    // Setting the object already held must not destroy it, hence the comparison; a null icon
    // destroys the held one and leaves none.
    if (m_IconObject && m_IconObject != icon) engine::Object::Destroy(m_IconObject);
    m_IconObject = icon;
    m_IconPath.clear();
    if (icon) icon->transform()->SetParent(m_IconAnchor, false);
}

void SimpleDialog_Common::SetMessage(const std::string& message) {
    if (m_Message) m_Message->SetText(message);
}

engine::Ref<SimpleDialog_Common> SimpleDialog_Common::Builder::Create(engine::Ref<DialogContainer> container) {
    // False leaves the adding to the Add call below, so the container gets the dialog with its
    // icon, text, priority and label in place.
    engine::Ref<SimpleDialog_Common> dialog = BaseDialogBuilder<SimpleDialog_Common>::Create(container, false);
    if (!dialog) return nullptr;
    if (!m_IconPath.empty()) dialog->SetIcon(m_IconPath);
    else if (m_IconObject) dialog->SetIcon(m_IconObject);
    else if (m_Texture) dialog->SetIcon(m_Texture);
    dialog->m_AliveTimeout = m_AliveTimeout;
    dialog->SetMessage(m_Message);
    dialog->SetPriority(m_Priority);
    dialog->SetLabel(m_Label);
    m_Container->Add(dialog);
    return dialog;
}

}  // namespace dirudu
