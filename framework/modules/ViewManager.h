#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "foundation/singleton/Singleton.h"
#include "framework/modules/ViewID.h"

namespace dirudu {

class ViewBase;

// Opens module views from templates under one root object and calls their load hook two
// frame ends later; closes them without destroying them. Main thread only.
class ViewManager : public Singleton<ViewManager> {
public:
    using ViewCallback = std::function<void(const engine::Ref<engine::SceneObject>&)>;

    // The cached root, else the object named "ViewRoot", created when there is none.
    engine::Ref<engine::Transform> ViewRoot();

    // Builds the template of the id under the root, calls back with the new object and loads its view.
    void Open(ViewID view, const ViewCallback& callback = nullptr);
    // Calls back with the view's object and loads the view.
    void Open(const engine::Ref<ViewBase>& view, const ViewCallback& callback = nullptr);
    // Calls back with the view's object, then the view's OnClosed.
    void Close(const engine::Ref<ViewBase>& view, const ViewCallback& callback = nullptr);

private:
    engine::Routine LoadView(engine::Ref<ViewBase> view);

    engine::Ref<engine::Transform> m_ViewRoot;
};

} // namespace dirudu
