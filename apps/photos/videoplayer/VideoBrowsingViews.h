#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/photos/videoplayer/VideoInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

// The size a picture of width × height gets in an image at most maxWidth wide, proportions kept.
engine::Vector2 FitPictureWidth(float width, float height, float maxWidth);

// The tall poster shown while a thumbnail is pointed at. Leaving hides it a tenth of a second
// later, so moving on to the next thumbnail keeps it up.
class VideoPosterView : public engine::Behaviour {
public:
    static constexpr float HIDE_DELAY = 0.1f;

    engine::Ref<engine::RawImage> image;
    // The full path of the poster to show on the next Enter.
    std::string imagePath;

    void Awake() override;
    void Enter();
    void Exit();
    float maxWidth() const { return m_MaxWidth; }

private:
    float m_MaxWidth = 0.0f;
    unsigned m_Load = 0;
};

// The playing video's picture, title and description beside the screen.
class VideoDetailView : public engine::Behaviour {
public:
    videoplayer::VideoInfo videoInfo;
    // The video folder the entry's paths are under.
    std::string videoFolder;
    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> description;

    void Awake() override;
    void Enter();
    const engine::Ref<engine::SceneObject>& content() const { return m_Content; }

private:
    float m_MaxWidth = 0.0f;
    engine::Ref<engine::SceneObject> m_Content;
    unsigned m_Load = 0;
};

// One related video: its picture, title and length; a click opens it on the screen.
class RelatedVideosViewCell : public engine::Behaviour {
public:
    static constexpr float HOVER_Z = -50.0f;

    videoplayer::VideoInfo videoInfo;
    std::string videoFolder;
    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> length;
    engine::Ref<MXTweenButton> button;

    void Awake() override;
    void Refresh();
    // Sends "EVENT_ON_CLICK_RELATED_VIDEO" with the entry.
    void OnClick();
};

// The row of the videos of the playing video's category, each video once.
class RelatedVideosView : public engine::Behaviour {
public:
    using Callback = std::function<void(const videoplayer::VideoGroupInfo* group)>;
    using DataSourceDelegate = std::function<void(const std::optional<std::string>& videoCategory, const Callback& callback)>;

    DataSourceDelegate dataSourceDelegate;
    std::optional<std::string> videoCategory;
    std::string videoFolder;
    // The template each cell is made from.
    std::string m_CellBase;
    engine::Ref<engine::Transform> m_Content;

    // Rebuilds the row for videoCategory.
    void Enter();
    void Refresh(const std::optional<std::string>& category);
    engine::Ref<RelatedVideosViewCell> AddCell(const videoplayer::VideoInfo& info);
    const std::vector<engine::Ref<RelatedVideosViewCell>>& cells() const { return m_Cells; }

private:
    std::vector<engine::Ref<RelatedVideosViewCell>> m_Cells;
};

// A page button that grows by a fifth when pointed at, with the home's hover sound.
class ControlButton : public MXTweenButton {
public:
    static constexpr const char* HOVER_SOUND = "Overall_hover.wav";

    void Start() override;
    bool Hover() override;
};

}  // namespace dirudu
