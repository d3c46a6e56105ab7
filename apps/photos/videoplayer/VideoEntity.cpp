/*
 * Runs the video thumbnails: the manager makes each one from a template, and the thumbnail loads
 * its own picture, follows the mask area and reports hover, out and click to the module's facade.
 * AddEntity fills in the entry and the manager, then calls OnLoad, which resolves the picture's
 * path and starts a coroutine. That coroutine puts the texture on the thumbnail's material and
 * then invokes onLoadDelegate.
 */
#include "apps/photos/videoplayer/VideoEntity.h"

#include "apps/photos/videoplayer/VideoInfoProxy.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "foundation/textures/SharedTexture.h"
#include "foundation/textures/TextureLoadMonitorInstruction.h"
#include "foundation/textures/TextureManager.h"
#include "framework/views/MaskArea.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

void Send(const std::string& name, const engine::Ref<VideoEntity>& entity) {
    // Senders never make the facade: without the module nobody listens.
    if (mvc::Facade::HasCore("VideoPlayerModule"))
        mvc::Facade::GetInstance("VideoPlayerModule")->SendNotification(name, entity);
}

}  // namespace

// Called from both OnLoad and Start, because AddEntity calls OnLoad right after instantiating,
// when Start may not have run yet. Once the model is found, later calls return at once. Without a
// "Model" child the renderer, animator and material stay null, which the methods using them check
// for.
void VideoEntity::FindModel() {
    if (m_Model) return;
    engine::Ref<engine::Transform> model = transform()->Find("Model");
    if (!model) return;
    m_Model = model->sceneObject();
    m_ModelRenderer = m_Model->GetComponent<engine::MeshRenderer>();
    m_ModelAnimator = m_Model->GetComponent<engine::Animator>();
    // Its own copy, so each thumbnail keeps its picture and mask values.
    if (m_ModelRenderer) m_Material = m_ModelRenderer->material();
}

void VideoEntity::Start() {
    FindModel();
    if (engine::Ref<engine::BoxCollider> box = GetComponent<engine::BoxCollider>()) box->SetIsTrigger(false);
}

void VideoEntity::Update() {
    ARInteractiveItem::Update();
    if (!maskArea || !m_Material) return;
    const MaskAreaData area = maskArea->GetMaskArea();
    // Copied on each update, so the thumbnail keeps up with a mask area that moves or changes its
    // fade.
    m_Material->SetVector("_AreaPos", area.areaPos);
    m_Material->SetFloat("_FadeY", area.fade.y);
    m_Material->SetFloat("_FadeZ", area.fade.z);
}

void VideoEntity::OnLoad() {
    FindModel();
    if (videoEntityManager) maskArea = videoEntityManager->maskArea;
    const std::string folder = videoEntityManager ? videoEntityManager->videoFolder : std::string();
    const std::optional<std::string> path = VideoInfoProxy::ResolvePath(folder, VideoInfo.hthumbnail, VideoInfo);
    std::string uri;
    if (path) uri = !path->empty() && path->front() == '/' ? "file://" + *path : *path;
    StartCoroutine(CoLoad(std::move(uri)));
}

// Takes uri by value so that the coroutine owns it: OnLoad's local string is gone by the time the
// load starts after the first wait.
engine::Routine VideoEntity::CoLoad(std::string uri) {
    // Whoever subscribes right after the thumbnail is made still hears the load end.
    co_await engine::EndOfFrame{};
    SharedTexture texture;
    if (!uri.empty()) {
        TextureManager::Monitor monitor = TextureManager::LoadTexture(uri, TextureManager::DEFAULT_CACHE_POOL);
        co_await monitor;
        texture = monitor->Texture();
    }
    // Also reached with an empty texture when there was no path to load, so listeners hear the end
    // of the load in that case too.
    if (m_Material) m_Material->SetMainTexture(texture.Get());
    onLoadDelegate.Invoke();
}

void VideoEntity::Trigger(const char* state) {
    if (m_ModelAnimator) m_ModelAnimator->SetTrigger(state);
}

bool VideoEntity::Hover() {
    ARInteractiveItem::Hover();
    Trigger("Highlighted");
    Send("EVENT_ON_HOVER", engine::Ref<VideoEntity>(this));
    return true;
}

bool VideoEntity::Out() {
    ARInteractiveItem::Out();
    Trigger("Normal");
    Send("EVENT_ON_OUT", engine::Ref<VideoEntity>(this));
    return true;
}

bool VideoEntity::Click() {
    ARInteractiveItem::Click();
    Trigger("Normal");
    Send("EVENT_ON_CLICK", engine::Ref<VideoEntity>(this));
    return true;
}

engine::Ref<engine::Texture> VideoEntity::Texture() const {
    if (!m_Material) return {};
    return m_Material->mainTexture();
}

engine::Ref<VideoEntity> VideoEntityManager::AddEntity(const videoplayer::VideoInfo& videoInfo,
                                                       const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(entityBase, parent);
    if (!object) return nullptr;
    object->SetActive(true);
    engine::Ref<VideoEntity> entity = object->GetComponent<VideoEntity>();
    if (!entity) return nullptr;
    entity->VideoInfo = videoInfo;
    entity->videoEntityManager = engine::Ref<VideoEntityManager>(this);
    // OnLoad reads the entry's picture path and takes the folder and mask area from the manager,
    // so both fields must be set before it. Its coroutine waits for the end of the frame, which
    // leaves the caller time to subscribe to onLoadDelegate on the returned thumbnail.
    entity->OnLoad();
    m_Entities.push_back(entity);
    return entity;
}

engine::Ref<VideoEntity> VideoEntityManager::GetEntity(const std::string& videoName) const {
    // Searched in the order of adding, so the first of several thumbnails with the same name is
    // returned; empty references are passed over.
    for (const engine::Ref<VideoEntity>& entity : m_Entities)
        if (entity && entity->VideoInfo.videoName == videoName) return entity;
    return nullptr;
}

}  // namespace dirudu
