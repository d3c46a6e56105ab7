#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "apps/share/report/RiskControlScreenShot.h"
#include "apps/share/report/ZVOSSClient.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"
#include "tween/Tween.h"

namespace dirudu {

class ReportPanelUGUIView;
struct ReportPanelData;

// Drives the report panel: a screenshot as it opens and one at submit, the view over the shared
// window, and on submit the upload of both screenshots, then the report naming those stored. A
// cancel discards the screenshots unsent. Main thread.
class ReportPanelMeditor : public mvc::Mediator {
public:
    static constexpr const char* NAME = "RistControlReportMeditor";
    static constexpr const char* m_ViewPrefabPath = "RiskControl/ReportViewComponent";
    static constexpr const char* m_PlaceHolder = "BucketPlaceholder";
    static constexpr float kOpenDelay = 0.3f;

    ReportPanelMeditor();
    ~ReportPanelMeditor() override;

    std::vector<std::string> ListNotificationInterests() const override;
    // The open panel goes with the mediator.
    void OnRemove() override;
    void HandleNotification(const mvc::Notification& notification) override;

    void TakeAPhoto(bool isOver);
    void OnTakePhotoOver(engine::Ref<engine::Texture2D> texture, const std::string& fileName);
    void InitUGUIView(const ReportPanelData& data);
    void SetWebWidgetOperation(bool state);
    void OnCommitBtnClick();
    void OnCloseBtnClick();
    void CloseUGUIView();

    const engine::Ref<ReportPanelUGUIView>& UGUIView() const { return m_UGUIView; }
    RiskControlScreenShot& ScreenShot() { return m_ScreenShot; }
    ZVOSSClient& OSSClient() { return m_OSSClient; }

private:
    struct Picture {
        std::string name;
        std::string png;  // empty when the screenshot did not come
    };
    // A submitted report waiting for its screenshots and their uploads.
    struct Submission {
        std::string options;
        std::string text;
        std::vector<Picture> pictures;
        std::size_t expected = 0;
        std::size_t answered = 0;
        std::vector<std::string> stored;
        bool uploading = false;
        bool anyFailed = false;
    };

    void UploadWhenReady();

    RiskControlScreenShot m_ScreenShot;
    ZVOSSClient m_OSSClient;
    engine::Ref<ReportPanelUGUIView> m_UGUIView;
    // The screenshots of the open panel, taken and awaited.
    std::vector<Picture> m_Pictures;
    std::size_t m_Awaited = 0;
    std::shared_ptr<Submission> m_Submission;
    tween::Tween m_OpenDelay;
};

}  // namespace dirudu
