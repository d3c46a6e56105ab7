#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "ui/components/UIComponentBase.h"

namespace dirudu {

class TextureDownloader;

// The detail panel of one catalogue application (template "UIMRLabDetailPanel"): its texts and
// picture, and the button of its state (get, install, resume, downloading with cancel, update and
// open, open) with the download's tip and progress.
class UICompAppDetail : public UIComponentBase {
public:
    // The button states.
    static constexpr int STATE_GET = 0;
    static constexpr int STATE_INSTALL = 1;
    static constexpr int STATE_RESUME = 2;
    static constexpr int STATE_DOWNLOADING = 3;
    static constexpr int STATE_UPDATE = 4;
    static constexpr int STATE_OPEN = 5;

    UICompAppDetail();
    ~UICompAppDetail() override;

    // The record's name, developer, size and date, then its picture.
    void FeedData(const std::any& data) override;
    void Initialized(int state, bool needUpdate);
    void UpdateBtnState(int state);
    void SetDefaultBtnState();
    void UpdateProcess(float progress);
    void UpdateTip(const std::string& text);
    void HideBtns();

    int btnState = 0;
    bool m_NeedUpdate = false;

    engine::Ref<engine::Text> appTitleTxt;
    engine::Ref<engine::Text> appAuthorTxt;
    engine::Ref<engine::Text> appSizeTxt;
    engine::Ref<engine::Text> appReleaseDateTxt;
    engine::Ref<engine::Text> downloadingTipTxt;
    engine::Ref<engine::Text> processTxt;
    engine::Ref<engine::Image> iconSprite;
    engine::Ref<engine::Image> processImg;
    engine::Ref<engine::Transform> btnsParent;
    // The child of btnsParent that holds the tip and the progress bar.
    engine::Ref<engine::SceneObject> downloadTip;
    engine::Ref<engine::Button> getBtn;
    engine::Ref<engine::Button> installBtn;
    engine::Ref<engine::Button> updateBtn;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> downloadingBtn;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::Button> resumeBtn;
    engine::Color downloadingColor = engine::Color(0.2f, 0.55f, 1.0f, 1.0f);
    engine::Color faieldColor = engine::Color(0.9f, 0.25f, 0.2f, 1.0f);
    engine::Ref<engine::Texture2D> iconTexture;

protected:
    void OnDestroy() override;

private:
    void ShowIcon(const engine::Ref<engine::Texture2D>& texture);

    std::unique_ptr<TextureDownloader> m_IconDownloader;
};

}  // namespace dirudu
