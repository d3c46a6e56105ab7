#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/collections/PriorityQueue.h"
#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The dialog container: one dialog shown at a time, the others waiting by priority, the smallest
// number first (equal numbers leave in heap order). A dialog of a greater number than the shown
// one, added while nothing of a smaller or equal number waits, takes its place. A shown dialog
// closes itself after its alive time and the next waiting one is shown. The default container
// lives on its own scene object kept across scene loads; other containers (the phone panel's)
// place their dialogs under their Content. Ids are counted across all containers, from 1, so 0
// never names a dialog. Main thread.
class DialogContainer : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "DialogContainer";

    // The default container. A host that loads no dialog module gets one made on the first read,
    // on a persistent object; nothing without a running host.
    static engine::Ref<DialogContainer> Instance();
    // The default container, none when there is none.
    static engine::Ref<DialogContainer> Default();

    // Set in the container view: this container becomes the default one when it wakes and there
    // is none yet.
    bool isDefault = false;
    // Raised each time a dialog becomes the one on show.
    engine::Event<BaseDialog&> onDialogEnter;

    // Where the dialogs' panels go; none puts them before the head.
    engine::Ref<engine::Transform> Content;
    engine::Ref<engine::Transform> GetAnchor() const { return Content; }

    // Gives the dialog its id and queues it, then shows the head when it may; → the id.
    int Add(std::shared_ptr<BaseDialog> dialog);
    // Closes the dialog (shown or waiting); the next one is shown.
    void Close(int id);

    // The shown dialog when its id matches, else the last waiting dialog with that id, as a T.
    template <class T>
    std::shared_ptr<T> GetDialog(int id) const {
        std::shared_ptr<BaseDialog> found = FindById(id);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(found);
        // Asking for the shown dialog as a class it is not is the caller's mistake: said, not thrown.
        if (found && !typed && found == m_Current) ReportWrongClass(id);
        return typed;
    }
    // The shown dialog when the selector accepts it, else the last waiting one it accepts (in the
    // queue's storage order).
    std::shared_ptr<BaseDialog> GetDialog(const std::function<bool(const BaseDialog&)>& selector) const;
    // In the default container, whichever container it is called on: a dialog of that class and
    // label, by GetDialog(selector); a dialog without a label never matches.
    template <class T>
    std::shared_ptr<T> GetDialogByLabel(const std::string& label) const {
        engine::Ref<DialogContainer> container = Instance();
        if (label.empty() || !container) return nullptr;
        return std::dynamic_pointer_cast<T>(container->GetDialog([&label](const BaseDialog& dialog) {
            // A dialog is always a BaseDialog: only a class below it needs the cast.
            if constexpr (std::is_base_of_v<T, BaseDialog>) return dialog.label == label;
            else return dynamic_cast<const T*>(&dialog) != nullptr && dialog.label == label;
        }));
    }

    // The shown dialog; none once its panel was destroyed elsewhere.
    std::shared_ptr<BaseDialog> current() const;
    std::size_t pendingCount() const { return static_cast<std::size_t>(m_Pending.Count()); }

    void Update() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct ByPriority {
        bool operator()(const std::shared_ptr<BaseDialog>& a, const std::shared_ptr<BaseDialog>& b) const {
            return a->Priority() < b->Priority();
        }
    };

    std::shared_ptr<BaseDialog> FindById(int id) const;
    static void ReportWrongClass(int id);
    // Shows the head when nothing is shown, or in place of a shown dialog of a smaller number.
    void Next();
    void ShowCurrent();

    std::shared_ptr<BaseDialog> m_Current;
    PriorityQueue<std::shared_ptr<BaseDialog>, ByPriority> m_Pending;
    static int s_IncrementId;
    bool m_MadeOnRead = false;
};

}  // namespace dirudu
