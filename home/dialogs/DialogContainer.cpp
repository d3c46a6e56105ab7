#include "home/dialogs/DialogContainer.h"

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/singleton/SingletonSupport.h"

namespace dirudu {

namespace {

engine::Ref<DialogContainer>& DefaultSlot() {
    static engine::Ref<DialogContainer> s_Instance;
    return s_Instance;
}

}  // namespace

int DialogContainer::s_IncrementId = 1;

engine::Ref<DialogContainer> DialogContainer::Default() { return DefaultSlot(); }

void DialogContainer::Awake() {
    if (!isDefault) return;
    // One made on a read before the view came gives way while it holds nothing.
    engine::Ref<DialogContainer> early = DefaultSlot();
    if (early && early->m_MadeOnRead && !early->current() && early->m_Pending.Count() == 0) {
        engine::Object::Destroy(early->sceneObject());
        early = nullptr;
    }
    if (!early) DefaultSlot() = this;
}

engine::Ref<DialogContainer> DialogContainer::Instance() {
    if (DefaultSlot()) return DefaultSlot();
    if (!singleton_detail::CanCreate("[DialogContainer]", "DialogContainer")) return {};
    engine::Ref<engine::SceneObject> object = singleton_detail::CreatePersistentObject(OBJECT_NAME);
    DefaultSlot() = object->AddComponent<DialogContainer>();
    DefaultSlot()->m_MadeOnRead = true;
    return DefaultSlot();
}

int DialogContainer::Add(std::shared_ptr<BaseDialog> dialog) {
    if (!dialog) return 0;
    dialog->id = s_IncrementId++;
    dialog->SetContainer(this);
    const int id = dialog->id;
    m_Pending.Enqueue(std::move(dialog));
    Next();
    return id;
}

std::shared_ptr<BaseDialog> DialogContainer::current() const {
    return m_Current && m_Current->IsShown() ? m_Current : nullptr;
}

void DialogContainer::Close(int id) {
    if (current() && m_Current->id == id) {
        m_Current->Exit();
        m_Current = nullptr;
        Next();
        return;
    }
    if (std::shared_ptr<BaseDialog> waiting = FindById(id)) m_Pending.Remove(waiting);
}

std::shared_ptr<BaseDialog> DialogContainer::GetDialog(const std::function<bool(const BaseDialog&)>& selector) const {
    if (current() && selector(*m_Current)) return m_Current;
    std::shared_ptr<BaseDialog> last;
    m_Pending.ForEach([&](const std::shared_ptr<BaseDialog>& waiting) {
        if (selector(*waiting)) last = waiting;
    });
    return last;
}

void DialogContainer::ReportWrongClass(int id) {
    ZVLogger::Error("[DialogContainer] GetDialog: the dialog on show with id " + std::to_string(id) + " is of another class");
}

std::shared_ptr<BaseDialog> DialogContainer::FindById(int id) const {
    if (current() && m_Current->id == id) return m_Current;
    std::shared_ptr<BaseDialog> last;
    m_Pending.ForEach([&](const std::shared_ptr<BaseDialog>& waiting) {
        if (waiting->id == id) last = waiting;
    });
    return last;
}

void DialogContainer::Next() {
    if (m_Pending.Count() == 0) return;
    // A dialog whose panel went elsewhere is gone.
    if (m_Current && !m_Current->IsShown()) m_Current = nullptr;
    if (!m_Current) {
        m_Current = m_Pending.Dequeue();
        ShowCurrent();
        return;
    }
    // Closing the shown dialog comes back here and shows the head.
    if (m_Pending.Peek()->Priority() > m_Current->Priority()) Close(m_Current->id);
}

void DialogContainer::ShowCurrent() {
    // What the user was told, in the log.
    engine::Debug::Log("[DialogContainer] Show dialog " + std::to_string(m_Current->id) +
                       (m_Current->label.empty() ? std::string() : " (" + m_Current->label + ")") + ": " +
                       m_Current->message);
    m_Current->Show(GetAnchor());
    onDialogEnter.Invoke(*m_Current);
}

void DialogContainer::Update() {
    if (current() && m_Current->Tick(engine::Time::unscaledDeltaTime())) Close(m_Current->id);
}

void DialogContainer::OnDestroy() {
    if (m_Current) m_Current->Hide();
    m_Current = nullptr;
    while (m_Pending.Count() > 0) m_Pending.Dequeue();
    if (DefaultSlot().Get() == this) DefaultSlot() = nullptr;
}

}  // namespace dirudu
