#include "home/dialogs/DialogContainer.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/singleton/SingletonSupport.h"

namespace dirudu {

namespace {

engine::Ref<DialogContainer>& Default() {
    static engine::Ref<DialogContainer> s_Instance;
    return s_Instance;
}

}  // namespace

engine::Ref<DialogContainer> DialogContainer::Instance() {
    if (Default()) return Default();
    if (!singleton_detail::CanCreate("[DialogContainer]", "DialogContainer")) return {};
    engine::Ref<engine::SceneObject> object = singleton_detail::CreatePersistentObject(OBJECT_NAME);
    Default() = object->AddComponent<DialogContainer>();
    return Default();
}

int DialogContainer::Add(std::shared_ptr<BaseDialog> dialog) {
    if (!dialog) return 0;
    dialog->id = m_NextId++;
    const int id = dialog->id;
    if (m_Current) {
        m_Pending.push_back(std::move(dialog));
    } else {
        m_Current = std::move(dialog);
        ShowCurrent();
    }
    return id;
}

void DialogContainer::Close(int id) {
    if (m_Current && m_Current->id == id) {
        m_Current->Hide();
        m_Current = nullptr;
        ShowNext();
        return;
    }
    std::erase_if(m_Pending, [id](const auto& waiting) { return waiting->id == id; });
}

std::shared_ptr<BaseDialog> DialogContainer::FindById(int id) const {
    if (m_Current && m_Current->id == id) return m_Current;
    const auto last = std::find_if(m_Pending.rbegin(), m_Pending.rend(), [id](const auto& d) { return d->id == id; });
    return last == m_Pending.rend() ? nullptr : *last;
}

void DialogContainer::ShowNext() {
    if (m_Current || m_Pending.empty()) return;
    m_Current = m_Pending.front();
    m_Pending.pop_front();
    ShowCurrent();
}

void DialogContainer::ShowCurrent() {
    // What the user was told, in the log.
    engine::Debug::Log("[DialogContainer] Show dialog " + std::to_string(m_Current->id) +
                       (m_Current->label.empty() ? std::string() : " (" + m_Current->label + ")") + ": " +
                       m_Current->message);
    m_Current->Show();
}

void DialogContainer::Update() {
    if (m_Current && m_Current->Tick(engine::Time::unscaledDeltaTime())) Close(m_Current->id);
}

void DialogContainer::OnDestroy() {
    if (m_Current) m_Current->Hide();
    m_Current = nullptr;
    m_Pending.clear();
    if (Default().Get() == this) Default() = nullptr;
}

}  // namespace dirudu
