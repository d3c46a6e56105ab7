#pragma once

#include <string>

#include "apps/share/ui/HeadPicture.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/account/AccountUserData.h"

namespace dirudu {

class ARInteractiveItem;

// One rider's figure in a shared ride: the rider's picture and nickname over one of the eight
// animal models of `m_UserModel`; the chosen model stands first among them. Clicking the model
// swaps it for another animal. The picture's use of the texture cache is given back when the
// figure goes. Main thread.
class AnimalView : public engine::Behaviour {
public:
    static constexpr int kModelCount = 8;

    engine::Ref<engine::RawImage> m_HeadRawImage;
    engine::Ref<engine::Text> m_NickName;
    engine::Ref<engine::Transform> m_UserModel;

    void SetView(const AccountUserDataPtr& user);
    // Shows a random model of the eight; its scene object.
    engine::Ref<engine::SceneObject> SetModel();
    void ModelOnClick();
    void ChangeToRun();
    void ChangeToWalk();
    void ChangeToGaze() {}
    // Shows the model named `name` in place of the current one; false when there is none.
    bool ShowModel(const std::string& name);

    const engine::Ref<engine::Transform>& UserModel() const { return m_UserModel; }
    const engine::Ref<engine::Animator>& CurrentAnimator() const { return m_Animator; }
    // The shown model's name, empty before SetModel.
    std::string CurrentModelName() const;
    // Gives the picture's use back to the texture cache; the figure keeps showing it.
    void ReleaseHead();

protected:
    void OnDestroy() override;

private:
    void UseModel(const engine::Ref<engine::Transform>& model);
    void Unsubscribe();

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<ARInteractiveItem> m_ARItem;
    engine::EventToken m_ClickToken = 0;
    // The cached picture's address while this figure holds one use of it.
    HeadPicture m_Head;
};

}  // namespace dirudu
