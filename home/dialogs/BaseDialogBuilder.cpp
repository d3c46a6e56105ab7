/*
 * Supplies the steps that the class template's Create runs in order: settle on a container, build
 * the view, and refuse it when it lacks the dialog's component. A null from either of the first
 * two ends that Create with no dialog, the error already logged.
 */
#include "home/dialogs/BaseDialogBuilder.h"

#include "engine/core/Object.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/dialogs/DialogTemplates.h"

namespace dirudu::dialog_detail {

engine::Ref<DialogContainer> ContainerOrDefault(const engine::Ref<DialogContainer>& container) {
    engine::Ref<DialogContainer> found = container ? container : DialogContainer::Instance();
    if (!found) ZVLogger::Error("dialog container is null");
    return found;
}

// The container must not be null, since its anchor is read without a check; Create returns before
// this call when it has none.
engine::Ref<engine::SceneObject> InstantiateView(const std::string& name, const engine::Ref<DialogContainer>& container) {
    const std::string path = std::string(DialogTemplates::DialogsFolder) + name;
    // A host that registered no dialog templates gets them on the first dialog.
    if (!engine::Templates::Exists(path)) DialogTemplates::Register();
    // Looked up again because registering need not bring a template of this name.
    if (!engine::Templates::Exists(path)) {
        ZVLogger::Error("[BaseDialogBuilder] missing dialog template " + path);
        return nullptr;
    }
    engine::Ref<engine::SceneObject> view = engine::Templates::Instantiate(path, container->GetAnchor(), false);
    if (!view) {
        ZVLogger::Error("[BaseDialogBuilder] dialog template " + path + " built nothing");
        return nullptr;
    }
    view->SetName(name);
    view->SetActive(false);
    return view;
}

void RefuseView(const engine::Ref<engine::SceneObject>& view, const std::string& name) {
    ZVLogger::Error("[BaseDialogBuilder] dialog template " + std::string(DialogTemplates::DialogsFolder) + name +
                    " has no dialog of its class");
    // The view already hangs under the container's anchor, so returning null alone would leave it
    // there.
    engine::Object::Destroy(view);
}

}  // namespace dirudu::dialog_detail
