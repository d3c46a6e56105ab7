#pragma once

namespace dirudu {

// The inbox's view templates: "MsgBox/MessageBoxCanvas" (the panel with its tabs and the list of
// entries), "MsgBox/PushMessageBox" and "MsgBox/RefuseAndAcceptMessageBox" (the two kinds of
// entry) and "MsgBox/MessageDing" (the bell), in millimetres on world-space canvases.
class MessageBoxTemplates {
public:
    static void Register();
};

}  // namespace dirudu
