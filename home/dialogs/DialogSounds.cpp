/*
 * Plays the two answer sounds through one helper, which stays silent when no sound-effect manager
 * exists.
 */
#include "home/dialogs/DialogSounds.h"

#include "ui/audio/SEManager.h"

namespace dirudu {

namespace {

void Play(const char* sound) {
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(sound);
}

}  // namespace

void DialogSounds::PlayConfirm() { Play(CONFIRM); }

void DialogSounds::PlayCancel() { Play(CANCEL); }

}  // namespace dirudu
