#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "apps/riding/IWidgetUI.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/account/AccountUserData.h"

namespace dirudu {

class AnimalView;

// The row of the share channel's riders in a shared ride, one animal figure per user, centred
// between `m_StartPoint` and `m_EndPoint` with `m_Count` places between them. The figures follow
// the channel's joins and leaves; when this user leaves the channel the widget goes with its
// figures. All figures run while the route video plays and walk otherwise. Main thread.
class RidingAnimalWidget : public IWidgetUI {
public:
    int m_Count = 8;
    engine::Ref<engine::Transform> m_StartPoint, m_EndPoint;
    engine::Ref<engine::Transform> m_ItemParent;
    // The template of one figure, carrying an AnimalView.
    std::string m_ItemPrafab;

    int ID() const override { return static_cast<int>(EActionType::RidingAnimalWidget); }
    bool IsOpen() const override;
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;
    void Dispose() override {}

    // "Run" or "Walk" for every figure; other names change nothing.
    void SetAnimatorState(const std::string& name);
    void AddUserAnimal(std::uint32_t uid, const AccountUserDataPtr& user);
    void RemoveUserAnimal(std::uint32_t uid);
    // Shows the model `name` on the local user's figure.
    void ChangeAnimal(const std::string& name);
    void SetLayout();

    const std::map<std::uint32_t, engine::Ref<AnimalView>>& Animals() const { return m_Animals; }

    // The widget of the scene's panel manager when one was made; none otherwise (never made here).
    static engine::Ref<RidingAnimalWidget> Existing();
    // "Run" while the ride screen's video plays, else "Walk", for every figure of the widget when
    // there is one.
    static void FollowPlayer();
    static void SetAnimals(const std::string& name);
    static bool InChannel();
    static bool PlayerPlaying();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnChannelUserJoinEventHandle(std::uint32_t uid, AccountUserDataPtr user, bool isMaster, bool isSelf);
    void OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isMaster);
    void OnInChannelEventHandle(std::uint32_t uid, bool isMaster, bool joined);

    std::map<std::uint32_t, engine::Ref<AnimalView>> m_Animals;
    bool m_Subscribed = false;
};

}  // namespace dirudu
