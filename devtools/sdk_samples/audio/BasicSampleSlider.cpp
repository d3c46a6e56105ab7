/*
 * Passes each slider's value on as the base volume of the matching audio manager, and drops it
 * when that manager has no instance.
 */
#include "devtools/sdk_samples/audio/BasicSampleSlider.h"

#include "ui/audio/BGMManager.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

void BasicSampleSlider::ChangeBGMVolume(float volume) {
    if (engine::Ref<BGMManager> music = BGMManager::Instance()) music->ChangeBaseVolume(volume);
}

void BasicSampleSlider::ChangeSEVolume(float volume) {
    if (engine::Ref<SEManager> effects = SEManager::Instance()) effects->ChangeBaseVolume(volume);
}

}  // namespace dirudu
