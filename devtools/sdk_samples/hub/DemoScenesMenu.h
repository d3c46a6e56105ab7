#pragma once

#include "devtools/sdk_samples/hub/SceneButtonMenu.h"
#include "sdk/core/threading/SingletonBehaviour.h"

namespace dirudu {

// The samples' scene menu, kept across scene loads: a second one destroys itself.
class DemoScenesMenu : public SingletonBehaviour<DemoScenesMenu>, public SceneButtonMenu {
protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace dirudu
