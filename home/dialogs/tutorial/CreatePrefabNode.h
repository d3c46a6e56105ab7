#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/events/EventCenter.h"
#include "home/dialogs/tutorial/AbstractTutorialNode.h"
#include "tween/Tween.h"

namespace dirudu {

// A node that places a guide template ("name", below the edition's template folder) under the
// tutorial root, grows it in, hands it the node's parameters and, unless "automove" is off,
// completes itself "delay" seconds later (a move the tutorial view's buttons can cancel). The
// template goes at the node's completion, or "destroystep" completed steps after it.
class CreatePrefabNode : public AbstractTutorialNode {
public:
    static constexpr const char* TutorialPrefabPath = "TutorialPrefabs/";

    explicit CreatePrefabNode(TutorialNodeInfo info) : CreatePrefabNode(std::move(info), "dirudu.CreatePrefabNode") {}
    ~CreatePrefabNode() override;

    void OnEnter() override;
    void Complete() override;
    void OnExit() override;

    const std::string& PrefabName() const { return m_PrefabName; }
    const engine::Ref<engine::SceneObject>& CurrentPrefab() const { return currentPrefab; }

protected:
    CreatePrefabNode(TutorialNodeInfo info, std::string className);
    // Whether a step count reached the template's end.
    virtual bool CountEnds(int count) const { return count <= 0; }
    // Whether a field-of-view guide places its template itself instead of the node's reset.
    virtual bool LetsGuidePlaceItself() const { return true; }
    // The automatic completion after the template appeared.
    virtual void ArrangeCompletion();
    void RemovePrefab();
    void StopLoading();

    engine::Ref<engine::SceneObject> currentPrefab;
    std::string m_PrefabName;
    int m_DestoryStepCount = -1;
    float m_DelayComplete = 0.3f;
    bool enableMultilan = false;
    std::string m_TipWindow;
    engine::RoutineHandle LoadCorutine;

private:
    engine::Routine LoadPrefab();
    void OnTutorialMove(const std::any& sender, const EventCenter::Args& args);

    engine::Ref<EventCenter> m_Bus;
    bool m_Subscribed = false;
};

// The variant without tip window; its automatic completion is a delayed call of its own, and it
// removes its template only at a step count of exactly 0 (so, without "destroystep", when its
// item ends).
class CreatePrefabTutorialNode : public CreatePrefabNode {
public:
    explicit CreatePrefabTutorialNode(TutorialNodeInfo info);
    ~CreatePrefabTutorialNode() override;

    void OnExit() override;

protected:
    bool CountEnds(int count) const override { return count == 0; }
    bool LetsGuidePlaceItself() const override { return false; }
    void ArrangeCompletion() override;

private:
    tween::Tween m_CompleteCall;
};

}  // namespace dirudu
