#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "home/frame/pet/PetInfo.h"
#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {

class DragonElement;
class EggElement;

// The wall's digital pet: reads the account's pet from the user-profile service once the account
// has a token, lays a new egg for an account without one, hatches the egg into a dragon that the
// wearer names and renames, and keeps the service's record up to date. Main thread.
class FrameViewSysDigitalPet : public FrameViewSystem {
public:
    static constexpr int kPetKinds = 33;
    static constexpr const char* m_Api_PetAdd = "/api/user-profile/v1/rest/user/pet/add";
    static constexpr const char* m_Api_PetEdit = "/api/user-profile/v1/rest/user/pet/edit";
    static constexpr const char* m_Api_PetQuery = "/api/user-profile/v1/rest/user/pet/detail";

    std::string m_AuthToken;
    engine::Ref<EggElement> m_Egg;
    engine::Ref<DragonElement> m_Dragon;
    engine::Ref<engine::InputField> namedInput;
    float hoverScale = 1.2f;
    bool m_LastFocused = false;
    int m_PetIndex = 0;
    std::optional<PetInfo> m_CurrentPetInfo;

    static std::string m_Host();

    void OnTokenAdded(bool result, std::string token);
    // Throws on a record it cannot show (a kind or time that is no number, a kind without templates).
    void LoadPet(const std::optional<PetInfo>& info);
    void OnReadyAwake() {}
    void OnSuccessAwake();
    void OnRenamed(const std::string& name);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DoNormalAnimation() override;
    void DoHoverAnimation() override;

    engine::Routine PetInfoQueryRequest(std::function<void(const std::optional<PetInfo>&)> callback);
    engine::Routine PetInfoAddRequest(PetInfo info);
    engine::Routine PetInfoEditRequest(PetInfo info);

private:
    static engine::Routine Post(std::string url, std::string label, std::string token, std::string body);
    void StopListening();
    int KindOf(const std::string& code) const;

    bool m_Listening = false;
    // The record this run added, for the hatching to build on.
    std::optional<PetInfo> m_AddedPetInfo;
    engine::EventToken m_NameToken = 0;
};

}  // namespace dirudu
