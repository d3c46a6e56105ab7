/*
 * Fills the film details panel from one VodInfoItem. SetInfoItem stores a copy and calls SetInfo,
 * which writes each line that has data and hides the optional ones that have none. The static
 * functions build the text from the item alone and touch no panel state, so other views can call
 * them without an instance.
 */
#include "apps/media/vod/FilmDetailInfoView.h"

#include <string>
#include <vector>

#include "apps/media/LiveWindowViews.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/text/StringUtility.h"

namespace dirudu {

namespace {

// Switches the text's own scene object, not the separate box objects such as m_FilmDateObj.
void ShowText(const engine::Ref<engine::Text>& text, bool show) {
    if (text) text->sceneObject()->SetActive(show);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Puts the separator before every part but the first; an empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? separator : std::string()) + parts[i];
    return joined;
}

}  // namespace

void FilmDetailInfoView::Start() {
    Show(m_EpisodesObj, false);
    Show(m_EpisodesViewHandle, false);
}

void FilmDetailInfoView::SetInfoItem(const VodInfoItem& item) {
    m_VodInfoItem = item;
    m_HasItem = true;
    SetInfo();
}

std::string FilmDetailInfoView::GenresText(const VodInfoItem& item) {
    std::vector<std::string> genres;
    for (const std::string& genre : item.genres) genres.push_back(VodViewManager::HandleFirstChar(genre));
    return Join(genres, "   ");
}

// A missing running time and one below 1 second both count as no data.
bool FilmDetailInfoView::HasDateLine(const VodInfoItem& item) {
    return !(item.pubYear.empty() && item.countryOfOrigin.empty() && (!item.videoDurationSecond || *item.videoDurationSecond < 1));
}

// Each part brings its own trailing blank, so any of them can be left out. For 5430 seconds the
// hours are 5430 / 3600 = 1 and the minutes 1830 / 60 = 30, giving "1h 30m "; leftover seconds are
// dropped. An exact 3600 gives "1h " with no minutes.
std::string FilmDetailInfoView::DateLine(const VodInfoItem& item) {
    std::string line;
    if (!item.pubYear.empty()) line += StringUtility::Format("{0} ", item.pubYear);
    if (!item.countryOfOrigin.empty()) line += StringUtility::Format("({0}) ", item.countryOfOrigin);
    const int duration = item.videoDurationSecond.value_or(0);
    if (item.videoDurationSecond && duration > 0) {
        line += "<color=\"A7A7A7\">";
        if (duration >= 3600) line += StringUtility::Format("{0}h ", duration / 3600);
        if (duration % 3600 >= 60) line += StringUtility::Format("{0}m ", duration % 3600 / 60);
        line += "</color>";
    }
    return line;
}

std::string FilmDetailInfoView::NamesLine(const char* label, const std::vector<std::string>& names) {
    return std::string(label) + "<color=\"A7A7A7\">" + Join(names, ", ") + "</color>";
}

// Lines are hidden as well as filled because the panel can be given another item, and text from
// the previous one would otherwise stay visible.
void FilmDetailInfoView::SetInfo() {
    if (!m_HasItem) return;
    const VodInfoItem& item = m_VodInfoItem;
    SetText(m_FilmName, item.videoName);

    if (!item.genres.empty()) SetText(m_FilmCategory, GenresText(item));
    ShowText(m_FilmCategory, !item.genres.empty());

    const auto rating = [&](std::size_t index, const engine::Ref<engine::SceneObject>& box, const engine::Ref<engine::Text>& text) {
        // The size is tested before the element is read, so an item with one rating or none just
        // hides the boxes it can't fill.
        const bool has = item.rating.size() > index && !item.rating[index].code.empty();
        Show(box, has);
        if (has) SetText(text, item.rating[index].code);
    };
    rating(0, m_FilmRatingObjFirst, m_FilmRatingFirst);
    rating(1, m_FilmRatingObjSecond, m_FilmRatingSecond);

    ShowText(m_FilmDate, HasDateLine(item));
    if (HasDateLine(item)) SetText(m_FilmDate, DateLine(item));

    const auto names = [](const engine::Ref<engine::Text>& text, const char* label, const std::vector<std::string>& list) {
        ShowText(text, !list.empty());
        if (!list.empty()) SetText(text, NamesLine(label, list));
    };
    names(m_FilmDirector, "Director: ", item.director);
    names(m_FilmCast, "Cast: ", item.cast);

    ShowText(m_FilmDescribe, !item.description.empty());
    if (!item.description.empty()) SetText(m_FilmDescribe, item.description);

    // Only this type hides the selector here; for others its state is left as it was, hidden since
    // Start unless something else has shown it.
    if (item.type == "film") {
        Show(m_EpisodesObj, false);
        Show(m_EpisodesViewHandle, false);
    }
}

}  // namespace dirudu
