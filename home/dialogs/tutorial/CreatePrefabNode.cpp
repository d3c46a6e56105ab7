/*
 * Places a guide template for a tutorial node, animates it in and decides when it goes again.
 * OnEnter starts LoadPrefab as a routine on the TutorialUpdater; once the template is up, that
 * routine passes it the parameters and arranges the automatic completion. Complete and OnExit both
 * stop a routine still under way, and the removal depends on a step count that tutorial move
 * events lower after completion. The derived class differs in how it schedules completion and
 * which count ends the template.
 */
#include "home/dialogs/tutorial/CreatePrefabNode.h"

#include <stdexcept>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/templates/TemplateRequest.h"
#include "engine/templates/Templates.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/tutorial/GuideNodeEventHelper.h"
#include "home/dialogs/tutorial/TutorialPrefabBase.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "home/dialogs/tutorial/TutorialUpdater.h"
#include "tween/DelayedCall.h"
#include "tween/Ease.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"
#include "ui/localization/Localization.h"

namespace dirudu {

CreatePrefabNode::CreatePrefabNode(TutorialNodeInfo info, std::string className)
    : AbstractTutorialNode(std::move(info), std::move(className)) {
    const auto name = m_ParamDict.find("name");
    if (!m_HasParams || name == m_ParamDict.end()) {
        engine::Debug::LogError("[CreatePrefabTutorialNode] param error:" + m_GuideInfo.id);
        throw std::invalid_argument("a template node needs a name");
    }
    m_PrefabName = name->second;
    try {
        if (auto found = m_ParamDict.find("destroystep"); found != m_ParamDict.end())
            m_DestoryStepCount = std::stoi(found->second) + 1;
        if (auto found = m_ParamDict.find("delay"); found != m_ParamDict.end()) m_DelayComplete = std::stof(found->second);
    } catch (const std::exception& error) {
        engine::Debug::LogError("info:" + m_GuideInfo.param + " exeption:" + error.what());
        throw;
    }
    if (auto found = m_ParamDict.find("tipwindow"); found != m_ParamDict.end()) m_TipWindow = found->second;
    // Compared exactly, unlike the options read by the base class: "True" leaves it off. Languages
    // other than "ko" take the "_en" template.
    if (auto found = m_ParamDict.find("multilan"); found != m_ParamDict.end() && found->second == "true") {
        enableMultilan = true;
        m_PrefabName += Localization::CurrentLanguageType() == "ko" ? "_ko" : "_en";
    }
    // Subscribing comes after everything that can throw. The destructor does not run for a
    // constructor that threw, so an earlier subscription would stay on the bus with a pointer to a
    // dead node.
    m_Bus = EventCenter::Instance();
    if (m_Bus) {
        m_Bus->AddEventListener(Constant::Event_Tutorial_Move, EventCenter::Handler(this, &CreatePrefabNode::OnTutorialMove));
        m_Subscribed = true;
    }
}

CreatePrefabNode::~CreatePrefabNode() {
    // Nodes dropped before their item ran (a skip) were never exited.
    StopLoading();
    if (m_Subscribed && m_Bus)
        m_Bus->RemoveEventListener(Constant::Event_Tutorial_Move, EventCenter::Handler(this, &CreatePrefabNode::OnTutorialMove));
}

void CreatePrefabNode::OnEnter() {
    AbstractTutorialNode::OnEnter();
    // Without an updater nothing is loaded and no automatic completion is arranged.
    if (engine::Ref<TutorialUpdater> updater = TutorialUpdater::Instance()) LoadCorutine = updater->StartCoroutine(LoadPrefab());
}

engine::Routine CreatePrefabNode::LoadPrefab() {
    ITutorialViews* views = TutorialTriggerManager::Instance().Views();
    const engine::Ref<engine::Transform> root = views ? views->TutorialRoot() : nullptr;
    const std::string path = TutorialTriggerManager::GetPrefabsResourcePath() + m_PrefabName;
    engine::Ref<engine::SceneObject> created;
    if (engine::Templates::Exists(path)) {
        auto request = engine::Templates::InstantiateAsync(path, root);
        co_await request;
        created = request->result();
    }
    if (!created) {
        engine::Debug::LogError(std::string("[CreatePrefabTutorialNode] Instantiate prefab exception. path:") +
                                TutorialPrefabPath + m_PrefabName);
        // Leaves before ArrangeCompletion, so the node does not complete by itself; a matching
        // trigger still can complete it.
        co_return;
    }
    currentPrefab = created;
    engine::Ref<engine::Transform> transform = created->transform();
    transform->SetLocalPosition(engine::Vector3(0, 0, 0));
    transform->SetLocalRotation(engine::Quaternion::identity);
    // Kept at size zero through the wait below, so the template stays unseen until the growth
    // starts.
    transform->SetLocalScale(engine::Vector3(0, 0, 0));
    co_await engine::WaitForSeconds{0.6f};
    if (auto found = m_EventDict.find("OnLoad"); found != m_EventDict.end())
        GuideNodeEventHelper::Instance().Trigger(found->second);
    ShowTips(m_GuideInfo.tipID);
    // Checked again because the event or the tip may have led to RemovePrefab, which empties
    // currentPrefab.
    if (!currentPrefab) co_return;
    tween::Scale(transform, 1.5f, 0.6f).SetEase(tween::Ease::OutExpo);
    if (engine::Ref<TutorialPrefabBase> receiver = currentPrefab->GetComponent<TutorialPrefabBase>())
        receiver->ReceiveParam(m_ParamDict);
    // The delay runs from the start of the growth, not its end: with the default 0.3, completion
    // comes about 0.9 seconds after the template was placed.
    if (autoMoveToNext) ArrangeCompletion();
    LoadCorutine = {};
}

void CreatePrefabNode::ArrangeCompletion() {
    // The tween can outlive the node, so it holds only a weak reference. This relies on the node
    // being owned by a shared_ptr; otherwise the lock fails and nothing completes.
    std::weak_ptr<AbstractTutorialNode> weak = weak_from_this();
    tween::Sequence sequence = tween::Sequence::Create();
    sequence.AppendCallback([weak] {
        if (std::shared_ptr<AbstractTutorialNode> node = weak.lock()) node->Complete();
    });
    sequence.SetDelay(m_DelayComplete);
    TutorialTriggerManager::Instance().SetNextTween(sequence);
}

void CreatePrefabNode::OnTutorialMove(const std::any&, const EventCenter::Args&) {
    // Moves made before this node completed do not count towards the template's end.
    if (!isDone) return;
    --m_DestoryStepCount;
    if (CountEnds(m_DestoryStepCount)) RemovePrefab();
}

void CreatePrefabNode::Complete() {
    AbstractTutorialNode::Complete();
    // A trigger can complete the node while the template is still loading or waiting; stopping the
    // routine keeps it from arranging another completion.
    StopLoading();
    if (CountEnds(m_DestoryStepCount)) RemovePrefab();
}

void CreatePrefabNode::OnExit() {
    AbstractTutorialNode::OnExit();
    StopLoading();
    // Goes whatever the step count says, so no template outlasts its item.
    RemovePrefab();
    if (m_Subscribed && m_Bus)
        m_Bus->RemoveEventListener(Constant::Event_Tutorial_Move, EventCenter::Handler(this, &CreatePrefabNode::OnTutorialMove));
    // Tells the destructor that the listener is already gone.
    m_Subscribed = false;
}

void CreatePrefabNode::StopLoading() {
    if (!LoadCorutine) return;
    // The handle may belong to a finished routine, since the early exits of LoadPrefab do not
    // clear it.
    if (LoadCorutine.IsRunning())
        if (engine::Ref<TutorialUpdater> updater = TutorialUpdater::Instance()) updater->StopCoroutine(LoadCorutine);
    LoadCorutine = {};
}

void CreatePrefabNode::RemovePrefab() {
    // Emptying the member first makes repeated calls harmless: a later move event or OnExit finds
    // nothing and does not start a second shrinking.
    engine::Ref<engine::SceneObject> prefab = std::exchange(currentPrefab, nullptr);
    if (!prefab) return;
    // The callback keeps its own reference for the 0.6 seconds of shrinking, as the node no longer
    // has one.
    tween::Scale(prefab->transform(), 0.0f, 0.6f).SetEase(tween::Ease::OutExpo).OnComplete([prefab] {
        if (prefab) engine::Object::Destroy(prefab);
    });
}

CreatePrefabTutorialNode::CreatePrefabTutorialNode(TutorialNodeInfo info)
    : CreatePrefabNode(std::move(info), "dirudu.CreatePrefabTutorialNode") {
    // Drops the value the base constructor may have read from "tipwindow".
    m_TipWindow.clear();
}

CreatePrefabTutorialNode::~CreatePrefabTutorialNode() {
    if (m_CompleteCall.IsActive()) m_CompleteCall.Kill();
}

void CreatePrefabTutorialNode::ArrangeCompletion() {
    std::weak_ptr<AbstractTutorialNode> weak = weak_from_this();
    // Kept in a member instead of being handed to the trigger manager, so that this node can
    // cancel it itself.
    m_CompleteCall = tween::DelayedCall(m_DelayComplete, [weak] {
        if (std::shared_ptr<AbstractTutorialNode> node = weak.lock()) node->Complete();
    }, false);
}

void CreatePrefabTutorialNode::OnExit() {
    CreatePrefabNode::OnExit();
    // An exited node may still be owned elsewhere, in which case the weak reference would lock and
    // complete it after its item ended.
    m_CompleteCall.Kill();
}

}  // namespace dirudu
