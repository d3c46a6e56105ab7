/*
 * Turns a queued builder into an entry object under the open panel's content. Create supplies the
 * builder's runtime type name as the fallback template, and Load does the lookup for it and for
 * subclasses.
 */
#include "home/dialogs/messages/BaseMsgBoxBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/TypeName.h"
#include "home/dialogs/messages/BaseMessageBox.h"
#include "home/dialogs/messages/MessageBoxCanvas.h"

namespace dirudu {

engine::Ref<BaseMessageBox> BaseMsgBoxBuilder::Create() {
    engine::Ref<BaseMessageBox> entry = Load(GetTypeFullName(typeid(*this)), false);
    // Set even when Load found no panel or template, so the manager does not try this builder
    // again.
    IsCreated = true;
    return entry;
}

engine::Ref<BaseMessageBox> BaseMsgBoxBuilder::Load(const std::string& fallbackName, bool asFirstChild) {
    const engine::Ref<MessageBoxCanvas> canvas = MessageBoxCanvas::Instance();
    if (!canvas || !canvas->Content) {
        ZVLogger::Warning("[BaseMsgBoxBuilder] no message box canvas to add an entry to");
        return {};
    }
    // An m_PrefabName of "Foo" loads "MsgBox/Foo" whatever the fallback says.
    const std::string path = std::string(FOLDER) + (m_PrefabName.empty() ? fallbackName : m_PrefabName);
    const engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(path, canvas->Content);
    if (!object) return {};
    if (asFirstChild) object->transform()->SetAsFirstSibling();
    return object->GetComponent<BaseMessageBox>();
}

}  // namespace dirudu
