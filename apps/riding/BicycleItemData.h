#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

enum class ResolutionType { Res480P = 0, Res720P = 1, Res1080P = 2, Length = 3 };

// One video of a route at one resolution.
struct ResolutionVideo {
    std::string name;          // "480p", "720p" or "1080p"
    std::string transcodeUrl;  // http(s) only
};

// A route's texts in one language.
struct BicycleLanguageData {
    std::string lang;
    std::string title;
    std::string continent;
    std::string country;
    std::string city;
};

// One route of the catalogue or of the ridden list, with the same field names in the server's
// reply and in the ridden-routes file. Texts that are empty are written as null; a list that was
// absent stays absent. Tags are refused unless made of letters, digits, "_" and "-" (they name
// pictures), and videos unless their address is http or https.
class BicycleItemData {
public:
    std::string id;
    std::string resourceConfigName;
    std::optional<std::vector<std::string>> configTags;
    std::string continent;
    std::string country;
    std::string city;
    std::string duration;
    std::string coverImage;
    std::string videoOriginUrl;
    std::optional<int> videoWidth;
    std::optional<int> videoHeight;
    std::optional<int> videoDurationSecond;
    std::optional<std::vector<ResolutionVideo>> resolutions;
    std::optional<std::vector<BicycleLanguageData>> languageList;
    std::string color;
    int indexContinent = 0;
    bool isTrace = false;
    float progress = 0.0f;
    ResolutionType m_CurrentPlayType = ResolutionType::Res1080P;

    // The route of a JSON object (keys naming no field are ignored); throws std::exception with the
    // reason when a field has the wrong type.
    static BicycleItemData FromJson(const nlohmann::json& object);
    // The nineteen fields in their order.
    nlohmann::ordered_json ToJson() const;

    // The address at `resolutionType`, else at the nearest higher, else the nearest lower one
    // present; none without videos. Optionally remembers the type found for this route and as the
    // preferred type of every route.
    std::optional<std::string> GetResolutionsUrl(ResolutionType resolutionType, bool willChangeSelfResolution,
                                                 bool isWillChangeGlobalResolution);
    // The lookup from the preferred type; always remembers the type found for this route.
    std::optional<std::string> GetCurrentResolutionsUrl(bool isWillChangeResolution);
    // One step up (down) to the next resolution present, which becomes this route's and the
    // preferred one; `max` (`min`) tells whether the end is reached. Unchanged at the end.
    ResolutionType RaiseResolution(bool& max);
    ResolutionType DropResolution(bool& min);
    bool CanRaise() const;
    bool CanDrop() const;
    // "480P", "720P" or "1080P".
    const char* GetCurrentPlayingResolution() const;
    static ResolutionType GetGlobalCurrentResolutionType();
    static void ChangeGlobalCurrentResolutionType(ResolutionType type);
    // "480p", "720p", "1080p"; none for other values.
    static const char* ResolutionToString(ResolutionType type);
    // The minutes of `duration` (the text before ":" or "："); none when there is no duration.
    std::optional<std::string> DurationSplitMin() const;
    const std::string& GetCoverImage() const { return coverImage; }
    // Takes title, continent, country and city from the current language's entry, each empty one
    // from the default language's, or all four from the default language's when the current one is
    // missing.
    void UpdateLanguageData(const std::string& currentLanguageStr, const std::string& defaultLanguageStr);

private:
    bool Has(ResolutionType type) const;
    static ResolutionType s_CurrentResolutionType;
};

}  // namespace dirudu
