/*
 * Plays a clip once at a point in the scene on an object of its own, which is scheduled for
 * destruction as soon as the voice starts, so the caller has nothing to keep or stop. A null clip
 * creates no object.
 */
#include "ui/audio/AudioSourceHelper.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace dirudu {

void AudioSourceHelper::PlayAtPoint(const engine::Ref<engine::AudioClip>& clip, const engine::Vector3& position,
                                    float volume) {
    if (!clip) return;
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("One shot audio");
    object->transform()->SetPosition(position);
    engine::Ref<engine::AudioSource> source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    source->Play();
    // A 2-second clip gives 1 at time scale 0.5; at scale 0 the lower bound still gives 0.02
    // rather than an immediate removal.
    engine::Object::Destroy(object, clip->length() * std::max(engine::Time::timeScale(), 0.01f));
}

}  // namespace dirudu
