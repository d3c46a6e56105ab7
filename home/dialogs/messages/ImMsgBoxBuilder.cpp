#include "home/dialogs/messages/ImMsgBoxBuilder.h"

#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/RefuseAndAcceptMessageBox.h"

namespace dirudu {

ImMsgBoxBuilder& ImMsgBoxBuilder::SetButtonText(std::string refuseContent, std::string acceptContent) {
    m_RefuseContent = std::move(refuseContent);
    m_AcceptContent = std::move(acceptContent);
    return *this;
}

ImMsgBoxBuilder& ImMsgBoxBuilder::SetMessage(std::string title, std::string message, std::string subMessage) {
    m_Title = std::move(title);
    m_Message = std::move(message);
    m_SubMessage = std::move(subMessage);
    return *this;
}

ImMsgBoxBuilder& ImMsgBoxBuilder::SetSpawnTime(std::int64_t spawnTime) {
    MessageSpawnTime = spawnTime;
    return *this;
}

ImMsgBoxBuilder& ImMsgBoxBuilder::SetOnAccept(std::function<void()> action) {
    m_OnAccept = std::move(action);
    return *this;
}

ImMsgBoxBuilder& ImMsgBoxBuilder::SetOnRefuse(std::function<void()> action) {
    m_OnRefuse = std::move(action);
    return *this;
}

engine::Ref<BaseMessageBox> ImMsgBoxBuilder::Create() {
    const engine::Ref<RefuseAndAcceptMessageBox> entry =
        Load(RefuseAndAcceptMessageBox::TEMPLATE, true).As<RefuseAndAcceptMessageBox>();
    IsCreated = true;
    if (!entry) return {};
    entry->SetButtonTexture(m_RefuseSprite, m_AcceptSprite);
    entry->SetButtonText(m_RefuseContent, m_AcceptContent);
    entry->SetSpawnTime(MessageSpawnTime);
    entry->SetOnAccept(m_OnAccept);
    entry->SetOnRefuse(m_OnRefuse);
    entry->SetMessage(m_Title, m_Message, m_SubMessage);
    entry->Open();
    if (const engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) manager->AllMessageList.push_back(entry);
    return entry;
}

}  // namespace dirudu
