/*
 * Runs the video browser's main view: category buttons, search chips with a stored history, and
 * the grid of results. A typed search takes the next chip slot, records the text in the history
 * file, starts the search through YoutubeManager and sends a copy of the text flying to the chip,
 * which is filled on arrival. Start rebuilds the chips from the same file, so slot numbers and
 * history positions go together. Update drives two independent movements, the flying text and the
 * view's glide back from the play view, each switched by its own flag.
 */
#include "apps/media/online/YoutubeMainView.h"

#include <exception>
#include <set>

#include <nlohmann/json.hpp>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/online/QueryItemHandle.h"
#include "apps/media/online/YoutubeLeftQueryItem.h"
#include "apps/media/online/YoutubeManager.h"
#include "apps/media/online/YoutubeSearchedItemsHandle.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "framework/files/FileUtility.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

// Makes sure the window root exists before the template is placed under it. The view stands
// kDistance along the anchor's forward direction with the anchor's rotation; without an anchor it
// keeps the pose it was created with. The result is null if the template gives no object.
engine::Ref<YoutubeMainView> YoutubeMainView::Create(const engine::Ref<engine::Transform>& anchor) {
    LiveWindowViewManager::CreatLiveWindowRoot();
    const engine::Ref<engine::SceneObject>& root = LiveWindowViewManager::OffSetObj();
    engine::Ref<engine::SceneObject> object =
        engine::Templates::Instantiate(Template, root ? root->transform() : engine::Ref<engine::Transform>(), false);
    if (!object) return nullptr;
    if (anchor)
        object->transform()->SetPositionAndRotation(anchor->position() + anchor->forward() * kDistance, anchor->rotation());
    object->SetActive(true);
    return object->GetComponent<YoutubeMainView>();
}

void YoutubeMainView::Start() {
    ZVDebugger::Info("[YoutubeMainView] Start");
    engine::Ref<YoutubeMainView> self(this);
    // Dropping earlier subscriptions first keeps a repeated call from handling one click twice.
    m_Subscriptions.Clear();
    m_Subscriptions.Add(m_QueryBtn, &MXTweenButton::OnClick, [self] {
        if (self) self->OnQuery();
    });
    m_Subscriptions.Add(m_BackBtn, &MXTweenButton::OnClick, [self] {
        if (self) self->OnBack();
    });
    // The flying box returns to this world position after each flight.
    if (m_QueryFlyTran) m_SearchOriginPos = m_QueryFlyTran->position();
    if (m_TopRoot) {
        m_TopTween = tween::ScaleY(m_TopRoot, 1.0f, kTopScaleSeconds);
        m_TopTween.SetEase(tween::Ease::OutExpo).SetLink(sceneObject());
    }
    for (const engine::Ref<QueryItemHandle>& chip : m_RightQueryItems)
        if (chip) chip->sceneObject()->SetActive(false);
    // The back reference has to be set before the first button is triggered below, because its
    // click handler clears the other marks through it.
    for (const engine::Ref<YoutubeLeftQueryItem>& button : m_LeftQueryItems)
        if (button) button->m_YoutubeMainView = self;
    if (!m_LeftQueryItems.empty() && m_LeftQueryItems.front()) m_LeftQueryItems.front()->OnQueryBtn();
    m_RightQueryIndex = 0;
    if (m_ItemRoot) m_ScrollReceiver = m_ItemRoot->GetComponent<ScrollViewFocusReceiver>();
    if (m_ScrollReceiver) m_ScrollReceiver->TouchScrollUnit = kTouchScrollUnit;
    m_SearchHistoryItems = GetSearchHistoryItems();
    if (!m_SearchHistoryItems || m_RightQueryItems.empty()) return;
    // Each stored text takes the next slot. With more texts than slots the index wraps and a later
    // text replaces an earlier one on the same chip, which then appears in m_QueryItems twice.
    for (const std::string& text : m_SearchHistoryItems->StrItems) {
        const engine::Ref<QueryItemHandle>& chip = m_RightQueryItems[static_cast<std::size_t>(m_RightQueryIndex) % m_RightQueryItems.size()];
        // Advanced before the null test, so a missing chip still uses up its slot and the
        // following texts keep theirs.
        m_RightQueryIndex = (m_RightQueryIndex + 1) % kQueryItemCount;
        if (!chip) continue;
        chip->sceneObject()->SetActive(true);
        m_CurrentQueryItem = chip;
        chip->SetYoutubeMainView(self);
        m_QueryItems.push_back(chip);
        chip->SetText(YoutubeQueryType::Search, text);
        chip->SetIsInputSearch(true);
        chip->SetSelectedState(false);
    }
}

void YoutubeMainView::OnDestroy() {
    m_Subscriptions.Clear();
    m_TopTween.Kill();
    // Only the registered view removes the registration; a view opened in its place stays
    // registered.
    if (YoutubeManager::YoutubeMainView().Get() == this) YoutubeManager::YoutubeMainView() = nullptr;
}

void YoutubeMainView::OnQuery() {
    if (!m_InputField) return;
    const std::string text = m_InputField->text();
    if (text.empty() || m_RightQueryItems.empty()) return;
    ZVDebugger::Info("[YoutubeMainView] OnQuery: " + text);
    YoutubeManager::IsMainView = false;
    YoutubeManager::IsPlaySearchInputId = false;
    YoutubeManager::PlaySearchInputStr = text;
    // Kept before the index advances, because the chip and the history entry must use the same
    // slot.
    const int slot = m_RightQueryIndex;
    m_CurrentQueryItem = m_RightQueryItems[static_cast<std::size_t>(slot) % m_RightQueryItems.size()];
    AddSearchHistoryItem(text, slot);
    m_RightQueryIndex = (m_RightQueryIndex + 1) % kQueryItemCount;
    if (m_CurrentQueryItem) {
        m_CurrentQueryItem->SetYoutubeMainView(engine::Ref<YoutubeMainView>(this));
        m_QueryItems.push_back(m_CurrentQueryItem);
    }
    // Starting the search clears the marks of all chips, so the current chip is marked as selected
    // only after it.
    OnQueryBtn(text);
    if (m_CurrentQueryItem) {
        m_CurrentQueryItem->SetIsInputSearch(true);
        m_CurrentQueryItem->SetSelectedState(true);
    }
    m_FlyText = text;
    if (m_QueryFlyText) {
        m_QueryFlyText->SetText(text);
        YoutubeManager::TextHandle(m_QueryFlyText, QueryItemHandle::kTextWidth);
        // The box fits the text up to kFlyWidth: a preferred width of 100, if below that limit,
        // gives a box of 120, while a longer text has both itself and the box set to the limit.
        const float preferred = m_QueryFlyText->preferredWidth();
        if (preferred > kFlyWidth) {
            if (engine::Ref<engine::RectTransform> box = m_QueryFlyText->rectTransform())
                box->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, kFlyWidth);
            if (m_QueryFlyTran) m_QueryFlyTran->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, kFlyWidth);
        } else if (m_QueryFlyTran) {
            m_QueryFlyTran->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, preferred + 20.0f);
        }
    }
    if (m_QueryFlyTran) m_QueryFlyTran->sceneObject()->SetActive(true);
    // The speed grows during a flight, so each one has to start again from 1.
    m_MoveSpeed = 1.0f;
    m_IsSearchTran = true;
}

void YoutubeMainView::OnQueryBtn(const std::string& str) {
    // The marks are cleared on the registered view, which may be absent, and not necessarily on
    // this one.
    if (const engine::Ref<YoutubeMainView>& open = YoutubeManager::YoutubeMainView()) open->HandleQueryItemState();
    YoutubeManager::IsSearchInputId = false;
    YoutubeManager::SearchInputStr = str;
    YoutubeManager::SearchYoutubeItems(false, str);
}

void YoutubeMainView::HandleQueryItemState() {
    for (const engine::Ref<YoutubeLeftQueryItem>& button : m_LeftQueryItems) {
        if (!button) continue;
        button->m_IsSelected = false;
        button->SetBtnState(false);
    }
    for (const engine::Ref<QueryItemHandle>& chip : m_RightQueryItems)
        if (chip) chip->SetSelectedState(false);
}

// Touches only the chips that have been used and leaves the category buttons as they are, unlike
// HandleQueryItemState.
void YoutubeMainView::SetQueryBtnItemState() {
    for (const engine::Ref<QueryItemHandle>& chip : m_QueryItems)
        if (chip) chip->SetSelectedState(false);
}

void YoutubeMainView::RefreshYoutubeItemInfo(const std::vector<YoutubeSearchItems>& list) {
    (void)list;
    if (m_SearchedItemHandle) m_SearchedItemHandle->Init();
}

void YoutubeMainView::Update() {
    if (m_IsSearchTran) Fly();
    if (m_IsReset) Glide();
}

void YoutubeMainView::Fly() {
    if (!m_QueryFlyTran || !m_CurrentQueryItem) {
        m_IsSearchTran = false;
        return;
    }
    const engine::Vector3 target = m_CurrentQueryItem->transform()->position();
    // The share of the remaining way grows with each frame. At 0.02 s a frame the first step
    // covers 0.02 of it, the second 0.04, and by the 50th the share is 1, so the box reaches even
    // a chip that moves. The clamp keeps a long frame from overshooting.
    const float fraction = engine::Mathf::Clamp01(engine::Time::deltaTime() * m_MoveSpeed);
    m_QueryFlyTran->SetPosition(engine::Vector3::Lerp(m_QueryFlyTran->position(), target, fraction));
    m_MoveSpeed += 1.0f;
    if (engine::Vector3::Distance(m_QueryFlyTran->position(), target) >= kFlyArrived) return;
    // On arrival the box goes back to its origin for the next flight. Its local z is then zeroed
    // to keep it in its parent's plane.
    m_QueryFlyTran->SetPosition(m_SearchOriginPos);
    engine::Vector3 local = m_QueryFlyTran->localPosition();
    local.z = 0.0f;
    m_QueryFlyTran->SetLocalPosition(local);
    m_CurrentQueryItem->sceneObject()->SetActive(true);
    // The chip gets its text only now, so a reused one shows its old text while the new one is in
    // flight.
    m_CurrentQueryItem->SetText(YoutubeQueryType::Search, m_FlyText);
    m_CurrentQueryItem->SetIsInputSearch(true);
    ZVDebugger::Info("[YoutubeMainView] Chip shown: " + m_FlyText);
    // Emptied without a notification, so the field's change listeners don't take this for typing.
    if (m_InputField) m_InputField->SetTextWithoutNotify("");
    if (m_QueryFlyText) m_QueryFlyText->SetText("");
    m_QueryFlyTran->sceneObject()->SetActive(false);
    m_IsSearchTran = false;
}

// Only records where to go; Glide does the moving in later frames. The move bar stays hidden until
// the view has arrived.
void YoutubeMainView::ResetPosAndRot(const engine::Ref<engine::Transform>& playView) {
    if (!playView) return;
    Show(m_MoveBarUIObj, false);
    sceneObject()->SetActive(true);
    const engine::Vector3 f = playView->forward();
    const engine::Vector3 p = playView->position();
    const engine::Ref<engine::Transform> head = ZVInput::CameraCenter();
    const engine::Vector3 c = head ? head->position() : engine::Vector3::zero;
    m_ResetPos = f * (engine::Vector3::Dot(f, c - p) + kResetDistance);
    m_ResetQuaternion = playView->rotation();
    m_IsReset = true;
}

void YoutubeMainView::Glide() {
    const float dt = engine::Time::deltaTime();
    const engine::Ref<engine::Transform> t = transform();
    // Each frame covers a share of what is left, so the steps shrink: with 0.02 s a frame and an
    // offset of 5 it is a tenth, and 1 m becomes 0.9 m, then 0.81 m.
    const float fraction = engine::Mathf::Clamp01(dt * m_ResetOffset);
    t->SetPosition(engine::Vector3::Lerp(t->position(), m_ResetPos, fraction));
    t->SetLocalScale(engine::Vector3::Lerp(t->localScale(), engine::Vector3::one, fraction));
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), m_ResetQuaternion, dt * m_ResetOffset));
    // Shrinking steps may never meet the target exactly, so within kResetArrived the view is put
    // on it. Only the distance is tested; rotation and scale take their final values at that
    // moment.
    if (engine::Vector3::Distance(t->position(), m_ResetPos) >= kResetArrived) return;
    t->SetPositionAndRotation(m_ResetPos, m_ResetQuaternion);
    t->SetLocalScale(engine::Vector3::one);
    m_IsReset = false;
    Show(m_MoveBarUIObj, true);
}

void YoutubeMainView::OnBack() {
    // The programme view is brought back before this view is destroyed. It may be absent, and then
    // this view just closes.
    if (const engine::Ref<LiveProgramMainView>& mainView = VodViewManager::LiveMainView()) {
        mainView->SetObjState(true, nullptr);
        mainView->OnClickYoutubeBtn();
    }
    OnCloseUI();
}

void YoutubeMainView::OnCloseUI() {
    // A reused slot is in the list more than once: each chip goes once.
    std::set<QueryItemHandle*> closed;
    for (const engine::Ref<QueryItemHandle>& chip : m_QueryItems)
        if (chip && closed.insert(chip.Get()).second) chip->OnCloseUI();
    m_QueryItems.clear();
    // Unregistered here already, so that nobody finds a view that is about to be destroyed.
    if (YoutubeManager::YoutubeMainView().Get() == this) YoutubeManager::YoutubeMainView() = nullptr;
    engine::Object::Destroy(sceneObject());
}

std::string YoutubeMainView::SearchHistoryPath() const { return engine::Application::persistentDataPath() + m_SearchHistoryExtension; }

// A file that can't be read, is empty or doesn't parse gives no history; callers don't learn which
// it was.
std::optional<SearchHistoryItems> YoutubeMainView::GetSearchHistoryItems() const {
    const intake::FileText file = intake::ReadRegularFile(SearchHistoryPath());
    if (!file || file.text.empty()) return std::nullopt;
    try {
        return intake::ParseJson(file.text).get<SearchHistoryItems>();
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[YoutubeMainView] GetSearchHistoryItems error:") + error.what());
    }
    return std::nullopt;
}

void YoutubeMainView::AddSearchHistoryItem(const std::string& text, int index) {
    // Read again from the file, so the change applies to what is stored now and not to the copy
    // loaded at the start.
    m_SearchHistoryItems = GetSearchHistoryItems();
    if (!m_SearchHistoryItems) {
        m_SearchHistoryItems = SearchHistoryItems{};
        m_SearchHistoryItems->StrItems.push_back(text);
    } else if (index >= 0 && static_cast<std::size_t>(index) < m_SearchHistoryItems->StrItems.size()) {
        m_SearchHistoryItems->StrItems[static_cast<std::size_t>(index)] = text;
    } else {
        m_SearchHistoryItems->StrItems.push_back(text);
    }
    SaveYoutubeSearchHistoryData();
}

void YoutubeMainView::SaveYoutubeSearchHistoryData() const {
    // An empty history is not written, so it can't replace a stored one.
    if (!m_SearchHistoryItems || m_SearchHistoryItems->StrItems.empty()) return;
    // Through a temporary file and a rename: a write cut short leaves the old history.
    FileUtility::WriteFile(nlohmann::json(*m_SearchHistoryItems).dump(), SearchHistoryPath());
}

}  // namespace dirudu
