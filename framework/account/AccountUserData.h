#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

// The profile of a user of the maker's services. The base keeps each property in a field of
// its own and writes nothing; the two service records map the properties onto their keys.
class AccountUserData {
public:
    AccountUserData() = default;
    virtual ~AccountUserData() = default;

    // Writes the record's keys into the object (a plain profile writes none).
    virtual void GetObjectData(nlohmann::ordered_json& info) const;
    // The engine's own serialiser is not supported for these records: both only log so.
    virtual void OnBeforeSerialize();
    virtual void OnAfterDeserialize();

    virtual std::string UserId() const { return m_UserId; }
    virtual void SetUserId(const std::string& value) { m_UserId = value; }
    virtual std::string Picture() const { return m_Picture; }
    virtual void SetPicture(const std::string& value) { m_Picture = value; }
    virtual std::string Name() const { return m_Name; }
    virtual void SetName(const std::string& value) { m_Name = value; }
    virtual std::string NickName() const { return m_NickName; }
    virtual void SetNickName(const std::string& value) { m_NickName = value; }
    virtual std::string UserName() const { return m_UserName; }
    virtual void SetUserName(const std::string& value) { m_UserName = value; }
    virtual std::string Account() const { return m_Account; }
    virtual void SetAccount(const std::string& value) { m_Account = value; }
    virtual std::string Avatar2DUrl() const { return m_Avatar2DUrl; }
    virtual void SetAvatar2DUrl(const std::string& value) { m_Avatar2DUrl = value; }
    virtual std::string Avatar3DUrl() const { return m_Avatar3DUrl; }
    virtual void SetAvatar3DUrl(const std::string& value) { m_Avatar3DUrl = value; }

private:
    std::string m_UserId, m_Picture, m_Name, m_NickName, m_UserName, m_Account, m_Avatar2DUrl, m_Avatar3DUrl;
};

using AccountUserDataPtr = std::shared_ptr<AccountUserData>;

}  // namespace dirudu
