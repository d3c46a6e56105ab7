#pragma once

#include <array>
#include <functional>
#include <vector>

#include "apps/media/VodInfoItem.h"
#include "apps/media/vod/FilmPicture.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class QueryHandleView;

// One screenshot slot of the film detail card: it stands at one of three markers and, advanced,
// travels to the next one (its local position and scale closing by clamp01(Δt × 3) a frame); the
// slot going to place 0 becomes its parent's first child, so it is drawn behind the others.
class PosterHandle : public engine::Behaviour {
public:
    static constexpr float kArrived = 0.01f;

    std::vector<engine::Ref<engine::Transform>> m_PosterPosList;
    float m_Speed = 3.0f;

    // Puts the slot at marker index at once.
    void SetIndex(int index);
    // The next place: (place + 1) mod 3, travelling there.
    void SetIndeHandle();
    // One frame of travel; arrived runs once when the slot reaches its marker.
    void UpdateHandle(const std::function<void()>& arrived);

    int Index() const { return m_Index; }
    bool IsCanMove() const { return m_IsCanMove; }

private:
    int m_Index = 0;
    bool m_IsMove = false;
    bool m_IsCanMove = false;
};

// The film detail card beside a featured film or a category poster: name, description, ratings,
// genres, year, country and running time, director and cast, a poster and up to three
// screenshots that change places every 2 s. It grows to full size in 0.2 s while the search panel
// makes room, and shrinks back 1.5 s after the laser left the film that opened it. Main thread.
class PublicityDetailView : public engine::Behaviour {
public:
    static constexpr float kShowTime = 0.2f;
    static constexpr float kMoveTime = 2.0f;
    static constexpr float kHideDelay = 1.5f;

    // Shows the card with the film at once.
    void RefreshDetailInfo(const VodInfoItem& item);
    void SetVodInfoItem(const VodInfoItem& item);
    void OnHover();
    // The card no longer shows a film (whatever the argument) and its hide delay starts.
    void SetShow(bool isShow);
    void OnOut();
    bool IsShow() const { return m_IsShow; }
    bool IsIdenticalId(const VodInfoItem& infoItem) const;
    // The film the card was filled with; none before.
    const VodInfoItem* InfoItem() const { return m_HasItem ? &m_VodInfoItem : nullptr; }

    engine::Ref<engine::Text> m_FilmName, m_FilmDetailText, m_FilmCategoryText, m_FilmDurationText, m_FilmDirectoryText,
        m_StarringName;
    engine::Ref<engine::Image> m_VerticalIcon, m_PosterIcon0, m_PosterIcon1, m_PosterIcon2;
    engine::Ref<QueryHandleView> m_QueryHandleView;
    std::vector<engine::Ref<PosterHandle>> m_PosterHandleList;
    engine::Ref<engine::Image> m_OriginIcon;
    engine::Ref<engine::SceneObject> m_FilmRatingObjFirst;
    engine::Ref<engine::Text> m_FilmRatingFirst;
    engine::Ref<engine::SceneObject> m_FilmRatingObjSecond;
    engine::Ref<engine::Text> m_FilmRatingSecond;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Download(FilmPicture& picture, const engine::Ref<engine::Image>& image, const std::string& url, const char* failure,
                  const std::string& startFailure);
    void Rotate(float deltaTime);

    tween::Tween m_HoverInTween;
    VodInfoItem m_VodInfoItem;
    bool m_HasItem = false;
    bool m_IsShow = false;
    float m_MoveTime = kMoveTime;
    bool m_IsMove = false;
    int m_IndexHandle = 0;
    float m_HoverTimeDel = 0.0f;
    bool m_IsOut = false;
    FilmPicture m_VerticalPicture, m_OriginPicture;
    std::array<FilmPicture, 3> m_PosterPictures;
};

}  // namespace dirudu
