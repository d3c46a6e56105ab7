#pragma once

#include "engine/core/Ref.h"

namespace dirudu {

class MessageHandler;
class MovableWidget;

// The share button of a web window, whichever content holds the page: a wearer who is not
// signed in is asked to sign in first; otherwise the share panel opens for this window.
void RequestWebShare(const engine::Ref<MovableWidget>& widget, MessageHandler* handler);

}  // namespace dirudu
