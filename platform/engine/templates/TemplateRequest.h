#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/templates/Templates.h"

namespace engine {

class SceneObject;

// The operation of Templates::InstantiateAsync.
class Templates::Request : public AsyncOperation {
public:
    // The built root; null before completion or when the template failed.
    const Ref<SceneObject>& result() const { return m_Result; }

private:
    friend class Templates;
    friend struct TemplateService;
    Ref<SceneObject> m_Result;
    std::string m_Path;
    Ref<Transform> m_Parent;
    bool m_HasParent = false;
    void Finish() { Complete(); }
};

}  // namespace engine
