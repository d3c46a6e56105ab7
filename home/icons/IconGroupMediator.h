#pragma once

namespace dirudu {

// The home menu's icon-group editing; for now only whether its icons are in edit mode.
class IconGroupMediator {
public:
    // True while the home menu's icons are in edit mode.
    static inline bool m_IsIconEditorMode = false;

    static bool IsIconEditorMode() { return m_IsIconEditorMode; }
};

}  // namespace dirudu
