/*
 * Attaches an animation player to an imported model and derives a file extension from a model URL;
 * the two are independent. ProcessExtras logs and adds the clips in list order, then picks the
 * first and starts it, so the clips are in the player before Play runs.
 */
#include "ui/gltf/GLTFAnimProcessor.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "foundation/logging/ZVLogger.h"
#include "intake/AsciiCase.h"

namespace dirudu {

namespace {

const char* WrapModeName(engine::WrapMode mode) {
    switch (mode) {
        case engine::WrapMode::Default: return "Default";
        case engine::WrapMode::Once: return "Once";
        case engine::WrapMode::Loop: return "Loop";
        case engine::WrapMode::PingPong: return "PingPong";
        case engine::WrapMode::ClampForever: return "ClampForever";
    }
    return "Default";
}

}  // namespace

void GLTFAnimProcessor::ProcessExtras(const engine::Ref<engine::SceneObject>& imported,
                                      const std::vector<engine::Ref<engine::AnimationClip>>& clips) {
    ZVLogger::Info("[GLTFAnimProcessor] ProcessExtras: animations={0}", static_cast<int>(clips.size()));
    engine::Ref<engine::Animation> player = imported->AddComponent<engine::Animation>();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const engine::Ref<engine::AnimationClip>& clip = clips[i];
        ZVLogger::Info("[GLTFAnimProcessor] ProcessExtras: idx={0}, clip={1}, legacy={2}, wrapMode={3}",
                       {static_cast<int>(i), clip->name(), clip->legacy() ? "True" : "False", WrapModeName(clip->wrapMode())});
        player->AddClip(clip, clip->name());
    }
    // A model without clips still gets its player, left with no default clip and not started.
    if (clips.empty()) return;
    player->SetClip(clips.front());
    player->SetPlayAutomatically(true);
    player->Play();
}

// For "models/Tree.GLB?v=2#a" the cut at "?" leaves "models/Tree.GLB", the last segment is
// "Tree.GLB" and the result is "glb".
std::string GLTFUrlExtension(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) path = path.substr(slash + 1);
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return {};
    std::string extension = path.substr(dot + 1);
    // The lambda takes unsigned char because std::isalnum is undefined for negative values, which
    // bytes of non-ASCII text can be as plain char.
    if (extension.empty() || extension.size() > 8 ||
        !std::all_of(extension.begin(), extension.end(), [](unsigned char c) { return std::isalnum(c); }))
        return {};
    return intake::ToLowerAscii(extension);
}

}  // namespace dirudu
