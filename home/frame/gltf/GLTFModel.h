#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/files/Disposable.h"

namespace dirudu {

// One model of the home frame under its own root "GLTFRoot", loaded through the recommendation
// mediator's loader. Main thread.
class GLTFModel : public Disposable {
public:
    GLTFModel();
    ~GLTFModel() override;

    void Load(const std::string& url, const engine::Ref<engine::Transform>& parent);
    void Load(const std::string& url, const engine::Ref<engine::Transform>& parent, const engine::Vector3& pos,
              const engine::Quaternion& rot, const engine::Vector3& scale);
    void LoadModel(const std::string& url);
    void DestroyModel();

    const engine::Ref<engine::SceneObject>& root() const { return m_Root; }
    const engine::Ref<engine::SceneObject>& model() const { return m_Model; }

protected:
    void DisposeManagedObjects() override;

private:
    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<engine::SceneObject> m_Model;
    // Cleared at disposal, so that a load ending later only drops its copy.
    std::shared_ptr<GLTFModel*> m_Alive;
};

}  // namespace dirudu
