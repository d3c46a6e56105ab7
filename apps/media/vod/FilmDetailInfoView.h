#pragma once

#include <string>
#include <vector>

#include "apps/media/VodInfoItem.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The film window's details panel: name, genres, ratings, year, country and running time,
// director, cast and description; a line without data is hidden. Main thread.
class FilmDetailInfoView : public engine::Behaviour {
public:
    void SetInfoItem(const VodInfoItem& item);
    const VodInfoItem& InfoItem() const { return m_VodInfoItem; }

    // The lines the details panel and the film detail card share. The genres in title case joined
    // by three blanks.
    static std::string GenresText(const VodInfoItem& item);
    // Whether the year, country and running time line has anything to show, and the line: "{0} ",
    // "({0}) ", then the whole hours and minutes inside a grey colour tag.
    static bool HasDateLine(const VodInfoItem& item);
    static std::string DateLine(const VodInfoItem& item);
    // The label, then the names joined by ", " inside a grey colour tag.
    static std::string NamesLine(const char* label, const std::vector<std::string>& names);

    engine::Ref<engine::Text> m_FilmName;
    engine::Ref<engine::SceneObject> m_FilmCategoryObj;
    engine::Ref<engine::Text> m_FilmCategory;
    engine::Ref<engine::SceneObject> m_FilmRatingObjFirst;
    engine::Ref<engine::Text> m_FilmRatingFirst;
    engine::Ref<engine::SceneObject> m_FilmRatingObjSecond;
    engine::Ref<engine::Text> m_FilmRatingSecond;
    engine::Ref<engine::SceneObject> m_FilmDateObj;
    engine::Ref<engine::Text> m_FilmDate;
    engine::Ref<engine::SceneObject> m_FilmDirectorObj;
    engine::Ref<engine::Text> m_FilmDirector;
    engine::Ref<engine::SceneObject> m_FilmCastObj;
    engine::Ref<engine::Text> m_FilmCast;
    engine::Ref<engine::SceneObject> m_FilmDescribeObj;
    engine::Ref<engine::Text> m_FilmDescribe;
    engine::Ref<engine::SceneObject> m_FilmDurationObj;
    engine::Ref<engine::Text> m_FilmDuration;
    engine::Ref<engine::SceneObject> m_FilmAreaObj;
    engine::Ref<engine::Text> m_FilmArea;
    // The episode selector: no film fills it, so it stays hidden.
    engine::Ref<engine::SceneObject> m_EpisodesObj;
    engine::Ref<engine::SceneObject> m_EpisodesViewHandle;

protected:
    void Start() override;

private:
    void SetInfo();

    VodInfoItem m_VodInfoItem;
    bool m_HasItem = false;
};

}  // namespace dirudu
