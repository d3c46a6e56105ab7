#pragma once

#include "engine/core/Event.h"

namespace dirudu {

// The home menu's icon-group editing; for now whether its icons are in edit mode, with the
// notice of a change.
class IconGroupMediator {
public:
    // True while the home menu's icons are in edit mode.
    static inline bool m_IsIconEditorMode = false;

    static bool IsIconEditorMode() { return m_IsIconEditorMode; }
    // Switches edit mode; a change raises OnEditorModeChanged with the new value.
    static void SetIconEditorMode(bool value) {
        if (m_IsIconEditorMode == value) return;
        m_IsIconEditorMode = value;
        OnEditorModeChanged().Invoke(value);
    }
    static engine::Event<bool>& OnEditorModeChanged() {
        static engine::Event<bool> changed;
        return changed;
    }
};

}  // namespace dirudu
