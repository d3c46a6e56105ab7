/*
 * Loads the stored messages, asks the service for newer ones and turns an answer into inbox
 * entries, a saved file and at most one dialog. LoadHistoryMessage starts the chain: AsyncShowMsg
 * walks the stored list, PostRoutine hands the answer to OnResult_PushMsgJson, and that starts
 * ShowAsync, whose dialog ends in ConfirmDialog. The steps share m_PushMessageHistory, whose
 * isNoReaded flag has to follow the isRead fields, and m_DialogPushMsg, the message waiting to be
 * announced. The routines go on using the controller after their waits, so it must outlive them.
 */
#include "home/dialogs/messages/PushMessageController.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/files/FileUtility.h"
#include "framework/http/HttpRequestCore.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/SharedSettings.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/dialogs/PushMsgDialog_Common.h"
#include "home/dialogs/messages/MessageBoxCanvas.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/PushMessageBuilder.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "home/frame/model/FrameRecommendJumpMessage.h"
#include "home/shell/HomeCentreLink.h"
#include "home/shell/LiveMediaCentre.h"
#include "home/shell/WidgetManager.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// Holds no controller of its own: each call looks up Instance() again, so a handle kept from one
// run to the next answers for the controller that is current at that moment.
class RunHistory : public IPushMessageHistory {
public:
    bool IsLoaded() override { return PushMessageController::Instance().IsLoaded(); }
    void LoadHistoryMessage() override { PushMessageController::Instance().LoadHistoryMessage(); }
};

// Used while the host offers no current service. The static is built on the first call and keeps
// its state, the loaded flag included, until the process ends.
PushMessageController& Fallback() {
    static PushMessageController s_Controller;
    return s_Controller;
}

}  // namespace

PushMessageController& PushMessageController::Instance() {
    if (PushMessageController* controller = engine::Host::CurrentService<PushMessageController>()) return *controller;
    return Fallback();
}

std::shared_ptr<IPushMessageHistory> PushMessageController::TutorialHistory() { return std::make_shared<RunHistory>(); }

std::string PushMessageController::HistoryPath() { return engine::Application::persistentDataPath() + m_Extension; }

void PushMessageController::LoadHistoryMessage() {
    // Both bells and the tutorial's close ask; a second load would queue every entry again.
    if (m_IsLoaded) {
        ZVLogger::Info("[PushMessageController] LoadHistoryMessage: already loaded in this run");
        return;
    }
    // Set before the file is read, so a load that fails below also counts as loaded and a later
    // call does not repeat it.
    m_IsLoaded = true;
    const std::string path = HistoryPath();
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be checked gives false and is
    // treated like a first start, with an empty history and a request without an offset.
    if (!std::filesystem::exists(path, error)) {
        m_PushMessageHistory = PushMessageHistory{};
        PostPushMsgs(std::nullopt);
        return;
    }
    const std::optional<std::string> text = FileUtility::ReadFile(path);
    try {
        if (!text || text->empty()) throw std::runtime_error("the file is empty or cannot be read");
        m_PushMessageHistory = ParsePushMessageHistory(*text);
    } catch (const std::exception& failure) {
        ZVLogger::Error(std::string("[share] PushMessageHistory error:") + failure.what());
        // Kept aside, so that this run and the next start afresh instead of never asking again.
        try {
            FileUtility::MoveFile(path, path + BAD_FILE_SUFFIX);
        } catch (const std::exception& moveFailure) {
            ZVLogger::Error(std::string("[PushMessageController] cannot keep the unreadable history aside: ") +
                            moveFailure.what());
        }
        m_PushMessageHistory = PushMessageHistory{};
        PostPushMsgs(std::nullopt);
        return;
    }
    if (m_PushMessageHistory->pushMessageList.empty()) return;
    // Cleared here because the walk in AsyncShowMsg can only raise it: an unread entry sets it to
    // true, a read one leaves it alone.
    m_PushMessageHistory->isNoReaded = false;
    AsyncCoroutineRunner::Run(AsyncShowMsg());
}

// Queues the stored entries that are young enough, drops the others, then asks for newer messages.
// The walk has no wait inside it, so the list cannot change under the index.
engine::Routine PushMessageController::AsyncShowMsg() {
    if (!m_PushMessageHistory) co_return;
    const std::int64_t now = ShareMessageSide::ServerClock();
    std::vector<PushMessage>& list = m_PushMessageHistory->pushMessageList;
    std::optional<PushMessage> lastWalked;
    bool changed = false;
    for (std::size_t i = 0; i < list.size();) {
        if (!list[i].isRead) m_PushMessageHistory->isNoReaded = true;
        // Copied before the age check, since an erased entry still has to supply the request's
        // offset. When every stored message has aged out, the request therefore continues from the
        // last one instead of starting over.
        lastWalked = list[i];
        // The division drops the remainder: an age of 7862399 seconds gives 90 and stays, 7862400
        // gives 91 and goes. A publication time ahead of the clock gives zero or less and stays.
        const std::int64_t ageDays = (now - list[i].publishedTime) / kSecondsPerDay;
        if (ageDays < MAX_AGE_DAYS) {
            AddEntry(list[i]);
            ++i;
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
        }
    }
    co_await engine::NextFrame{};
    if (changed) SaveShareMessage();
    PostPushMsgs(lastWalked);
}

void PushMessageController::AddEntry(const PushMessage& message) {
    const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance();
    if (!manager) return;
    auto builder = std::make_shared<PushMessageBuilder>();
    builder->SetSpawnTime(message.publishedTime).SetMessage(message.title, message.messageStr, false).InitData(message);
    manager->AddMessageCache(std::move(builder));
}

bool PushMessageController::GetPushMsgReadState() const {
    return !m_PushMessageHistory || m_PushMessageHistory->isNoReaded;
}

void PushMessageController::RecomputeUnread() {
    if (!m_PushMessageHistory) return;
    bool unread = false;
    for (const PushMessage& message : m_PushMessageHistory->pushMessageList) unread = unread || !message.isRead;
    m_PushMessageHistory->isNoReaded = unread;
}

// Finds the stored message by id, because the caller may pass a separate copy. The first match is
// enough, as OnResult_PushMsgJson adds no id that is already listed. An unknown id changes no
// entry, yet the file is still written.
void PushMessageController::ChangePushMessageState(const PushMessage& pushMessage, bool isRead) {
    if (!m_PushMessageHistory) return;
    for (PushMessage& stored : m_PushMessageHistory->pushMessageList) {
        if (stored.id != pushMessage.id) continue;
        stored.isRead = isRead;
        break;
    }
    RecomputeUnread();
    SaveShareMessage();
}

void PushMessageController::ExcuteJumpMessage(const PushMessage& pushMessage) {
    auto jump = std::make_shared<FrameRecommendJumpMessage>();
    jump->fromSource = FrameRecommendJumpMessage::Source::MessageBox;
    jump->groupCode = JUMP_GROUP_CODE;
    jump->jumpTypeMetdata = pushMessage.type;
    jump->jumpType = AppInfoProxy::ConvertHttpParamToAppType(pushMessage.type);
    jump->jumpUnionLink = pushMessage.unionLink;
    if (!pushMessage.options.is_null())
        jump->options = std::make_shared<nlohmann::json>(intake::ParseJson(pushMessage.options.dump()));
    const engine::Ref<engine::Transform> menu = HomeCentreLink::Get().FrameMenuTransform();
    if (const std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade())
        facade->SendNotification(JUMP_NOTIFICATION, std::make_pair(jump, menu));
}

std::string PushMessageController::RequestBody(const std::optional<PushMessage>& shareData) {
    // Written by the JSON writer, so that no settings value can change the body's shape.
    nlohmann::ordered_json body;
    body["origin"] = SharedSettings::IsMainland() ? "china" : "international";
    body["version"] = SharedSettings::VersionCode();
    if (shareData) body["offset"] = shareData->requestOffset;
    // Compact output in insertion order, so an offset of 42 ends the body with "offset":42. Bytes
    // that are not valid UTF-8 are replaced, where the default handler would throw.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void PushMessageController::PostPushMsgs(const std::optional<PushMessage>& shareData) {
    AsyncCoroutineRunner::Run(PostRoutine(SharedSettings::Domain() + REQUEST_PATH, RequestBody(shareData)));
}

// Takes both strings by value: they live in the coroutine's frame across the waits, whereas
// references to the temporaries made in PostPushMsgs would dangle.
engine::Routine PushMessageController::PostRoutine(std::string url, std::string body) {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, std::move(body), "application/json");
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("Accept", "application/json");
    request->SetRequestHeader(HttpRequestCore::DEFAULT_HEADER_KEY, HttpRequestCore::DEFAULT_HEADER_VALUE);
    co_await request->SendWebRequest();
    if (request->result() != engine::WebRequest::Result::Success) {
        ZVLogger::Error("[PushMessageController] PostUrlWebRequest...Link is error!");
        co_return;
    }
    std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    co_await engine::NextFrame{};
    OnResult_PushMsgJson(text);
}

PushMessage PushMessageController::GetPushMessage(std::int64_t offset, const InnerMessageItem& msg) {
    if (msg.payload.attributes.empty()) throw std::out_of_range("the message " + msg.id + " has no attributes");
    const AttributesItem& attribute = msg.payload.attributes.front();
    PushMessage message;
    message.id = msg.id;
    message.title = msg.payload.title;
    message.messageStr = msg.payload.context;
    message.iconUrl = msg.payload.coverImg;
    // The answer's times are in milliseconds, while ServerClock and the age check count seconds:
    // 1700000000123 becomes 1700000000.
    message.createdTime = msg.createdTime / 1000;
    message.publishedTime = msg.publishedTime / 1000;
    message.expiredTime = msg.expiredTime / 1000;
    message.requestOffset = offset;
    message.type = attribute.type;
    message.unionLink = attribute.unionLink;
    message.options = attribute.options;
    message.isRead = false;
    return message;
}

void PushMessageController::OnResult_PushMsgJson(const std::string& text) {
    if (text.empty()) {
        ZVLogger::Error("[OnResult_PushMsgRequestJson] Request Json failed!");
        return;
    }
    try {
        const nlohmann::ordered_json json = intake::TryParseOrderedJson(text);
        std::optional<PushMessageRoot> root;
        if (!json.is_discarded() && json.is_object()) root = json.get<PushMessageRoot>();
        if (!root || !root->success) {
            ZVLogger::Error("[OnResult_PushMsgRequestJson] DeserializeJson failed!");
            return;
        }
        if (!root->data || root->data->innerMessage.empty()) return;
        const PushMessageData& data = *root->data;
        if (!m_PushMessageHistory) m_PushMessageHistory = PushMessageHistory{};
        std::vector<PushMessage>& list = m_PushMessageHistory->pushMessageList;
        // Every stored message takes the newest offset, so whichever entry AsyncShowMsg walks last
        // at the next load supplies it. With stored offsets 10 and 20 and an answer of 30, both
        // become 30 and the next request asks from 30.
        for (PushMessage& stored : list) stored.requestOffset = data.offset;
        // Forgets the previous batch's message, so that an answer with nothing new does not
        // announce it a second time.
        m_DialogPushMsg.reset();
        for (const InnerMessageItem& item : data.innerMessage) {
            PushMessage message = GetPushMessage(data.offset, item);
            // A message the service sends again is already listed and stored.
            bool known = false;
            // The list already includes the entries added earlier in this loop, so an id repeated
            // within one answer is dropped as well.
            for (const PushMessage& stored : list) known = known || stored.id == message.id;
            if (known) continue;
            if (!m_DialogPushMsg) m_DialogPushMsg = message;
            m_PushMessageHistory->isNoReaded = true;
            list.push_back(message);
            AddEntry(message);
        }
        AsyncCoroutineRunner::Run(ShowAsync());
        SaveShareMessage();
    } catch (const std::exception& failure) {
        ZVLogger::Error(std::string("[OnResult_PushMsgRequestJson] DeserializeJson failed! Error: ") + failure.what());
    }
}

// Checks the engine at once and then after each of up to five one-second waits. An engine ready at
// the first check gives the dialog after 5 seconds, one ready at the sixth after 10, and one that
// is never ready after 5, since the further wait is skipped.
engine::Routine PushMessageController::ShowAsync() {
    // The wait for the channel engine counts into the six checks, so that no engine means a
    // dialog after the last check rather than none at all.
    bool ready = false;
    for (int left = ENGINE_CHECKS - 1;; --left) {
        if (ShareMessageSide::ChannelEngineReady()) {
            ready = true;
            break;
        }
        if (left == 0) break;
        co_await engine::WaitForSeconds{1.0f};
    }
    if (ready) co_await engine::WaitForSeconds{WAIT_AFTER_READY};
    // Read after the waits, so an answer that arrived meanwhile decides which message is shown, or
    // that none is.
    if (!m_DialogPushMsg) co_return;
    const engine::Ref<DialogContainer> container = DialogContainer::Instance();
    if (!container) co_return;
    if (ShutDownDialogID != 0) {
        // The id can outlast its dialog, so the container is asked whether that dialog still
        // exists; if it does, no second one is opened.
        const engine::Ref<PushMsgDialog_Common> open = container->GetDialog<PushMsgDialog_Common>(ShutDownDialogID);
        if (open) co_return;
    }
    const PushMessage& message = *m_DialogPushMsg;
    const engine::Ref<PushMsgDialog_Common> dialog =
        PushMsgDialog_Common::Builder()
            .SetTextContent(message.title, message.messageStr, message.iconUrl,
                            LocalizedText::GetText("recommend_link_open_app_tip"), LocalizedText::GetText("common_cancel"),
                            false)
            .SetMediaPlayerState(true)
            .SetOnConfirm([this] { ConfirmDialog(); })
            .Create(container);
    if (dialog) ShutDownDialogID = dialog->id;
}

// Clears the view, records the message as read, then jumps. One of three views is closed: the
// media centre first, else the message panel if it is active, else the widgets.
void PushMessageController::ConfirmDialog() {
    LiveMediaCentre* media = LiveMediaCentre::Current();
    const engine::Ref<MessageBoxCanvas> canvas = MessageBoxCanvas::Instance();
    if (media && media->HasParentOffsetObject()) {
        HomeShellCalls::Get().ShowMainMenu();
        media->DeleteAllView();
        // The media centre switched these off when it opened; the message closes it for good.
        CustomiseControllerExtendHandler::SetEnable0DOF(true);
        CustomiseControllerExtendHandler::SetEnableTakeBack(true);
        CustomiseControllerExtendHandler::SetEnableCalibration(true);
        media->DestroyParentOffsetObject();
    } else if (canvas && canvas->sceneObject()->activeInHierarchy()) {
        HomeShellCalls::Get().ShowMainMenu();
        canvas->sceneObject()->SetActive(false);
    } else {
        WidgetManager::Instance().CloseAllWidgets();
    }
    if (!m_DialogPushMsg) return;
    const PushMessage message = *m_DialogPushMsg;
    if (m_PushMessageHistory) {
        for (PushMessage& stored : m_PushMessageHistory->pushMessageList)
            if (stored.id == message.id) {
                stored.isRead = true;
                break;
            }
        RecomputeUnread();
    }
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) manager->OnHandleMessageCacheRefresh();
    if (canvas) canvas->HandleMsgState(message, true);
    SaveShareMessage();
    ShutDownDialogID = 0;
    ExcuteJumpMessage(message);
}

// An empty list is not written, so a file whose messages have all aged out keeps its old text, and
// with it the offset for the next load.
void PushMessageController::SaveShareMessage() {
    if (!m_PushMessageHistory || m_PushMessageHistory->pushMessageList.empty()) return;
    const nlohmann::ordered_json json = *m_PushMessageHistory;
    FileUtility::WriteFile(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), HistoryPath());
}

}  // namespace dirudu
