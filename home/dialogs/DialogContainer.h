#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/collections/PriorityQueue.h"
#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The dialog container: one dialog on show at a time, the others waiting by priority, the
// smallest number first (equal numbers leave in heap order). A dialog of a greater number than the
// one on show, added while nothing of a smaller or equal number waits, takes its place; the one
// that gives way exits and is not queued again. The default container is the one the dialog
// module's view holds; other containers (the phone panel's) place their dialogs under their
// Content. Ids are counted across all containers, from 1, so 0 never names a dialog. Main thread.
class DialogContainer : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "DialogContainer";
    // Metres before the head where a container made on a read places its dialogs.
    static constexpr float MADE_ON_READ_DISTANCE = 1.5f;

    // The default container. A host that loads no dialog module gets one made on the first read,
    // on a persistent object before the head; nothing without a running host.
    static engine::Ref<DialogContainer> Instance();
    // The default container, none when there is none.
    static engine::Ref<DialogContainer> Default();

    // Raised each time a dialog becomes the one on show, after its enter step started.
    engine::Event<BaseDialog&> onDialogEnter;
    // Parent of the dialogs' views (one canvas unit a millimetre in the container view).
    engine::Ref<engine::Transform> Content;
    // Set in the container view: this container becomes the default one when it wakes and there
    // is none yet.
    bool isDefault = false;

    engine::Ref<engine::Transform> GetAnchor() const { return Content; }
    // Gives the dialog its id and queues it, then shows the head when it may; → the id.
    int Add(const engine::Ref<BaseDialog>& dialog);
    // The dialog on show exits and the next is shown; a waiting one is destroyed at once, without
    // its exit step or close action; an unknown id is ignored.
    void CloseDialog(int id);
    // The dialog on show; none once its view was destroyed elsewhere.
    engine::Ref<BaseDialog> GetCurrentDialog() const { return m_Current; }
    engine::Ref<BaseDialog> current() const { return m_Current; }
    std::size_t pendingCount() const { return static_cast<std::size_t>(m_PendingQueue.Count()); }

    engine::Ref<BaseDialog> GetDialog(int id) const { return GetDialog<BaseDialog>(id); }
    // The dialog on show when its id matches, else the last waiting one with that id, as a T.
    template <class T>
    engine::Ref<T> GetDialog(int id) const {
        engine::Ref<BaseDialog> found = FindById(id);
        engine::Ref<T> typed = found.template As<T>();
        // Asking for the dialog on show as a class it is not is the caller's mistake: said, not thrown.
        if (found && !typed && found == m_Current) ReportWrongClass(id);
        return typed;
    }
    // The dialog on show when the selector accepts it, else the last waiting one it accepts (in the
    // queue's storage order).
    engine::Ref<BaseDialog> GetDialog(const std::function<bool(const BaseDialog&)>& selector) const;
    // In the default container, whichever container it is called on: a dialog of that class (or
    // below) and label, by GetDialog(selector); a dialog without a label never matches.
    template <class T>
    engine::Ref<T> GetDialogByLabel(const std::string& label) const {
        engine::Ref<DialogContainer> container = Default();
        if (!container) return nullptr;
        return container
            ->GetDialog([&label](const BaseDialog& dialog) {
                return dynamic_cast<const T*>(&dialog) != nullptr && !dialog.Label().empty() && dialog.Label() == label;
            })
            .template As<T>();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct ByPriority {
        // A view destroyed elsewhere leaves first, to be dropped.
        bool operator()(const engine::Ref<BaseDialog>& a, const engine::Ref<BaseDialog>& b) const {
            if (!a.Get() || !b.Get()) return !a.Get() && b.Get();
            return a->CompareTo(b.Get()) < 0;
        }
    };

    engine::Ref<BaseDialog> FindById(int id) const;
    static void ReportWrongClass(int id);
    // Shows the head when nothing is on show, or in place of one of a smaller number.
    void Next();

    engine::Ref<BaseDialog> m_Current;
    PriorityQueue<engine::Ref<BaseDialog>, ByPriority> m_PendingQueue;
    static int s_IncrementId;
    bool m_MadeOnRead = false;
};

}  // namespace dirudu
