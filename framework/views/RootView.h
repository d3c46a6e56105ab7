#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// A keyed registry of root objects that views are parented to, built from view templates.
// One live root view per key: a second one made under a taken key destroys itself.
class RootView : public engine::Behaviour {
public:
    using Callback = std::function<void(engine::Ref<RootView>)>;

    static constexpr const char* ROOT_VIEW_FOLLOW_CAMERA_KEY = "RootView_FollowCamera";
    static constexpr const char* ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH = "View/RootView_FollowCamera";

    std::string multitonKey;

    static engine::Ref<RootView> GetInstance(const std::string& key);
    static engine::Ref<RootView> GetOrLoad(const std::string& resourcePath, const std::string& multitonKey);
    static engine::Ref<RootView> Load(const std::string& resourcePath, const std::string& multitonKey);
    // Runs CoLoad on the shared routine runner.
    static void LoadAsync(const std::string& resourcePath, const std::string& multitonKey, Callback callback);
    // Builds the template a frame later at the origin and hands it to the callback with its key
    // set. Neither renames nor registers it: only its creation step registers it, under the key
    // preset on the template.
    static engine::Routine CoLoad(std::string resourcePath, std::string multitonKey, Callback callback);
    // The live view of the key at once, else CoLoad on the shared runner, waited for.
    static engine::Routine CoGetOrLoad(std::string resourcePath, std::string multitonKey, Callback callback);

    // The follow-camera template: a root that follows the head centre, with a child "Canvas".
    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::map<std::string, engine::Ref<RootView>>& instanceMap();
};

}  // namespace dirudu
