#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dirudu {

// One advert cue point of a film.
struct AdvertInfo {
    // Adverts are loaded this many seconds before their cue point.
    static constexpr int PreloadSeconds = 60;

    std::string Id;
    int TimePoint = 0;
    int PreTimePoint = 0;
    bool IsPreLoading = false;
    bool IsAdPlaying = false;
    std::string Url;

    // A cue point of the film at the second, loaded from 60 s before it (from 0 within the first minute).
    static AdvertInfo At(const std::string& filmId, int timePoint) {
        AdvertInfo info;
        info.Id = filmId;
        info.TimePoint = timePoint;
        info.PreTimePoint = timePoint <= PreloadSeconds ? 0 : timePoint - PreloadSeconds;
        return info;
    }
};

// One advert of an exchange answer: the Ad element's id and its first media file's address.
struct AdUrl {
    std::string id;
    std::string adUrl;
};

// The VAST answer, read whole.
struct Tracking {
    std::string eventStr;
    std::string trackingStr;
};

struct TrackingEvents {
    std::vector<Tracking> tracking;
};

struct ClickThrough {
    std::string id;
    std::string dataStr;
};

struct VideoClicks {
    ClickThrough clickThrough;
};

struct MediaFile {
    std::string id, delivery, typeStr, bitrate, width, height, scalable, maintainAspectRatio, url;
};

struct MediaFiles {
    std::vector<MediaFile> mediaFiles;
};

struct Linear {
    std::string Duration;
    ::dirudu::TrackingEvents TrackingEvents;
    std::string AdParameters;
    VideoClicks videoClicks;
    MediaFiles mediaFiles;
};

struct Creative {
    std::string id, sequence;
    std::optional<Linear> linear;
};

struct Creatives {
    std::vector<Creative> creatives;
};

struct Extension {
    std::string type;
};

struct Extensions {
    std::vector<::dirudu::Extension> Extension;
};

struct InLine {
    std::string AdSystem;
    // None when the document lacks the element.
    std::optional<std::string> AdTitle, Description, Error;
    std::vector<std::string> Impression;
    Creatives creatives;
    ::dirudu::Extensions Extensions;
};

struct Ad {
    std::string id;
    InLine ins;
};

struct VAST {
    std::string version;
    std::vector<Ad> ins;
};

struct AdRoot {
    ::dirudu::VAST VAST;
};

}  // namespace dirudu
