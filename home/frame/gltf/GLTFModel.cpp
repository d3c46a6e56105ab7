/*
 * Shows one loaded model under a root object that it creates itself. Load() builds and poses the
 * root, then LoadModel() drops the current model and asks the mediator's loader for a copy. The
 * copy reaches m_Model through a callback, at once when the loader already has the model or its
 * file, otherwise after the download. Disposal clears the pointer behind m_Alive, which is how a
 * late callback learns that its target is gone.
 */
#include "home/frame/gltf/GLTFModel.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/modules/FacadeRefer.h"
#include "home/frame/gltf/GLTFModelLoader.h"
#include "home/frame/recommend/FrameRecommendMediator.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

GLTFModel::GLTFModel() : m_Alive(std::make_shared<GLTFModel*>(this)) {}

GLTFModel::~GLTFModel() { DisposeOnDestruction(); }

void GLTFModel::Load(const std::string& url, const engine::Ref<engine::Transform>& parent) {
    Load(url, parent, engine::Vector3::zero, engine::Quaternion::identity, engine::Vector3::one);
}

void GLTFModel::Load(const std::string& url, const engine::Ref<engine::Transform>& parent, const engine::Vector3& pos,
                     const engine::Quaternion& rot, const engine::Vector3& scale) {
    m_Root = engine::SceneObject::Create("GLTFRoot", parent);
    m_Root->transform()->SetLocalPosition(pos);
    m_Root->transform()->SetLocalRotation(rot);
    m_Root->transform()->SetLocalScale(scale);
    // A failure is only logged: the root stays, without a model.
    try {
        LoadModel(url);
    } catch (const std::exception& e) {
        ZVDebugger::Error("[GLTFModel] Load Error [{0}]: {1}", url, e.what());
    }
}

// Needs a registered mediator and throws without one; Load() catches that, a direct caller has to
// do so itself. The old model is destroyed first, so model() is empty until the new copy arrives.
void GLTFModel::LoadModel(const std::string& url) {
    DestroyModel();
    std::shared_ptr<FrameRecommendMediator> mediator =
        FacadeRefer::FrameFacade()->RetrieveMediator<FrameRecommendMediator>(FrameRecommendMediator::NAME);
    if (!mediator || !mediator->GltfModelLoader()) throw std::runtime_error("the recommendation mediator is not registered");
    std::weak_ptr<GLTFModel*> alive = m_Alive;
    mediator->GltfModelLoader()->LoadGLTFImpl(url, m_Root ? m_Root->transform() : nullptr, 1,
                                              [alive](const engine::Ref<engine::SceneObject>& copy) {
                                                  const std::shared_ptr<GLTFModel*> self = alive.lock();
                                                  // A copy with nowhere to go is destroyed here, since
                                                  // the loader keeps no reference to the copies it
                                                  // hands out.
                                                  if (!self || !*self || !(*self)->m_Root) {
                                                      if (copy) engine::Object::Destroy(copy);
                                                      return;
                                                  }
                                                  (*self)->m_Model = copy;
                                              });
}

void GLTFModel::DestroyModel() {
    if (m_Model) engine::Object::Destroy(m_Model);
    m_Model = nullptr;
}

void GLTFModel::DisposeManagedObjects() {
    *m_Alive = nullptr;
    DestroyModel();
    if (m_Root) engine::Object::Destroy(m_Root);
    m_Root = nullptr;
}

}  // namespace dirudu
