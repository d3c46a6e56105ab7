#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "home/dialogs/BaseDialog.h"

namespace engine {
class Transform;
}

namespace dirudu {

// The default dialog container, as far as the home shell uses it: every dialog added is shown at
// once as a panel under the container's root (kept across scenes), with an id of its own, until it
// closes. Main thread.
class DialogContainer {
public:
    static DialogContainer& Instance();

    // A new dialog panel named after its kind, given the next id; null without a running host.
    engine::Ref<BaseDialog> Add(const std::string& kind);
    // The live dialog of the id, or null.
    engine::Ref<BaseDialog> GetDialog(int id) const;
    // The live dialog of the kind and label, or null.
    engine::Ref<BaseDialog> GetDialogByLabel(const std::string& kind, const std::string& label) const;
    // The live dialogs of a kind, oldest first.
    std::vector<engine::Ref<BaseDialog>> Dialogs(const std::string& kind) const;

private:
    DialogContainer() = default;
    void Prune() const;

    mutable std::vector<engine::Ref<BaseDialog>> m_Dialogs;
    engine::Ref<engine::Transform> m_Root;
    int m_NextId = 1;
};

}  // namespace dirudu
