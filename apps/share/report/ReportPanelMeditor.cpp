/*
 * Runs the report panel from its opening until the report is handed over for sending. The init
 * notification takes a picture and opens the panel after a delay; the commit button asks for a
 * second picture and gathers options, text and pictures in a Submission. Pictures come in through
 * OnTakePhotoOver, possibly after the panel has closed, so UploadWhenReady is tried at commit and
 * again on later arrivals until the expected number is there. Once the uploads have answered, the
 * stored keys go out in a REPORT_COMMIT notification. m_Awaited counts pictures asked for and not
 * yet delivered.
 */
#include "apps/share/report/ReportPanelMeditor.h"

#include <cstdio>

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/report/ReportCommitCommand.h"
#include "apps/share/report/ReportPanelProxy.h"
#include "apps/share/report/ReportPanelUGUIView.h"
#include "apps/share/report/RiskControl.h"
#include "apps/share/report/ZVOSSConfig.h"
#include "apps/share/ui/ShareParent.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Button.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"
#include "sdk/core/ZVDebugger.h"
#include "tween/DelayedCall.h"

namespace dirudu {

namespace {

// A random GUID in its standard hyphenated form.
std::string NewGuid() {
    unsigned char bytes[16] = {};
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a file name");
    // The version goes into the high four bits of byte 6 and the variant into the top two of byte
    // 8: 0xAB becomes 0x4B in the first, 0xFF becomes 0xBF in the second.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 hyphens and the terminating null.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0], bytes[1], bytes[2],
                  bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13],
                  bytes[14], bytes[15]);
    return text;
}

}  // namespace

ReportPanelMeditor::ReportPanelMeditor() : mvc::Mediator(NAME) {
    m_ScreenShot.OnTakeOver = [this](engine::Ref<engine::Texture2D> texture, const std::string& fileName) {
        OnTakePhotoOver(std::move(texture), fileName);
    };
}

ReportPanelMeditor::~ReportPanelMeditor() { OnRemove(); }

void ReportPanelMeditor::OnRemove() {
    // Killed first: the delayed call holds this and would otherwise build a panel for a removed
    // mediator.
    m_OpenDelay.Kill();
    m_OpenDelay = tween::Tween();
    m_Pictures.clear();
    if (m_UGUIView) {
        // Its buttons and destroy action call back into this mediator.
        m_UGUIView->OnDestoryEvent = nullptr;
        engine::Object::Destroy(m_UGUIView->sceneObject());
        m_UGUIView = nullptr;
    }
}

std::vector<std::string> ReportPanelMeditor::ListNotificationInterests() const {
    return {RiskControl::Topic::REPORTPANEL_INIT, RiskControl::Topic::REPORTPANEL_MODEl_CHANGE, "OpenShareInputPanel"};
}

void ReportPanelMeditor::HandleNotification(const mvc::Notification& notification) {
    if (notification.Name() != RiskControl::Topic::REPORTPANEL_INIT) return;
    const ReportPanelData* data = notification.BodyAs<ReportPanelData>();
    // An init notification is ignored while a panel is open or about to open, so its opening
    // picture is taken once.
    if (!data || m_UGUIView || m_OpenDelay) return;
    TakeAPhoto(false);
    // Copied because the delayed call runs after this handler has returned, when the
    // notification's body may be gone.
    const ReportPanelData options = *data;
    m_OpenDelay = tween::DelayedCall(
        kOpenDelay,
        [this, options] {
            m_OpenDelay = tween::Tween();
            InitUGUIView(options);
            SetWebWidgetOperation(false);
        },
        true);
}

void ReportPanelMeditor::TakeAPhoto(bool isOver) {
    const std::string name = NewGuid() + ".png";
    if (m_ScreenShot.isOnPhotoProcess()) {
        // Refused by the screenshot with its warning; nothing is awaited for it.
        m_ScreenShot.TakeAPhoto(isOver, name);
        return;
    }
    // Counted before the request, so a callback made during the call already finds its picture in
    // the count.
    ++m_Awaited;
    m_ScreenShot.TakeAPhoto(isOver, name);
}

void ReportPanelMeditor::OnTakePhotoOver(engine::Ref<engine::Texture2D> texture, const std::string& fileName) {
    Picture picture{fileName, {}};
    // A null texture still yields a Picture, with empty bytes. The submission thus reaches its
    // expected number and is marked as failed instead of waiting for a picture that will not come.
    if (texture) {
        const std::vector<std::uint8_t> png = texture->EncodeToPNG();
        picture.png.assign(png.begin(), png.end());
        engine::Object::Destroy(texture);
    }
    if (m_Awaited > 0) --m_Awaited;
    // Held until the report is submitted; a cancelled panel's pictures are never sent.
    if (m_Submission && !m_Submission->uploading) {
        m_Submission->pictures.push_back(std::move(picture));
        UploadWhenReady();
        return;
    }
    if (m_UGUIView || m_OpenDelay) m_Pictures.push_back(std::move(picture));
}

void ReportPanelMeditor::InitUGUIView(const ReportPanelData& data) {
    const engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_ViewPrefabPath);
    if (!object) {
        ZVDebugger::Error("[report] no report panel template");
        m_Pictures.clear();
        return;
    }
    if (ShareParent::s_Instance) object->transform()->SetParent(ShareParent::s_Instance->transform(), false);
    object->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.1f));
    m_UGUIView = object->GetComponent<ReportPanelUGUIView>();
    if (!m_UGUIView) return;
    m_UGUIView->Initialize(data.options);
    if (m_UGUIView->commitBtn) m_UGUIView->commitBtn->onClick().AddListener([this] { OnCommitBtnClick(); });
    if (m_UGUIView->closeBtn) m_UGUIView->closeBtn->onClick().AddListener([this] { OnCloseBtnClick(); });
    // Clearing the pointer when the view is destroyed is what lets a later init notification open
    // a new panel.
    m_UGUIView->OnDestoryEvent = [this] {
        m_UGUIView = nullptr;
        SetWebWidgetOperation(true);
    };
}

void ReportPanelMeditor::SetWebWidgetOperation(bool state) {
    const std::shared_ptr<mvc::Facade> facade = GetFacade();
    const auto web = facade ? facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME) : nullptr;
    if (!web) return;
    if (state)
        web->OpenMovableWidgetCollider();
    else
        web->CloseMovableWidgetCollider();
}

void ReportPanelMeditor::OnCommitBtnClick() {
    // m_Submission stays set until its uploads start, so a second commit in that time does
    // nothing.
    if (!m_UGUIView || m_Submission) return;
    if (m_UGUIView->commitBtn) m_UGUIView->commitBtn->SetInteractable(false);
    auto submission = std::make_shared<Submission>();
    submission->options = m_UGUIView->GetOptions();
    submission->text = m_UGUIView->additionalInput ? m_UGUIView->additionalInput->text() : std::string();
    submission->pictures = std::move(m_Pictures);
    m_Pictures.clear();
    m_Submission = submission;
    TakeAPhoto(true);
    // With the opening picture held and the closing one awaited this is 1 + 1 = 2. If the opening
    // picture is still in process, the closing one is refused and the sum is 0 + 1 = 1, so the
    // submission does not wait for a picture that was never taken.
    submission->expected = submission->pictures.size() + m_Awaited;
    CloseUGUIView();
    UploadWhenReady();
}

void ReportPanelMeditor::UploadWhenReady() {
    const std::shared_ptr<Submission> submission = m_Submission;
    if (!submission || submission->uploading || submission->pictures.size() < submission->expected) return;
    submission->uploading = true;
    // Detached here so that the next report can have its own submission; the callbacks below keep
    // this one alive through their shared pointer.
    m_Submission = nullptr;
    const std::weak_ptr<mvc::Facade> facade = GetFacade();
    // Holds the submission and a weak facade instead of this, so replies that come after the
    // mediator is gone can still complete the report. If the facade is gone too, nothing is sent.
    const auto finish = [submission, facade] {
        std::string links;
        // Keys are joined in the order the replies came, not the order the pictures were taken.
        for (const std::string& key : submission->stored) links += (links.empty() ? "" : ",") + key;
        const std::shared_ptr<mvc::Facade> alive = facade.lock();
        if (!alive) return;
        // Three strings in braces become a JSON array such as ["1","/u/a.png,/u/b.png","text"],
        // which ReportCommitCommand reads by position.
        alive->SendNotification(RiskControl::Topic::REPORT_COMMIT, nlohmann::json{submission->options, links, submission->text}.dump(),
                                submission->anyFailed ? ReportCommitCommand::kPicturesMissing : std::string());
    };
    std::vector<Picture> toSend;
    for (Picture& picture : submission->pictures) {
        if (picture.png.empty())
            submission->anyFailed = true;
        else
            toSend.push_back(std::move(picture));
    }
    // With no picture to upload no reply would ever call finish, so it is called directly.
    if (toSend.empty()) {
        finish();
        return;
    }
    // Fixed before the loop because UploadFile may answer during the call: with two pictures, an
    // immediate failure of the first makes answered 1, not 2, and the report waits for the second.
    const std::size_t count = toSend.size();
    for (Picture& picture : toSend)
        m_OSSClient.UploadFile(picture.name, std::move(picture.png), [submission, count, finish](bool stored, const std::string& key) {
            if (stored)
                submission->stored.push_back(key);
            else
                submission->anyFailed = true;
            if (++submission->answered == count) finish();
        });
}

void ReportPanelMeditor::OnCloseBtnClick() {
    m_Pictures.clear();
    CloseUGUIView();
}

void ReportPanelMeditor::CloseUGUIView() {
    // m_UGUIView is not cleared here; OnDestoryEvent does that when the view goes.
    if (m_UGUIView) engine::Object::Destroy(m_UGUIView->sceneObject());
    SetWebWidgetOperation(true);
}

}  // namespace dirudu
