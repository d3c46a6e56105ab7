#include "apps/share/signals/ShareDataController.h"

#include <exception>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "engine/app/Application.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "foundation/text/StringUtility.h"
#include "framework/files/FileUtility.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/messages/ImMsgBoxBuilder.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "intake/JsonDepth.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 3600;
// The longest age a time span holds; anything beyond is a broken entry.
constexpr std::int64_t kLongestSpanSeconds = 922337203685;

// An invitation's inbox entry: with answer buttons for one received now, without for history.
std::shared_ptr<ImMsgBoxBuilder> BuildNormalMsgItem(const std::shared_ptr<ShareData>& shareData, bool withButtons) {
    auto builder = std::make_shared<ImMsgBoxBuilder>();
    if (withButtons) builder->SetButtonText(LocalizedText::GetText("common_decline"), LocalizedText::GetText("common_accept"));
    builder->SetSpawnTime(shareData->serverTime)
        .SetMessage(LocalizedText::GetText("share_input_share_button"),
                    StringUtility::Format(LocalizedText::GetText("share_invited_remind"), shareData->inviteUserName), "", false)
        .InitData(shareData);
    return builder;
}

void AddToInbox(std::shared_ptr<ImMsgBoxBuilder> builder) {
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance())
        manager->AddMessageCache(std::move(builder));
}

}  // namespace

std::string ShareDataController::FileSafeName(const std::string& address) {
    std::string name;
    for (char c : address) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@' ||
                          c == '.' || c == '_' || c == '+' || c == '-';
        name.push_back(kept ? c : '_');
    }
    // No name of dots only, which would name a folder.
    if (name.find_first_not_of('.') == std::string::npos) name.insert(name.begin(), '_');
    return name;
}

// In the data folder, unlike the folder's path with the address glued on, which lies beside it.
std::string ShareDataController::HistoryPath() {
    return engine::Application::persistentDataPath() + "/" + FileSafeName(AgoraEngine::MyEmail) + m_Extension;
}

void ShareDataController::Reset() {
    m_NewShareDataList.clear();
    m_ShareHistory.reset();
    m_HistoryEmail.clear();
}

void ShareDataController::LoadHistoryMessage() {
    // Another account's history is not this one's.
    if (m_HistoryEmail != AgoraEngine::MyEmail) m_ShareHistory.reset();
    m_HistoryEmail = AgoraEngine::MyEmail;
    const std::string path = HistoryPath();
    if (const std::optional<std::string> text = FileUtility::ReadFile(path); text && !text->empty()) {
        try {
            const nlohmann::json body = intake::ParseJson(*text);
            if (!body.is_object()) throw std::invalid_argument("the history is not an object");
            auto history = std::make_unique<ShareHistory>();
            if (auto it = body.find("readed"); it != body.end() && !it->is_null()) history->readed = it->get<bool>();
            if (auto it = body.find("historyShareList"); it != body.end() && !it->is_null()) {
                if (!it->is_array()) throw std::invalid_argument("historyShareList is not a list");
                for (const nlohmann::json& entry : *it) {
                    auto shareData = std::make_shared<ShareData>();
                    shareData->FromJson(entry);
                    history->historyShareList.push_back(std::move(shareData));
                }
            }
            for (const auto& shareData : history->historyShareList) shareData->ChangeShareState(ShareDataState::Expired);
            m_ShareHistory = std::move(history);
        } catch (const std::exception& error) {
            ZVDebugger::Error(std::string("[share] LoadHistoryMessage error:") + error.what());
        }
    }
    if (m_ShareHistory && !m_ShareHistory->historyShareList.empty()) AsyncCoroutineRunner::Run(ShowHistory());
}

engine::Routine ShareDataController::ShowHistory() {
    const std::int64_t now = ShareIMSDK::Instance().ServerTime();
    bool removed = false;
    if (m_ShareHistory) {
        auto& list = m_ShareHistory->historyShareList;
        for (std::size_t i = 0; i < list.size();) {
            const std::int64_t age = now - list[i]->serverTime;
            if (age > kLongestSpanSeconds || age < -kLongestSpanSeconds) {
                ZVDebugger::Error("[share] history entry with an impossible time: {0}", list[i]->serverTime);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                continue;
            }
            if (age / kSecondsPerDay >= kKeptDays) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                continue;
            }
            if (list[i]->shareType != ShareType::ThirdObserver) {
                auto builder = BuildNormalMsgItem(list[i], false);
                AddToInbox(builder);
                if (list[i]->shareState != ShareDataState::NotHandle) list[i]->ChangeShareState(ShareDataState::Expired);
            }
            ++i;
        }
    }
    co_await engine::NextFrame{};
    if (removed) SaveShareMessage();
}

void ShareDataController::AddShareData(std::shared_ptr<ShareData> shareData) {
    if (!shareData) return;
    m_NewShareDataList.push_back(shareData);
    auto builder = BuildNormalMsgItem(shareData, true);
    if (!m_ShareHistory) m_ShareHistory = std::make_unique<ShareHistory>();
    m_HistoryEmail = AgoraEngine::MyEmail;
    m_ShareHistory->readed = false;
    m_ShareHistory->historyShareList.push_back(std::move(shareData));
    AddToInbox(std::move(builder));
    SaveShareMessage();
}

std::shared_ptr<ShareData> ShareDataController::GetShareData(int id) const {
    for (const auto& shareData : m_NewShareDataList)
        if (shareData->id == id) return shareData;
    return nullptr;
}

std::vector<std::shared_ptr<ShareData>> ShareDataController::GetShareData(const std::string& channelName) const {
    std::vector<std::shared_ptr<ShareData>> found;
    for (const auto& shareData : m_NewShareDataList)
        if (shareData->channelName == channelName) found.push_back(shareData);
    return found;
}

void ShareDataController::ChangeShareState(const std::shared_ptr<ShareData>& shareData, ShareDataState newState) {
    if (shareData) shareData->ChangeShareState(newState);
}

void ShareDataController::ChangeShareState(const std::string& channelName, ShareDataState newState) {
    for (const auto& shareData : m_NewShareDataList)
        if (shareData->channelName == channelName) {
            shareData->ChangeShareState(newState);
            return;
        }
}

bool ShareDataController::GetShareReadState() const { return !m_ShareHistory || m_ShareHistory->readed; }

void ShareDataController::ReadShareMsg() {
    if (!m_ShareHistory) return;
    m_ShareHistory->readed = true;
    SaveShareMessage();
}

void ShareDataController::SaveShareMessage() {
    if (!m_ShareHistory || m_ShareHistory->historyShareList.empty()) return;
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["readed"] = m_ShareHistory->readed;
    body["historyShareList"] = nlohmann::ordered_json::array();
    for (const auto& shareData : m_ShareHistory->historyShareList) {
        nlohmann::ordered_json entry;
        shareData->ToJson(entry);
        body["historyShareList"].push_back(std::move(entry));
    }
    const std::string path = HistoryPath();
    try {
        FileUtility::WriteFile(body.dump(), path);
    } catch (const std::exception& error) {
        ZVDebugger::Error("[share] SaveShareMessage failed: {0}", error.what());
    }
}

}  // namespace dirudu
