/*
 * Keeps the one registered factory in a slot and asks it for a player around a given video
 * component. Both ways of getting no player are logged apart, and callers must handle null.
 */
#include "home/shell/startup/ShellVideoPlayer.h"

#include <utility>

#include "engine/app/Debug.h"
#include "home/shell/RegisteredSlot.h"

namespace dirudu {
namespace {

ShellVideoPlayer::Factory& Registered() { return RegisteredSlot<ShellVideoPlayer, ShellVideoPlayer::Factory>::Held(); }

}  // namespace

void ShellVideoPlayer::RegisterFactory(Factory factory) { Registered() = std::move(factory); }

std::shared_ptr<ShellVideoPlayer> ShellVideoPlayer::Create(const engine::Ref<engine::Behaviour>& component) {
    const Factory& factory = Registered();
    if (!factory) {
        engine::Debug::LogWarning("[ShellVideoPlayer] No video player factory is registered.");
        return nullptr;
    }
    // The factory decides whether it knows the component; its null is passed on after the warning.
    std::shared_ptr<ShellVideoPlayer> player = factory(component);
    if (!player) engine::Debug::LogWarning("[ShellVideoPlayer] The registered factory does not wrap this component.");
    return player;
}

}  // namespace dirudu
