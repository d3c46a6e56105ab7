/*
 * Queues tips and plays them through one looping coroutine, started by the first Show() and left
 * polling when the queue runs dry. Show() only appends, and the routine takes tasks from the
 * front, so tips appear in the order they were asked for. m_CurrentTips links the two halves: the
 * routine sets it, and DestroyCurrent() empties it.
 */
#include "home/dialogs/tutorial/TutorialTipsViewer.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "home/dialogs/tutorial/RunSingleton.h"
#include "home/dialogs/tutorial/TipsItem.h"
#include "home/dialogs/tutorial/TutorialMediator.h"
#include "home/dialogs/tutorial/TutorialUpdater.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"

namespace dirudu {

engine::Ref<TipsItem> TutorialTipsViewer::m_CurrentTips;

TutorialTipsViewer& TutorialTipsViewer::Instance() { return RunSingleton<TutorialTipsViewer>(); }

// The routine starts with the first tip, so that it shows at once.
TutorialTipsViewer::TutorialTipsViewer() { m_CurrentTips = nullptr; }

std::string TutorialTipsViewer::GetTipNameByType(TipsType type) {
    return type == TipsType::Words_NoTitle ? "TipsItem" : "TipsItem_Title";
}

void TutorialTipsViewer::StartRoutine() {
    // One routine serves the whole queue. Without an updater nothing starts, but the task stays
    // queued and the next Show() tries again.
    if (ShowTipsCoroutine.IsRunning()) return;
    if (engine::Ref<TutorialUpdater> updater = TutorialUpdater::Instance()) ShowTipsCoroutine = updater->StartCoroutine(ShowRoutine());
}

void TutorialTipsViewer::Show(const TutorialTips& tipsinfo, float duration) {
    TipsTaskQueue.push_back({duration, tipsinfo});
    StartRoutine();
}

engine::Routine TutorialTipsViewer::ShowRoutine() {
    while (true) {
        if (TipsTaskQueue.empty()) {
            co_await engine::WaitForSeconds{0.6f};
            continue;
        }
        // Copied and popped before the waits below, so the queue can change meanwhile without
        // touching this tip's data.
        const TipsTask task = TipsTaskQueue.front();
        TipsTaskQueue.pop_front();
        DestroyCurrent(false);
        engine::Ref<engine::SceneObject> created =
            engine::Templates::Instantiate(GetTipNameByType(task.tipsInfo.tipsType), TutorialMediator::TutorialRoot());
        if (created) {
            m_CurrentTips = created->GetComponent<TipsItem>();
            if (m_CurrentTips) m_CurrentTips->SetData(task.tipsInfo);
            created->transform()->SetLocalScale(engine::Vector3::zero);
            tween::Scale(created->transform(), 1.0f, 0.6f).SetEase(tween::Ease::OutExpo);
        }
        co_await engine::WaitForSeconds{task.duration + 0.3f};
        co_await engine::WaitForSeconds{0.6f};
    }
}

void TutorialTipsViewer::DestroyCurrent(bool animated) {
    // Emptied before the shrinking starts, so a tip on its way out is no longer the current one
    // and a second call does nothing.
    engine::Ref<TipsItem> current = std::exchange(m_CurrentTips, nullptr);
    if (!current) return;
    engine::Ref<engine::SceneObject> object = current->sceneObject();
    if (!animated) {
        engine::Object::Destroy(object);
        return;
    }
    tween::Scale(object->transform(), 0.0f, 0.6f).OnComplete([object] {
        // The object may have been destroyed by others during the 0.6 s of shrinking, hence the
        // test.
        if (object) engine::Object::Destroy(object);
    });
}

void TutorialTipsViewer::Clear() {
    if (ShowTipsCoroutine.IsRunning())
        if (engine::Ref<TutorialUpdater> updater = TutorialUpdater::Instance()) updater->StopCoroutine(ShowTipsCoroutine);
    ShowTipsCoroutine = {};
    DestroyCurrent(true);
    TipsTaskQueue.clear();
}

}  // namespace dirudu
