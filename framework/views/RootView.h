#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A keyed registry of root objects that views are parented to, built from view templates.
// One live root view per key: a second one made under a taken key destroys itself.
class RootView : public engine::Behaviour {
public:
    static constexpr const char* ROOT_VIEW_FOLLOW_CAMERA_KEY = "RootView_FollowCamera";
    static constexpr const char* ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH = "View/RootView_FollowCamera";

    std::string multitonKey;

    static engine::Ref<RootView> GetInstance(const std::string& key);
    static engine::Ref<RootView> GetOrLoad(const std::string& resourcePath, const std::string& multitonKey);
    static engine::Ref<RootView> Load(const std::string& resourcePath, const std::string& multitonKey);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::map<std::string, engine::Ref<RootView>>& instanceMap();
};

}  // namespace dirudu
