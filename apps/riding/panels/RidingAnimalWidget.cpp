/*
 * Keeps one animal figure per channel user and lays the figures out in a centred row. Awake
 * registers the widget with the panel manager and subscribes to the share engine; from then on
 * join events add a figure and leave events remove one, each followed by a new layout. m_Animals,
 * keyed by user id, is the state these paths share. The static methods reach the registered widget
 * through the panel manager and do nothing when there is none, so callers need not hold it.
 */
#include "apps/riding/panels/RidingAnimalWidget.h"

#include <cmath>

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/panels/AnimalView.h"
#include "apps/riding/panels/RidingMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

using JoinHandler = decltype(AgoraEngine::OnChannelUserJoinEvent)::Handler;
using LeaveHandler = decltype(AgoraEngine::OnChangeUserLeaveEvent)::Handler;
using InChannelHandler = decltype(AgoraEngine::OnInChannelEvent)::Handler;

}  // namespace

bool RidingAnimalWidget::InChannel() {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    return share && share->InRoom();
}

// A missing facade or mediator counts as not playing, so FollowPlayer then chooses "Walk".
bool RidingAnimalWidget::PlayerPlaying() {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    std::shared_ptr<RidingMediator> mediator = facade ? facade->RetrieveMediator<RidingMediator>(RidingMediator::NAME) : nullptr;
    return mediator && mediator->IsPlaying();
}

engine::Ref<RidingAnimalWidget> RidingAnimalWidget::Existing() {
    const engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    // KnownWidgetPanel is asked so that a mere query or a change of gait does not bring a panel
    // into being.
    return manager ? manager->KnownWidgetPanel(EActionType::RidingAnimalWidget).As<RidingAnimalWidget>() : engine::Ref<RidingAnimalWidget>();
}

void RidingAnimalWidget::SetAnimals(const std::string& name) {
    if (const engine::Ref<RidingAnimalWidget> widget = Existing()) widget->SetAnimatorState(name);
}

void RidingAnimalWidget::FollowPlayer() { SetAnimals(PlayerPlaying() ? "Run" : "Walk"); }

void RidingAnimalWidget::Awake() {
    if (const engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->RegisterWidget(*this);
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent += JoinHandler(this, &RidingAnimalWidget::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent += LeaveHandler(this, &RidingAnimalWidget::OnChangeUserLeaveEventHandle);
        share->OnInChannelEvent += InChannelHandler(this, &RidingAnimalWidget::OnInChannelEventHandle);
        // Remembers that the handlers were really added; without a share engine at this point the
        // widget hears no joins or leaves.
        m_Subscribed = true;
    }
}

void RidingAnimalWidget::OnDestroy() {
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance(); share && m_Subscribed) {
        // Each handler is built from the same object and method as in Awake, which is what lets
        // the removal match the one added.
        share->OnChannelUserJoinEvent -= JoinHandler(this, &RidingAnimalWidget::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent -= LeaveHandler(this, &RidingAnimalWidget::OnChangeUserLeaveEventHandle);
        share->OnInChannelEvent -= InChannelHandler(this, &RidingAnimalWidget::OnInChannelEventHandle);
    }
    m_Subscribed = false;
    // Another widget may have been registered under this id in the meantime; the entry is given up
    // only while it still points to this one.
    if (const engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
        if (manager->KnownWidgetPanel(EActionType::RidingAnimalWidget).Get() == this) manager->UnRegisterWidget(*this);
}

engine::Ref<engine::Transform> RidingAnimalWidget::SelfTransform() { return transform(); }

void RidingAnimalWidget::Open() { sceneObject()->SetActive(true); }

void RidingAnimalWidget::Close() { sceneObject()->SetActive(false); }

void RidingAnimalWidget::OnChannelUserJoinEventHandle(std::uint32_t uid, AccountUserDataPtr user, bool, bool) {
    ZVLogger::Info("RidingAnimalWidget::OnChannelUserJoinEventHandle");
    AddUserAnimal(uid, user);
}

void RidingAnimalWidget::OnChangeUserLeaveEventHandle(std::uint32_t uid, bool) {
    ZVLogger::Info("RidingAnimalWidget::OnChangeUserLeaveEventHandle");
    RemoveUserAnimal(uid);
}

void RidingAnimalWidget::OnInChannelEventHandle(std::uint32_t, bool, bool joined) {
    ZVLogger::Info("RidingAnimalWidget::OnInChannelEventHandle");
    // Only leaving tears the row down; figures for joins come through the user join event.
    if (joined) return;
    // The figures go with the widget; the panel manager makes a new one when it is asked again.
    // A figure that never became active would not hear its destruction.
    for (const auto& [uid, view] : m_Animals)
        if (view) view->ReleaseHead();
    m_Animals.clear();
    engine::Object::Destroy(sceneObject());
}

// Adds nothing for a user who already has a figure, or when the template is unnamed or unknown, so
// a repeated join is harmless to the row. Without m_ItemParent the figure hangs under the widget
// itself.
void RidingAnimalWidget::AddUserAnimal(std::uint32_t uid, const AccountUserDataPtr& user) {
    if (m_Animals.count(uid) > 0 || m_ItemPrafab.empty() || !engine::Templates::Exists(m_ItemPrafab)) return;
    const engine::Ref<engine::SceneObject> item = engine::Templates::Instantiate(m_ItemPrafab, m_ItemParent ? m_ItemParent : transform());
    if (!item) return;
    const engine::Ref<AnimalView> view = item->GetComponent<AnimalView>();
    // A figure without an AnimalView could be neither driven nor removed through m_Animals, so the
    // instance is destroyed again.
    if (!view) {
        engine::Object::Destroy(item);
        return;
    }
    item->SetActive(true);
    item->transform()->SetLocalPosition(engine::Vector3::zero);
    item->transform()->SetLocalRotation(engine::Quaternion::identity);
    item->transform()->SetLocalScale(engine::Vector3::one);
    view->SetView(user);
    view->SetModel();
    m_Animals[uid] = view;
    // The layout depends on the number of entries, so it has to follow the insertion.
    SetLayout();
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // On the room owner's side the new figure takes up the gait of the video at once, and the
    // other figures are set to the same one.
    if (share && share->IsHomeowner()) FollowPlayer();
}

void RidingAnimalWidget::RemoveUserAnimal(std::uint32_t uid) {
    const auto found = m_Animals.find(uid);
    if (found == m_Animals.end()) return;
    // The reference is copied first because erasing the entry invalidates the iterator.
    const engine::Ref<AnimalView> view = found->second;
    m_Animals.erase(found);
    if (view) {
        view->ReleaseHead();
        engine::Object::Destroy(view->sceneObject());
    }
    SetLayout();
}

// Spreads the figures along x around the middle of the two points, in ascending order of user id.
// With x from -400 to 400 at equal height and m_Count 8 the step is 100: one figure stands at 0,
// two at -50 and 50, three at -100, 0 and 100.
void RidingAnimalWidget::SetLayout() {
    if (!m_StartPoint || !m_EndPoint || m_Count <= 0) return;
    const engine::Vector3 start = m_StartPoint->localPosition();
    const engine::Vector3 end = m_EndPoint->localPosition();
    const float step = engine::Vector3::Distance(start, end) / static_cast<float>(m_Count);
    const float mid = (start.x + end.x) * 0.5f;
    const float first = mid + step * 0.5f - step * 0.5f * static_cast<float>(m_Animals.size());
    int i = 0;
    for (const auto& [uid, view] : m_Animals) {
        (void)uid;
        if (view) view->transform()->SetLocalPosition(engine::Vector3(first + step * static_cast<float>(i), 0, 0));
        // Counted for an empty reference too, so such an entry keeps its place and the row stays
        // in line with the size used above.
        ++i;
    }
}

void RidingAnimalWidget::SetAnimatorState(const std::string& name) {
    const bool run = name == "Run";
    if (!run && name != "Walk") return;
    for (const auto& [uid, view] : m_Animals) {
        (void)uid;
        if (!view) continue;
        if (run)
            view->ChangeToRun();
        else
            view->ChangeToWalk();
    }
}

void RidingAnimalWidget::ChangeAnimal(const std::string& name) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // The local user's figure is found by the share engine's own id; without an engine the search
    // counts as failed and is logged below.
    const auto found = share ? m_Animals.find(share->UId()) : m_Animals.end();
    if (found == m_Animals.end() || !found->second) {
        ZVLogger::Info("RidingAnimalWidget::ChangeAnimal not exist");
        return;
    }
    found->second->ShowModel(name);
}

}  // namespace dirudu
