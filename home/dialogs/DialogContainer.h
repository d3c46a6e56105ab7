#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The dialog container: one dialog shown at a time, the others waiting in the order they came.
// A shown dialog closes itself after its alive time and the next waiting one is shown. The
// default container lives on its own scene object kept across scene loads. Main thread.
class DialogContainer : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "DialogContainer";

    // The default container, made on the first read; nothing without a running host.
    static engine::Ref<DialogContainer> Instance();

    // Gives the dialog its id and shows it, or queues it behind the shown one; → the id.
    int Add(std::shared_ptr<BaseDialog> dialog);
    // Closes the dialog (shown or waiting); the next one is shown.
    void Close(int id);

    // The shown dialog when its id matches, else the last waiting dialog with that id, as a T.
    template <class T>
    std::shared_ptr<T> GetDialog(int id) const {
        return std::dynamic_pointer_cast<T>(FindById(id));
    }
    // The shown or a waiting dialog of that type and label.
    template <class T>
    std::shared_ptr<T> GetDialogByLabel(const std::string& label) const {
        if (auto shown = std::dynamic_pointer_cast<T>(m_Current); shown && shown->label == label) return shown;
        for (const auto& waiting : m_Pending)
            if (auto typed = std::dynamic_pointer_cast<T>(waiting); typed && typed->label == label) return typed;
        return nullptr;
    }

    const std::shared_ptr<BaseDialog>& current() const { return m_Current; }
    std::size_t pendingCount() const { return m_Pending.size(); }

    void Update() override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<BaseDialog> FindById(int id) const;
    void ShowNext();
    void ShowCurrent();

    std::shared_ptr<BaseDialog> m_Current;
    std::deque<std::shared_ptr<BaseDialog>> m_Pending;
    int m_NextId = 1;
};

}  // namespace dirudu
