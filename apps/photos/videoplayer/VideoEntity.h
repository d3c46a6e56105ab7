#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/photos/videoplayer/VideoInfo.h"
#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

class MaskArea;
class VideoEntityManager;

// A 3D thumbnail of a catalogue entry: its picture on its own material, clipped by the list's
// area, and the pointer's hover, out and click told to the video player's facade.
class VideoEntity : public ARInteractiveItem {
public:
    // The picture was put on the thumbnail (or none could be loaded).
    engine::Event<> onLoadDelegate;
    videoplayer::VideoInfo VideoInfo;
    engine::Ref<VideoEntityManager> videoEntityManager;
    engine::Ref<MaskArea> maskArea;

    void Start() override;
    void Update() override;
    // Takes the manager's area and loads the picture.
    void OnLoad();
    bool Hover() override;
    bool Out() override;
    bool Click() override;

    engine::Ref<engine::Texture> Texture() const;
    const engine::Ref<engine::SceneObject>& model() const { return m_Model; }
    const engine::Ref<engine::MeshRenderer>& modelRenderer() const { return m_ModelRenderer; }

private:
    void FindModel();
    engine::Routine CoLoad(std::string uri);
    void Trigger(const char* state);

    engine::Ref<engine::SceneObject> m_Model;
    engine::Ref<engine::MeshRenderer> m_ModelRenderer;
    engine::Ref<engine::Animator> m_ModelAnimator;
    engine::Ref<engine::Material> m_Material;
};

// Makes the thumbnails from one template and finds them by title.
class VideoEntityManager : public engine::Behaviour {
public:
    // The template each thumbnail is made from.
    std::string entityBase;
    engine::Ref<MaskArea> maskArea;
    // The video folder the entries' pictures are under.
    std::string videoFolder;

    engine::Ref<VideoEntity> AddEntity(const videoplayer::VideoInfo& videoInfo, const engine::Ref<engine::Transform>& parent);
    engine::Ref<VideoEntity> GetEntity(const std::string& videoName) const;
    const std::vector<engine::Ref<VideoEntity>>& entities() const { return m_Entities; }

private:
    std::vector<engine::Ref<VideoEntity>> m_Entities;
};

}  // namespace dirudu
