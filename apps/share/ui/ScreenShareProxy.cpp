/*
 * Looks up profiles and keeps the invitee table. Channel users are read from the share engine by
 * uid, invitees from this proxy's own map by address. The map is first made by AddInviteUser, and
 * the other invitee methods treat a missing map as empty.
 */
#include "apps/share/ui/ScreenShareProxy.h"

#include "apps/share/engine/AgoraEngine.h"

namespace dirudu {

AccountUserDataPtr ScreenShareProxy::GetAgoraUserData(std::uint32_t uid) const {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return nullptr;
    const auto found = share->AgoraUserDataDic().find(uid);
    return found == share->AgoraUserDataDic().end() ? nullptr : found->second;
}

AccountUserDataPtr ScreenShareProxy::GetAgoraUserData(const std::string& email) const {
    if (email.empty() || !m_InvitedAgoraUserDataDic) return nullptr;
    const auto found = m_InvitedAgoraUserDataDic->find(email);
    return found == m_InvitedAgoraUserDataDic->end() ? nullptr : found->second;
}

int ScreenShareProxy::GetInviteUserCount() const {
    return m_InvitedAgoraUserDataDic ? static_cast<int>(m_InvitedAgoraUserDataDic->size()) : 0;
}

bool ScreenShareProxy::AddInviteUser(const std::string& emailAddress, AccountUserDataPtr userData) {
    if (!m_InvitedAgoraUserDataDic) m_InvitedAgoraUserDataDic.emplace();
    // emplace leaves an existing entry and its profile as they are, and its second value tells
    // whether the address was new.
    return m_InvitedAgoraUserDataDic->emplace(emailAddress, std::move(userData)).second;
}

int ScreenShareProxy::RemoveInviteUser(const std::string& emailAddress) {
    if (!m_InvitedAgoraUserDataDic) return 0;
    m_InvitedAgoraUserDataDic->erase(emailAddress);
    return static_cast<int>(m_InvitedAgoraUserDataDic->size());
}

int ScreenShareProxy::CountDownTime(int deltaTime) {
    // With 10 stored, a deltaTime of 1 gives 11.
    m_ShareTime += deltaTime;
    return m_ShareTime;
}

}  // namespace dirudu
