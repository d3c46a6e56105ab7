#include "home/dialogs/DialogContainer.h"

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/singleton/SingletonSupport.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

namespace {

engine::Ref<DialogContainer>& DefaultSlot() {
    static engine::Ref<DialogContainer> s_Instance;
    return s_Instance;
}

// A dialog in the log: its id and its label if it has one.
std::string Named(const BaseDialog& dialog) {
    const std::string& label = dialog.Label();
    return std::to_string(dialog.id) + (label.empty() ? std::string() : " (" + label + ")");
}

}  // namespace

int DialogContainer::s_IncrementId = 1;

engine::Ref<DialogContainer> DialogContainer::Default() { return DefaultSlot(); }

void DialogContainer::Awake() {
    if (!isDefault) return;
    // One made on a read before the view came gives way while it holds nothing.
    engine::Ref<DialogContainer> early = DefaultSlot();
    if (early && early->m_MadeOnRead && !early->m_Current && early->m_PendingQueue.Count() == 0) {
        engine::Object::Destroy(early->sceneObject());
        early = nullptr;
    }
    if (!early) DefaultSlot() = this;
}

engine::Ref<DialogContainer> DialogContainer::Instance() {
    if (DefaultSlot()) return DefaultSlot();
    if (!singleton_detail::CanCreate("[DialogContainer]", "DialogContainer")) return {};
    engine::Ref<engine::SceneObject> object = singleton_detail::CreatePersistentObject(OBJECT_NAME);
    // Where the head is now, one canvas unit a millimetre.
    if (engine::Ref<engine::Transform> head = CacheTransform::headCenter()) {
        object->transform()->SetPosition(head->position() + head->forward() * MADE_ON_READ_DISTANCE);
        object->transform()->SetRotation(head->rotation());
    } else {
        object->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, MADE_ON_READ_DISTANCE));
    }
    engine::Ref<engine::SceneObject> content = engine::SceneObject::Create("Content", object->transform());
    content->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
    engine::Ref<DialogContainer> container = object->AddComponent<DialogContainer>();
    container->Content = content->transform();
    container->m_MadeOnRead = true;
    DefaultSlot() = container;
    return container;
}

int DialogContainer::Add(const engine::Ref<BaseDialog>& dialog) {
    if (!dialog) return 0;
    dialog->id = s_IncrementId++;
    dialog->SetContainer(this);
    const int id = dialog->id;
    m_PendingQueue.Enqueue(dialog);
    Next();
    return id;
}

void DialogContainer::CloseDialog(int id) {
    if (m_Current && m_Current->id == id) {
        engine::Ref<BaseDialog> closing = m_Current;
        m_Current = nullptr;
        // Told as its show is (without its text, which can hold a caller's number, filled in since),
        // so that what watches the log knows the dialog is gone.
        engine::Debug::Log("[DialogContainer] Close dialog " + Named(*closing) + ".");
        closing->OnExit();
        Next();
        return;
    }
    engine::Ref<BaseDialog> last;
    m_PendingQueue.ForEach([&](const engine::Ref<BaseDialog>& waiting) {
        if (waiting && waiting->id == id) last = waiting;
    });
    if (!last) return;
    m_PendingQueue.Remove(last);
    engine::Object::Destroy(last->sceneObject());
}

engine::Ref<BaseDialog> DialogContainer::GetDialog(const std::function<bool(const BaseDialog&)>& selector) const {
    if (m_Current && selector(*m_Current)) return m_Current;
    engine::Ref<BaseDialog> last;
    m_PendingQueue.ForEach([&](const engine::Ref<BaseDialog>& waiting) {
        if (waiting && selector(*waiting)) last = waiting;
    });
    return last;
}

void DialogContainer::ReportWrongClass(int id) {
    ZVLogger::Error("[DialogContainer] GetDialog: the dialog on show with id " + std::to_string(id) + " is of another class");
}

engine::Ref<BaseDialog> DialogContainer::FindById(int id) const {
    return GetDialog([id](const BaseDialog& dialog) { return dialog.id == id; });
}

void DialogContainer::Next() {
    // Views destroyed elsewhere leave the queue first.
    while (m_PendingQueue.Count() > 0 && !m_PendingQueue.Peek()) m_PendingQueue.Dequeue();
    if (m_PendingQueue.Count() == 0) return;
    if (!m_Current) {
        m_Current = m_PendingQueue.Dequeue();
        engine::Ref<BaseDialog> entered = m_Current;
        // What the user is told, in the log.
        engine::Debug::Log("[DialogContainer] Show dialog " + Named(*entered) + ": " + entered->MessageText());
        entered->OnEnter();
        if (entered) onDialogEnter.Invoke(*entered);
        return;
    }
    // Closing the dialog on show comes back here and shows the head.
    if (m_PendingQueue.Peek()->Priority() > m_Current->Priority()) CloseDialog(m_Current->id);
}

void DialogContainer::OnDestroy() {
    m_Current = nullptr;
    while (m_PendingQueue.Count() > 0) m_PendingQueue.Dequeue();
    if (DefaultSlot().Get() == this) DefaultSlot() = nullptr;
}

}  // namespace dirudu
