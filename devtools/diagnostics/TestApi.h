#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "vendor/im/ImClient.h"
#include "vendor/im/ImMessage.h"

namespace dirudu {

// The messaging console: an immediate-mode screen with a console text, the four inputs of a login
// and one button per operation of the messaging SDK, each calling it with fixed test values and
// writing its result code and, later, its answer into the console. All state is static, so it
// outlives a reload of the scene. The fields start empty: no account of the service is built in.
// Main thread.
class TestApi : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "TestApi";
    // The fixed test values of the operations.
    static constexpr const char* TEST_PEER = "dirudu_test_peer";
    static constexpr const char* TEST_GROUP = "dirudu_test_group";
    static constexpr const char* TEST_GROUP_2 = "dirudu_test_group_2";
    static constexpr const char* TEST_GROUP_NAME = "Dirudu test group";
    static constexpr const char* TEST_MESSAGE_ID = "dirudu_test_message";
    static constexpr const char* TEST_TEXT = "hello from the messaging console";

    static inline std::string data;
    static inline std::string userid;
    static inline std::string touserid;
    static inline std::string user_sig;
    static inline std::string sdkappid;
    // (label, operation name), in the buttons' order.
    static const std::vector<std::pair<std::string, std::string>>& config();
    static inline std::optional<vendor::ImMessage> lastMsg;
    static constexpr int x = 10;
    static int itemw();
    static constexpr int itemh = 60;
    static inline engine::Vector2 scrollPosition;

    // Calls the operation of that name; false for a name the console does not have.
    static bool Call(const std::string& operation);
    // The SDK client the console drives.
    static vendor::ImClient& Client();

    static void Init();
    static void Login();
    static void GetLoginStatus();
    static void GetLoginUserID();
    static void Logout();
    static void ConvGetConvList();
    static void ConvDelete();
    static void ConvGetConvInfo();
    static void ConvSetDraft();
    static void ConvCancelDraft();
    static void ConvPinConversation();
    static void ConvGetTotalUnreadMessageCount();
    static void MsgSendMessage();
    static void MsgCancelSend();
    static void MsgFindMessages();
    static void MsgReportReaded();
    static void MsgMarkAllMessageAsRead();
    static void MsgRevoke();
    static void MsgFindByMsgLocatorList();
    static void MsgImportMsgList();
    static void MsgSaveMsg();
    static void MsgGetMsgList();
    static void MsgDelete();
    static void MsgListDelete();
    static void MsgClearHistoryMessage();
    static void MsgSetC2CReceiveMessageOpt();
    static void MsgGetC2CReceiveMessageOpt();
    static void MsgSetGroupReceiveMessageOpt();
    static void MsgDownloadElemToPath();
    static void MsgDownloadMergerMessage();
    static void MsgBatchSend();
    static void MsgSearchLocalMessages();
    static void GroupCreate();
    static void GroupDelete();
    static void Uninit();
    static void GetSDKVersion();
    static void GetServerTime();
    static void GroupJoin();
    static void GroupModifyMemberInfo();
    static void ProfileModifySelfUserProfile();
    static void FriendshipModifyFriendProfile();
    static void FriendshipGetFriendsInfo();
    static void FriendshipAddToBlackList();
    static void MsgGetMoreMsgList();
    static void FriendshipAddFriend();

    static void AddListeners();

    static void addStringDataToConsole(const std::string& d);
    static void addDataToConsole(int res);
    static void addAsyncDataToConsole(int code, const std::string& desc, const std::string& json_param,
                                      const std::string& user_data);
    static void addCallbackDataToConsole(const std::string& json_param, const std::string& user_data);

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGUI();
};

}  // namespace dirudu
