#include "devtools/diagnostics/TestApi.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "apps/share/signals/ShareIMSDK.h"
#include "engine/app/Application.h"
#include "engine/imgui/GUI.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "foundation/logging/ZVLogger.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

using Operation = void (*)();

std::unique_ptr<vendor::ImClient>& ClientSlot() {
    static std::unique_ptr<vendor::ImClient> s_Client;
    return s_Client;
}

// Every answer goes to the console.
vendor::ImClient::Completion Answer() { return &TestApi::addAsyncDataToConsole; }

nlohmann::json PeerConversation() { return {{"convId", TestApi::TEST_PEER}, {"convType", 1}}; }

std::int64_t UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The last message of an answer's message list, when it has one.
std::optional<vendor::ImMessage> LastOf(const std::string& json, std::size_t& count) {
    count = 0;
    const nlohmann::json list = intake::TryParseJson(json);
    if (!list.is_array() || list.empty()) return std::nullopt;
    count = list.size();
    vendor::ImMessage message;
    if (!vendor::FromJson(list.back(), message)) return std::nullopt;
    return message;
}

// Writes a history answer into the console and keeps its last message for the next page; the
// number of messages it held.
std::size_t TakeHistoryPage(int code, const std::string& desc, const std::string& json, const std::string& user) {
    TestApi::addAsyncDataToConsole(code, desc, json, user);
    std::size_t count = 0;
    if (std::optional<vendor::ImMessage> last = LastOf(json, count)) TestApi::lastMsg = std::move(last);
    return count;
}

struct Entry {
    const char* label;
    const char* name;
    Operation run;
};

// The console's operations, in the buttons' order.
constexpr Entry OPERATIONS[] = {
    {"initialise the SDK", "Init", &TestApi::Init},
    {"log in", "Login", &TestApi::Login},
    {"login status", "GetLoginStatus", &TestApi::GetLoginStatus},
    {"logged-in user", "GetLoginUserID", &TestApi::GetLoginUserID},
    {"log out", "Logout", &TestApi::Logout},
    {"conversation list", "ConvGetConvList", &TestApi::ConvGetConvList},
    {"delete a conversation", "ConvDelete", &TestApi::ConvDelete},
    {"conversation details", "ConvGetConvInfo", &TestApi::ConvGetConvInfo},
    {"set a draft", "ConvSetDraft", &TestApi::ConvSetDraft},
    {"cancel a draft", "ConvCancelDraft", &TestApi::ConvCancelDraft},
    {"pin a conversation", "ConvPinConversation", &TestApi::ConvPinConversation},
    {"unread count", "ConvGetTotalUnreadMessageCount", &TestApi::ConvGetTotalUnreadMessageCount},
    {"send a message", "MsgSendMessage", &TestApi::MsgSendMessage},
    {"cancel a send", "MsgCancelSend", &TestApi::MsgCancelSend},
    {"find messages", "MsgFindMessages", &TestApi::MsgFindMessages},
    {"report read", "MsgReportReaded", &TestApi::MsgReportReaded},
    {"mark all read", "MsgMarkAllMessageAsRead", &TestApi::MsgMarkAllMessageAsRead},
    {"revoke a message", "MsgRevoke", &TestApi::MsgRevoke},
    {"find by locators", "MsgFindByMsgLocatorList", &TestApi::MsgFindByMsgLocatorList},
    {"import messages", "MsgImportMsgList", &TestApi::MsgImportMsgList},
    {"save a message", "MsgSaveMsg", &TestApi::MsgSaveMsg},
    {"message history", "MsgGetMsgList", &TestApi::MsgGetMsgList},
    {"delete a message", "MsgDelete", &TestApi::MsgDelete},
    {"delete messages", "MsgListDelete", &TestApi::MsgListDelete},
    {"clear the history", "MsgClearHistoryMessage", &TestApi::MsgClearHistoryMessage},
    {"set receiving of a peer", "MsgSetC2CReceiveMessageOpt", &TestApi::MsgSetC2CReceiveMessageOpt},
    {"receiving of a peer", "MsgGetC2CReceiveMessageOpt", &TestApi::MsgGetC2CReceiveMessageOpt},
    {"set receiving of a group", "MsgSetGroupReceiveMessageOpt", &TestApi::MsgSetGroupReceiveMessageOpt},
    {"download an element", "MsgDownloadElemToPath", &TestApi::MsgDownloadElemToPath},
    {"download a merged message", "MsgDownloadMergerMessage", &TestApi::MsgDownloadMergerMessage},
    {"batch send", "MsgBatchSend", &TestApi::MsgBatchSend},
    {"search local messages", "MsgSearchLocalMessages", &TestApi::MsgSearchLocalMessages},
    {"create a group", "GroupCreate", &TestApi::GroupCreate},
    {"delete a group", "GroupDelete", &TestApi::GroupDelete},
    {"shut the SDK down", "Uninit", &TestApi::Uninit},
    {"SDK version", "GetSDKVersion", &TestApi::GetSDKVersion},
    {"server time", "GetServerTime", &TestApi::GetServerTime},
    {"join a group", "GroupJoin", &TestApi::GroupJoin},
    {"change a member", "GroupModifyMemberInfo", &TestApi::GroupModifyMemberInfo},
    {"change own profile", "ProfileModifySelfUserProfile", &TestApi::ProfileModifySelfUserProfile},
    {"change a friend's profile", "FriendshipModifyFriendProfile", &TestApi::FriendshipModifyFriendProfile},
    {"friends' details", "FriendshipGetFriendsInfo", &TestApi::FriendshipGetFriendsInfo},
    {"block a user", "FriendshipAddToBlackList", &TestApi::FriendshipAddToBlackList},
    {"older history", "MsgGetMoreMsgList", &TestApi::MsgGetMoreMsgList},
    {"add a friend", "FriendshipAddFriend", &TestApi::FriendshipAddFriend},
};

}  // namespace

const std::vector<std::pair<std::string, std::string>>& TestApi::config() {
    static const std::vector<std::pair<std::string, std::string>> table = [] {
        std::vector<std::pair<std::string, std::string>> labels;
        for (const Entry& entry : OPERATIONS) labels.emplace_back(entry.label, entry.name);
        return labels;
    }();
    return table;
}

int TestApi::itemw() {
    static const int width = (engine::Screen::width() - 52) / 2;
    return width;
}

vendor::ImClient& TestApi::Client() {
    if (!ClientSlot()) ClientSlot() = std::make_unique<vendor::ImClient>();
    return *ClientSlot();
}

bool TestApi::Call(const std::string& operation) {
    const auto found = std::find_if(std::begin(OPERATIONS), std::end(OPERATIONS),
                                    [&operation](const Entry& entry) { return operation == entry.name; });
    if (found == std::end(OPERATIONS)) return false;
    found->run();
    return true;
}

void TestApi::addStringDataToConsole(const std::string& d) { data += d + " "; }

void TestApi::addDataToConsole(int res) { data += "Synchronize return: " + std::to_string(res) + " "; }

void TestApi::addAsyncDataToConsole(int code, const std::string& desc, const std::string& json_param,
                                    const std::string& user_data) {
    data += user_data + "Asynchronous return: code: " + std::to_string(code) + " desc:" + desc +
            " json_param: " + json_param + " ";
}

void TestApi::addCallbackDataToConsole(const std::string& json_param, const std::string& user_data) {
    data += user_data + " callback: " + json_param + " ";
}

void TestApi::Init() {
    vendor::ImConfig settings;
    settings.ConfigFolder = engine::Application::persistentDataPath() + "/TIM-Config";
    settings.LogFolder = engine::Application::persistentDataPath() + "/TIM-Log";
    settings.ServerHost = ShareIMSDK::ServerHost();
    settings.ServerPort = ShareIMSDK::ServerPort();
    if (sdkappid.empty()) {
        addStringDataToConsole("input a sdkappid first");
        return;
    }
    std::int64_t appId = 0;
    const auto [end, failure] = std::from_chars(sdkappid.data(), sdkappid.data() + sdkappid.size(), appId);
    if (failure != std::errc() || end != sdkappid.data() + sdkappid.size()) {
        addStringDataToConsole("sdkappid is not a number");
        return;
    }
    addDataToConsole(Client().Init(appId, settings));
    AddListeners();
}

void TestApi::AddListeners() {
    vendor::ImClient& client = Client();
    client.SetRecvNewMsgCallback([](const std::vector<vendor::ImMessage>& messages, const std::string& userData) {
        if (messages.empty()) return addStringDataToConsole("AddRecvNewMsgCallback called");
        const std::string first = vendor::ToJson(messages.front()).dump();
        addStringDataToConsole("AddRecvNewMsgCallback called " + first);
        addCallbackDataToConsole(first, userData);
    });
    client.SetMsgReadedReceiptCallback([](const std::vector<vendor::ImConversation>& receipts, const std::string&) {
        if (receipts.empty()) return addStringDataToConsole("SetMsgReadedReceiptCallback called");
        const vendor::ImConversation& first = receipts.front();
        addStringDataToConsole("SetMsgReadedReceiptCallback called " +
                               nlohmann::json{{"convType", static_cast<int>(first.ConvType)},
                                              {"convId", first.ConvId},
                                              {"lastTime", first.LastTime}}
                                   .dump());
    });
    client.SetMsgRevokeCallback([](const std::vector<vendor::ImMessageLocator>& locators, const std::string&) {
        if (locators.empty()) return addStringDataToConsole("SetMsgRevokeCallback called");
        addStringDataToConsole("SetMsgRevokeCallback called " +
                               nlohmann::json{{"convId", locators.front().ConvId}, {"msgId", locators.front().MsgId}}.dump());
    });
    client.SetMsgElemUploadProgressCallback(
        [](const vendor::ImMessage&, int, int currentSize, int totalSize, const std::string&) {
            addStringDataToConsole("SetMsgElemUploadProgressCallback called " + std::to_string(currentSize) + "/" +
                                   std::to_string(totalSize));
        });
    client.SetGroupTipsEventCallback([](const std::vector<nlohmann::json>& tips, const std::string&) {
        addStringDataToConsole("SetGroupTipsEventCallback called " + (tips.empty() ? std::string() : tips.front().dump()));
    });
    client.SetGroupAttributeChangedCallback(
        [](const std::string&, const std::vector<nlohmann::json>& attributes, const std::string&) {
            addStringDataToConsole("SetGroupAttributeChangedCallback called " +
                                   (attributes.empty() ? std::string() : attributes.front().dump()));
        });
    addStringDataToConsole("Listeners add success");
}

void TestApi::Login() {
    if (userid.empty() || user_sig.empty()) {
        addStringDataToConsole("input a userid and user_sig first");
        return;
    }
    addDataToConsole(Client().Login(userid, user_sig, Answer()));
}

void TestApi::GetLoginStatus() {
    switch (Client().GetLoginStatus()) {
        case vendor::ImLoginStatus::LoggedIn: addStringDataToConsole("LoggedIn"); break;
        case vendor::ImLoginStatus::LoggingIn: addStringDataToConsole("LoggingIn"); break;
        case vendor::ImLoginStatus::LoggedOut: addStringDataToConsole("LoggedOut"); break;
    }
}

void TestApi::GetLoginUserID() {
    std::string id;
    id.reserve(128);
    const int result = Client().GetLoginUserID(id);
    addStringDataToConsole(id);
    addDataToConsole(result);
}

void TestApi::Logout() { addDataToConsole(Client().Logout(Answer())); }

void TestApi::ConvGetConvList() { addDataToConsole(Client().ConvGetConvList(Answer())); }

void TestApi::ConvDelete() { addDataToConsole(Client().ConvDelete(PeerConversation(), Answer())); }

void TestApi::ConvGetConvInfo() {
    const nlohmann::json conversations = nlohmann::json::array(
        {{{"convId", TEST_GROUP}, {"convType", 2}}, {{"convId", TEST_PEER}, {"convType", 1}}});
    addDataToConsole(Client().ConvGetConvInfo(conversations, Answer()));
}

void TestApi::ConvSetDraft() {
    nlohmann::json draft = PeerConversation();
    draft["draft"] = {{"text", "你好啊"}, {"editTime", UnixSeconds()}, {"message", nlohmann::json::object()}};
    addDataToConsole(Client().ConvSetDraft(draft, Answer()));
}

void TestApi::ConvCancelDraft() { addDataToConsole(Client().ConvCancelDraft(PeerConversation(), Answer())); }

void TestApi::ConvPinConversation() {
    nlohmann::json request = PeerConversation();
    request["pinned"] = true;
    addDataToConsole(Client().ConvPinConversation(request, Answer()));
}

void TestApi::ConvGetTotalUnreadMessageCount() {
    addDataToConsole(Client().ConvGetTotalUnreadMessageCount(nlohmann::json::object(), Answer()));
}

void TestApi::MsgSendMessage() {
    vendor::ImMessage message;
    message.Elems.push_back({vendor::ImElemType::Text, TEST_TEXT});
    message.CloudCustomData = "messaging console";
    std::string msgId;
    msgId.reserve(128);
    addDataToConsole(Client().MsgSendNewMsg(touserid, vendor::ImConvType::C2C, message, &msgId, Answer()));
    addStringDataToConsole(msgId);
}

void TestApi::MsgCancelSend() {
    nlohmann::json request = PeerConversation();
    request["msgId"] = TEST_MESSAGE_ID;
    addDataToConsole(Client().MsgCancelSend(request, Answer()));
}

void TestApi::MsgFindMessages() {
    addDataToConsole(Client().MsgFindMessages(nlohmann::json::array({TEST_MESSAGE_ID}), Answer()));
}

void TestApi::MsgReportReaded() { addDataToConsole(Client().MsgReportReaded(PeerConversation(), Answer())); }

void TestApi::MsgMarkAllMessageAsRead() {
    addDataToConsole(Client().MsgMarkAllMessageAsRead(nlohmann::json::object(), Answer()));
}

void TestApi::MsgRevoke() {
    addDataToConsole(Client().MsgRevoke(TEST_PEER, vendor::ImConvType::C2C, vendor::ImMessage(), Answer()));
}

void TestApi::MsgFindByMsgLocatorList() {
    nlohmann::json request = PeerConversation();
    request["locators"] = nlohmann::json::array({nlohmann::json::object()});
    addDataToConsole(Client().MsgFindByMsgLocatorList(request, Answer()));
}

void TestApi::MsgImportMsgList() {
    nlohmann::json request = PeerConversation();
    request["messages"] = nlohmann::json::array({vendor::ToJson(vendor::ImMessage())});
    addDataToConsole(Client().MsgImportMsgList(request, Answer()));
}

void TestApi::MsgSaveMsg() {
    nlohmann::json request = PeerConversation();
    request["message"] = vendor::ToJson(vendor::ImMessage());
    addDataToConsole(Client().MsgSaveMsg(request, Answer()));
}

void TestApi::MsgGetMsgList() {
    nlohmann::json request = PeerConversation();
    request["count"] = 1;
    addDataToConsole(Client().MsgGetMsgList(
        request, [](int code, const std::string& desc, const std::string& json, const std::string& user) {
            TakeHistoryPage(code, desc, json, user);
        }));
}

void TestApi::MsgDelete() {
    nlohmann::json request = PeerConversation();
    request["message"] = vendor::ToJson(vendor::ImMessage());
    request["deleteRemote"] = true;
    addDataToConsole(Client().MsgDelete(request, Answer()));
}

void TestApi::MsgListDelete() {
    nlohmann::json request = PeerConversation();
    request["messages"] = nlohmann::json::array({vendor::ToJson(vendor::ImMessage())});
    addDataToConsole(Client().MsgListDelete(request, Answer()));
}

void TestApi::MsgClearHistoryMessage() { addDataToConsole(Client().MsgClearHistoryMessage(PeerConversation(), Answer())); }

void TestApi::MsgSetC2CReceiveMessageOpt() {
    const nlohmann::json request = {{"userIds", {TEST_PEER}}, {"receive", true}};
    addDataToConsole(Client().MsgSetC2CReceiveMessageOpt(request, Answer()));
}

void TestApi::MsgGetC2CReceiveMessageOpt() {
    addDataToConsole(Client().MsgGetC2CReceiveMessageOpt({{"userIds", {TEST_PEER}}}, Answer()));
}

void TestApi::MsgSetGroupReceiveMessageOpt() {
    addDataToConsole(Client().MsgSetGroupReceiveMessageOpt({{"groupId", TEST_GROUP}, {"receive", true}}, Answer()));
}

void TestApi::MsgDownloadElemToPath() {
    const nlohmann::json request = {{"elemType", "file"},
                                    {"path", engine::Application::persistentDataPath() + "/download"}};
    addDataToConsole(Client().MsgDownloadElemToPath(request, Answer()));
}

void TestApi::MsgDownloadMergerMessage() {
    addDataToConsole(Client().MsgDownloadMergerMessage(vendor::ToJson(vendor::ImMessage()), Answer()));
}

void TestApi::MsgBatchSend() {
    vendor::ImMessage message;
    message.Elems.push_back({vendor::ImElemType::Text, "批量发"});
    const nlohmann::json request = {{"userIds", {TEST_PEER}}, {"message", vendor::ToJson(message)}};
    addDataToConsole(Client().MsgBatchSend(request, Answer()));
}

void TestApi::MsgSearchLocalMessages() {
    nlohmann::json request = PeerConversation();
    request["keywords"] = {"批量发", "1"};
    request["matchAny"] = true;
    addDataToConsole(Client().MsgSearchLocalMessages(request, Answer()));
}

void TestApi::GroupCreate() {
    const nlohmann::json request = {
        {"groupId", TEST_GROUP}, {"groupName", TEST_GROUP_NAME}, {"groupType", "AVChatRoom"}, {"joinOption", "any"}};
    addDataToConsole(Client().GroupCreate(request, Answer()));
}

void TestApi::GroupDelete() { addDataToConsole(Client().GroupDelete({{"groupId", TEST_GROUP_2}}, Answer())); }

void TestApi::Uninit() {
    addDataToConsole(Client().UnInit());
    ZVLogger::Info("uninit success");
}

void TestApi::GetSDKVersion() {
    const std::string version = vendor::ImClient::GetSDKVersion();
    ZVLogger::Info("version " + version);
    addStringDataToConsole(version);
}

void TestApi::GetServerTime() { addStringDataToConsole(std::to_string(Client().GetServerTime())); }

void TestApi::GroupJoin() { addDataToConsole(Client().GroupJoin({{"groupId", TEST_GROUP}, {"greeting", "hello"}}, Answer())); }

void TestApi::GroupModifyMemberInfo() {
    const nlohmann::json request = {{"groupId", TEST_GROUP}, {"userId", TEST_PEER}, {"role", "admin"}};
    addDataToConsole(Client().GroupModifyMemberInfo(request, Answer()));
}

void TestApi::ProfileModifySelfUserProfile() {
    addDataToConsole(Client().ProfileModifySelfUserProfile({{"level", 10}}, Answer()));
}

void TestApi::FriendshipModifyFriendProfile() {
    const nlohmann::json request = {{"userId", TEST_PEER},
                                    {"customString", {{"Tag_SNS_Custom_ATime", "2021.12.21"}}}};
    addDataToConsole(Client().FriendshipModifyFriendProfile(request, Answer()));
}

void TestApi::FriendshipGetFriendsInfo() { Client().FriendshipGetFriendsInfo({{"userIds", {TEST_PEER}}}, Answer()); }

void TestApi::FriendshipAddToBlackList() {
    addDataToConsole(Client().FriendshipAddToBlackList({{"userIds", {TEST_PEER}}}, Answer()));
}

void TestApi::MsgGetMoreMsgList() {
    if (!lastMsg) {
        ZVLogger::Info("没有lastMsg");
        return;
    }
    nlohmann::json request = PeerConversation();
    request["count"] = 1;
    request["lastMessage"] = vendor::ToJson(*lastMsg);
    addDataToConsole(Client().MsgGetMsgList(
        request, [](int code, const std::string& desc, const std::string& json, const std::string& user) {
            ZVLogger::Info("历史消息列表Count:" + std::to_string(TakeHistoryPage(code, desc, json, user)));
        }));
}

void TestApi::FriendshipAddFriend() {
    const nlohmann::json request = {{"userId", "6666"}, {"addType", "both"}, {"greeting", "hello"}};
    addDataToConsole(Client().FriendshipAddFriend(request, Answer()));
}

void TestApi::OnEnable() {
    engine::GUI::AddHandler(engine::Ref<engine::Behaviour>(this), [this] { OnGUI(); });
}

void TestApi::Update() {
    if (ClientSlot()) ClientSlot()->Poll();
}

void TestApi::OnDestroy() {
    engine::GUI::RemoveHandlers(this);
    if (ClientSlot()) ClientSlot()->UnInit();
}

void TestApi::OnGUI() {
    using engine::GUI;
    using engine::Rect;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The button lies inside the text area: placed first, it takes a click there.
    if (GUI::Button(Rect(12, 368, 100, 30), "Clean Console")) data.clear();
    GUI::SetNextControlName("console");
    data = GUI::TextArea(Rect(10, 10, width - 40, 390), data);
    struct Row {
        const char* label;
        std::string* value;
        float y;
    };
    const Row rows[] = {{"Login ID", &userid, 410}, {"Receive ID", &touserid, 480}, {"userSig", &user_sig, 550},
                        {"sdkappid", &sdkappid, 620}};
    for (const Row& row : rows) {
        GUI::Label(Rect(10, row.y, 100, 60), row.label);
        GUI::SetNextControlName(row.label);
        *row.value = GUI::TextField(Rect(110, row.y, width - 140, 60), *row.value);
    }
    const auto& table = config();
    // Rows are itemh + 10 apart from 690 down: the content reaches below the last row, so every
    // button can be scrolled to.
    const int rowCount = (static_cast<int>(table.size()) + 1) / 2;
    const float contentHeight = static_cast<float>(rowCount * (itemh + 10) + 690);
    scrollPosition = GUI::BeginScrollView(Rect(0, 690, width, height - 690), scrollPosition,
                                          Rect(0, 0, width - 16, contentHeight));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
        const float left = column == 0 ? static_cast<float>(x) : static_cast<float>(itemw() + 20);
        const float top = static_cast<float>(row * (itemh + 10) + 690);
        if (GUI::Button(Rect(left, top, static_cast<float>(itemw()), static_cast<float>(itemh)), table[i].second))
            Call(table[i].second);
    }
    GUI::EndScrollView();
}

}  // namespace dirudu
