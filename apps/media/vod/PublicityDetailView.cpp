/*
 * Fills the film detail card, grows and shrinks it, and turns its three screenshot slots.
 * RefreshDetailInfo opens the card and fills it; SetShow or OnOut only starts a delay, which
 * Update counts down before playing the same scale tween backwards. Update also drives Rotate on
 * every frame, shown or not: it rests, sends each slot to its next marker, then moves them until
 * three arrivals are counted. Each image has its own FilmPicture, so the downloads do not cancel
 * one another.
 */
#include "apps/media/vod/PublicityDetailView.h"

#include <algorithm>
#include <string>

#include "apps/media/vod/FilmDetailInfoView.h"
#include "apps/media/vod/QueryHandleView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVDebugger.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {

template <typename T>
void Show(const engine::Ref<T>& part, bool show) {
    if (part) part->sceneObject()->SetActive(show);
}

// Shows the text with the value, or hides it when there is nothing to show.
void ShowText(const engine::Ref<engine::Text>& text, bool show, const std::string& value) {
    Show(text, show);
    if (show && text) text->SetText(value);
}

}  // namespace

void PosterHandle::SetIndex(int index) {
    m_Index = index;
    m_IsMove = false;
    // The place is kept even when its marker is missing; only the jump is skipped.
    if (index < 0 || index >= static_cast<int>(m_PosterPosList.size()) || !m_PosterPosList[static_cast<std::size_t>(index)]) return;
    const engine::Ref<engine::Transform>& marker = m_PosterPosList[static_cast<std::size_t>(index)];
    transform()->SetLocalPosition(marker->localPosition());
    transform()->SetLocalScale(marker->localScale());
}

void PosterHandle::SetIndeHandle() {
    // Places run 0, 1, 2 and back to 0, so a slot at 2 gets (2 + 1) % 3 = 0.
    m_Index = (m_Index + 1) % 3;
    m_IsCanMove = true;
    if (m_Index == 0) transform()->SetAsFirstSibling();
}

void PosterHandle::UpdateHandle(const std::function<void()>& arrived) {
    // A slot that has arrived stays silent until it is advanced again, so it is counted once a
    // turn.
    if (!m_IsCanMove) return;
    // A missing marker counts as an arrival, otherwise the card would wait for this slot and never
    // end the turn.
    if (m_Index < 0 || m_Index >= static_cast<int>(m_PosterPosList.size()) || !m_PosterPosList[static_cast<std::size_t>(m_Index)]) {
        m_IsCanMove = false;
        if (arrived) arrived();
        return;
    }
    const engine::Ref<engine::Transform>& marker = m_PosterPosList[static_cast<std::size_t>(m_Index)];
    const engine::Ref<engine::Transform> own = transform();
    // The step is a share of what is left: a frame of 0.02 s at speed 3 gives 0.06, so a gap of
    // 100 becomes 94. The gap only shrinks towards zero, which is why the slot snaps to its marker
    // once closer than kArrived.
    const float step = engine::Mathf::Clamp01(engine::Time::deltaTime() * m_Speed);
    own->SetLocalPosition(engine::Vector3::Lerp(own->localPosition(), marker->localPosition(), step));
    own->SetLocalScale(engine::Vector3::Lerp(own->localScale(), marker->localScale(), step));
    if (engine::Vector3::Distance(own->localPosition(), marker->localPosition()) >= kArrived) return;
    own->SetLocalPosition(marker->localPosition());
    own->SetLocalScale(marker->localScale());
    m_IsCanMove = false;
    if (arrived) arrived();
}

void PublicityDetailView::Start() {
    // The card starts at zero scale, so the tween to one grows it from nothing.
    transform()->SetLocalScale(engine::Vector3::zero);
    for (std::size_t i = 0; i < m_PosterHandleList.size(); ++i)
        if (m_PosterHandleList[i]) m_PosterHandleList[i]->SetIndex(static_cast<int>(i));
    m_IsOut = false;
}

void PublicityDetailView::OnDestroy() { m_HoverInTween.Kill(); }

void PublicityDetailView::OnHover() {
    // Coming back within the delay cancels the pending hide.
    m_IsOut = false;
    m_HoverTimeDel = 0.0f;
    if (!m_HoverInTween.IsActive()) {
        m_HoverInTween = tween::Scale(transform(), engine::Vector3::one, kShowTime);
        m_HoverInTween.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(sceneObject()).Pause();
    }
    m_HoverInTween.PlayForward();
    if (m_QueryHandleView) m_QueryHandleView->OnHover();
}

void PublicityDetailView::RefreshDetailInfo(const VodInfoItem& item) {
    m_IsShow = true;
    OnHover();
    SetVodInfoItem(item);
}

// The flag falls at once while the card stays visible for its delay. An item that checks IsShow
// can therefore refill the card in that time, and OnHover then stops the hide.
void PublicityDetailView::SetShow(bool) {
    m_IsShow = false;
    OnOut();
}

void PublicityDetailView::OnOut() { m_IsOut = true; }

bool PublicityDetailView::IsIdenticalId(const VodInfoItem& infoItem) const { return m_HasItem && m_VodInfoItem.id == infoItem.id; }

// The failure text is kept as a bare pointer until the download answers, so it must outlive this
// call; the callers pass string literals.
void PublicityDetailView::Download(FilmPicture& picture, const engine::Ref<engine::Image>& image, const std::string& url,
                                   const char* failure, const std::string& startFailure) {
    if (url.empty()) {
        ZVDebugger::Error("PublicityDetailView, url is null or empty!");
        return;
    }
    // Binding the image again would release its picture first. Skipping that for the same image
    // keeps the former picture up until the new one arrives.
    if (picture.image() != image) picture.SetImage(image);
    ZVDebugger::Info("PublicityDetailView, url = " + url);
    if (!picture.Load(url, [failure] { ZVDebugger::Error(failure); })) ZVDebugger::Error("PublicityDetailView, " + startFailure);
}

void PublicityDetailView::SetVodInfoItem(const VodInfoItem& item) {
    m_VodInfoItem = item;
    m_HasItem = true;
    // Each empty field hides its text, so nothing of the film shown before stays on the card.
    ShowText(m_FilmName, !item.videoName.empty(), item.videoName);
    ShowText(m_FilmDetailText, !item.description.empty(), item.description);
    // There are two rating boxes: a film with one rating code shows the first and hides the
    // second, and further ratings are ignored.
    const auto rating = [&](std::size_t index, const engine::Ref<engine::SceneObject>& box, const engine::Ref<engine::Text>& text) {
        const bool has = item.rating.size() > index && !item.rating[index].code.empty();
        if (box) box->SetActive(has);
        if (has && text) text->SetText(item.rating[index].code);
    };
    rating(0, m_FilmRatingObjFirst, m_FilmRatingFirst);
    rating(1, m_FilmRatingObjSecond, m_FilmRatingSecond);
    ShowText(m_FilmCategoryText, !item.genres.empty(), FilmDetailInfoView::GenresText(item));
    ShowText(m_FilmDurationText, FilmDetailInfoView::HasDateLine(item), FilmDetailInfoView::DateLine(item));
    ShowText(m_FilmDirectoryText, !item.director.empty(), FilmDetailInfoView::NamesLine("Director: ", item.director));
    ShowText(m_StarringName, !item.cast.empty(), FilmDetailInfoView::NamesLine("Cast: ", item.cast));

    // Only one of the two poster images shows at a time; item.image serves when the film has no
    // recommendedPositionPic1080 address.
    const bool vertical = !item.recommendedPositionPic1080.url.empty();
    Show(m_OriginIcon, !vertical);
    Show(m_VerticalIcon, vertical);
    if (vertical)
        Download(m_VerticalPicture, m_VerticalIcon, item.recommendedPositionPic1080.url, "[PublicityDetailView] Request link texture failed!",
                 "RequestVerticalTexture is error!");
    else
        Download(m_OriginPicture, m_OriginIcon, item.image, "[PublicityDetailView] OnResult_OriginVerticalTexture link texture failed!",
                 "RequestOriginVerticalTexture is error!");

    const engine::Ref<engine::Image> shots[] = {m_PosterIcon0, m_PosterIcon1, m_PosterIcon2};
    // All three are hidden first, then as many as there are screenshots come back: with two, the
    // third stays hidden; with five, the first three are used.
    for (const engine::Ref<engine::Image>& shot : shots) Show(shot, false);
    for (std::size_t i = 0; i < std::min<std::size_t>(3, item.screenshot.size()); ++i) {
        Show(shots[i], true);
        Download(m_PosterPictures[i], shots[i], item.screenshot[i].url, "[PublicityDetailView] Request link texture failed!",
                 "RequestPoster" + std::to_string(i) + "Texture is error!");
    }
}

void PublicityDetailView::Update() {
    const float deltaTime = engine::Time::deltaTime();
    if (m_IsOut) {
        m_HoverTimeDel += deltaTime;
        if (m_HoverTimeDel >= kHideDelay) {
            // Cleared so that the tween is turned back once for each leave.
            m_IsOut = false;
            m_HoverTimeDel = 0.0f;
            if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
            if (m_QueryHandleView) m_QueryHandleView->OnOut();
        }
    }
    Rotate(deltaTime);
}

void PublicityDetailView::Rotate(float deltaTime) {
    if (!m_IsMove) {
        // The rest is counted only while the slots stand still, so the travel time comes on top of
        // kMoveTime.
        m_MoveTime -= deltaTime;
        if (m_MoveTime > 0.0f) return;
        m_MoveTime = kMoveTime;
        m_IsMove = true;
        for (const engine::Ref<PosterHandle>& slot : m_PosterHandleList)
            if (slot) slot->SetIndeHandle();
        return;
    }
    engine::Ref<PublicityDetailView> self(this);
    for (const engine::Ref<PosterHandle>& slot : m_PosterHandleList)
        if (slot)
            slot->UpdateHandle([self] {
                // The third arrival ends the turn and zeroes the count for the next one.
                if (!self || ++self->m_IndexHandle < 3) return;
                self->m_IsMove = false;
                self->m_IndexHandle = 0;
            });
}

}  // namespace dirudu
