/*
 * Collects a pushed message's data, texts and look-up action through chained setters, and turns
 * them into an entry in Create. Nothing is loaded before Create, so the setters must be called
 * first.
 */
#include "home/dialogs/messages/PushMessageBuilder.h"

#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/PushMessageBox.h"

namespace dirudu {

PushMessageBuilder& PushMessageBuilder::SetSpawnTime(std::int64_t spawnTime) {
    MessageSpawnTime = spawnTime;
    return *this;
}

PushMessageBuilder& PushMessageBuilder::SetMessage(std::string title, std::string message, bool isLocalizationKey) {
    m_Title = std::move(title);
    m_Text = std::move(message);
    m_IsKey = isLocalizationKey;
    return *this;
}

PushMessageBuilder& PushMessageBuilder::InitData(PushMessage message) {
    m_Message = std::move(message);
    return *this;
}

PushMessageBuilder& PushMessageBuilder::SetOnLookUp(std::function<void()> action) {
    m_OnLookUp = std::move(action);
    return *this;
}

engine::Ref<BaseMessageBox> PushMessageBuilder::Create() {
    const engine::Ref<PushMessageBox> entry = Load(PushMessageBox::TEMPLATE, true).As<PushMessageBox>();
    // Set before the entry is tested, so it is true after a failed load too.
    IsCreated = true;
    if (!entry) return {};
    entry->SetPushMsg(m_Message);
    entry->SetSpawnTime(MessageSpawnTime);
    if (m_OnLookUp) entry->SetOnLookUp(m_OnLookUp);
    // Has to follow SetPushMsg, which overwrites the entry's copy of the message.
    if (m_Message.isRead) entry->Open();
    // SetPushMsg has already written the message's own title and text; the builder's texts come
    // later and replace them.
    entry->SetMessage(m_IsKey ? LocalizedText::GetText(m_Title) : m_Title, m_IsKey ? LocalizedText::GetText(m_Text) : m_Text);
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) manager->AllMessageList.push_back(entry);
    return entry;
}

}  // namespace dirudu
