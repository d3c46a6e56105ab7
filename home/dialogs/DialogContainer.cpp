#include "home/dialogs/DialogContainer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

DialogContainer& DialogContainer::Instance() {
    static DialogContainer s_Instance;
    return s_Instance;
}

void DialogContainer::Prune() const {
    std::erase_if(m_Dialogs, [](const engine::Ref<BaseDialog>& dialog) { return !dialog || dialog->IsClosed(); });
}

engine::Ref<BaseDialog> DialogContainer::Add(const std::string& kind) {
    if (!m_Root) {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("DialogContainer");
        if (!root) return {};
        engine::Object::DontDestroyOnLoad(root);
        m_Root = root->transform();
    }
    engine::Ref<engine::SceneObject> panel = engine::SceneObject::Create(kind);
    if (!panel) return {};
    panel->transform()->SetParent(m_Root, false);
    engine::Ref<BaseDialog> dialog = panel->AddComponent<BaseDialog>();
    dialog->id = m_NextId++;
    Prune();
    m_Dialogs.push_back(dialog);
    return dialog;
}

engine::Ref<BaseDialog> DialogContainer::GetDialog(int id) const {
    Prune();
    for (const engine::Ref<BaseDialog>& dialog : m_Dialogs)
        if (dialog->id == id) return dialog;
    return {};
}

engine::Ref<BaseDialog> DialogContainer::GetDialogByLabel(const std::string& kind, const std::string& label) const {
    Prune();
    for (const engine::Ref<BaseDialog>& dialog : m_Dialogs)
        if (dialog->sceneObject()->name() == kind && dialog->label == label) return dialog;
    return {};
}

std::vector<engine::Ref<BaseDialog>> DialogContainer::Dialogs(const std::string& kind) const {
    Prune();
    std::vector<engine::Ref<BaseDialog>> found;
    for (const engine::Ref<BaseDialog>& dialog : m_Dialogs)
        if (dialog->sceneObject()->name() == kind) found.push_back(dialog);
    return found;
}

}  // namespace dirudu
