/*
 * Connects the pet frame to the account's pet record on the server. Once a token is there, it
 * queries the record, and LoadPet turns the answer into a new egg, a known egg or a dragon.
 * Hatching and renaming come back through callbacks set in Start, update m_CurrentPetInfo and are
 * posted as edits. The requests are coroutines, so the display never waits for a post to succeed.
 */
#include "home/frame/pet/FrameViewSysDigitalPet.h"

#include <charconv>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/math/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/InputField.h"
#include "framework/account/AccountManager.h"
#include "framework/settings/SharedSettings.h"
#include "home/frame/pet/DragonElement.h"
#include "home/frame/pet/EggElement.h"
#include "intake/JsonDepth.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

std::string BodyOf(const engine::WebRequest& request) {
    return request.downloadHandler() ? request.downloadHandler()->text() : std::string();
}

// Switches the field's parent, so that whatever surrounds the field appears and disappears with
// it.
void SetPanelShown(const engine::Ref<engine::InputField>& field, bool shown) {
    if (field && field->transform()->parent()) field->transform()->parent()->sceneObject()->SetActive(shown);
}

}  // namespace

std::string FrameViewSysDigitalPet::m_Host() { return SharedSettings::Domain(); }

void FrameViewSysDigitalPet::Start() {
    FrameViewSystem::Start();
    SetTitleViewEffect(false);
    const engine::Ref<FrameViewSysDigitalPet> self(this);
    if (m_Egg) {
        // The callbacks are set before any query starts, since its answer can bring up an egg or a
        // dragon that needs them.
        m_Egg->ReadyAwake = [self] {
            if (self) self->OnReadyAwake();
        };
        m_Egg->SuccessAwake = [self] {
            if (self) self->OnSuccessAwake();
        };
    }
    if (m_Dragon)
        m_Dragon->OnRenamed = [self](const std::string& name) {
            if (self) self->OnRenamed(name);
        };
    SetPanelShown(namedInput, false);
    AccountManager& accounts = AccountManager::Instance();
    if (accounts.IsLogined() && !accounts.accessToken().empty()) {
        // Calls the listener directly with the token at hand. The false only means there is no
        // subscription to end.
        OnTokenAdded(false, accounts.accessToken());
        return;
    }
    accounts.AddTokenListener(AccountManager::TokenCallback(this, &FrameViewSysDigitalPet::OnTokenAdded));
    // Set before CheckAccountState, so that a token delivered during that call can already end the
    // subscription.
    m_Listening = true;
    accounts.CheckAccountState();
}

void FrameViewSysDigitalPet::OnDestroy() {
    StopListening();
    if (namedInput && m_NameToken) namedInput->onEndEdit().RemoveListener(m_NameToken);
}

void FrameViewSysDigitalPet::StopListening() {
    if (!m_Listening) return;
    m_Listening = false;
    // An equal callback is built from the same object and method to name the one that Start added.
    AccountManager::Instance().RemoveTokenListener(
        AccountManager::TokenCallback(this, &FrameViewSysDigitalPet::OnTokenAdded));
}

// Queries the pet on every call, whatever the result, but keeps listening until a result is true.
void FrameViewSysDigitalPet::OnTokenAdded(bool result, std::string token) {
    // The token itself stays out of the log.
    ZVDebugger::Info("[FrameViewSysDigitalPet] OnTokenAdded result={0}", result ? "True" : "False");
    m_AuthToken = std::move(token);
    const engine::Ref<FrameViewSysDigitalPet> self(this);
    StartCoroutine(PetInfoQueryRequest([self](const std::optional<PetInfo>& info) {
        if (self) self->LoadPet(info);
    }));
    if (result) StopListening();
}

// The callback runs inside the try block, so what LoadPet throws over a bad kind or time is caught
// and logged here as well. Nothing is reported to the caller on failure.
engine::Routine FrameViewSysDigitalPet::PetInfoQueryRequest(std::function<void(const std::optional<PetInfo>&)> callback) {
    const std::string url = m_Host() + m_Api_PetQuery;
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    if (!m_AuthToken.empty()) request->SetRequestHeader("Authorization", m_AuthToken);
    co_await request->SendWebRequest();
    const std::string body = BodyOf(*request);
    ZVDebugger::Info("[FrameViewSysDigitalPet] PetInfoQueryRequest , url={0} result={1}", url, body);
    try {
        const nlohmann::json answer = intake::TryParseJson(body);
        if (answer.is_discarded() || !answer.is_object()) throw std::runtime_error("the answer is no JSON object");
        const auto code = answer.find("code");
        // The code has to be the integer 200; the text "200" is turned down.
        if (code == answer.end() || !code->is_number_integer() || code->get<long long>() != 200) {
            ZVDebugger::Info("[FrameViewSysDigitalPet] PetInfoQueryRequest faield,  result={0}", body);
            co_return;
        }
        const auto data = answer.find("data");
        // Missing data and null data are kept apart: null means the account has no pet and leads
        // to a new egg, while a missing field is an error and must not create one.
        if (data == answer.end()) throw std::runtime_error("the answer has no data");
        if (data->is_null()) {
            callback(std::nullopt);
        } else {
            callback(PetInfo::FromJson(data->dump()));
        }
    } catch (const std::exception& failure) {
        ZVDebugger::Info("[FrameViewSysDigitalPet] PetInfoQueryRequest faield,  result={0},message={1}", body,
                         std::string(failure.what()));
    }
}

// The strings are taken by value because the coroutine goes on after its caller's temporaries are
// gone.
engine::Routine FrameViewSysDigitalPet::Post(std::string url, std::string label, std::string token, std::string body) {
    std::unique_ptr<engine::WebRequest> request =
        engine::WebRequest::Post(url, std::move(body), "application/json; charset=utf-8");
    if (!token.empty()) request->SetRequestHeader("Authorization", token);
    co_await request->SendWebRequest();
    // Only logged: a failed add or edit is not tried again.
    ZVDebugger::Info("[FrameViewSysDigitalPet] " + label + "  result={0}", BodyOf(*request));
}

engine::Routine FrameViewSysDigitalPet::PetInfoAddRequest(PetInfo info) {
    // The token is copied when the routine is made, so a later one does not affect a request under
    // way.
    return Post(m_Host() + m_Api_PetAdd, "PetInfoAddRequest", m_AuthToken, info.ToJson());
}

engine::Routine FrameViewSysDigitalPet::PetInfoEditRequest(PetInfo info) {
    return Post(m_Host() + m_Api_PetEdit, "PetInfoEditRequest", m_AuthToken, info.ToJson());
}

// Turns the code into an index valid for both the egg and the dragon list, or throws. "2" gives 2
// if both lists and kPetKinds reach that far; "", "2a" and "+2" are no numbers, and "-1" is out of
// range.
int FrameViewSysDigitalPet::KindOf(const std::string& code) const {
    int kind = -1;
    const auto [end, failure] = std::from_chars(code.data(), code.data() + code.size(), kind);
    if (code.empty() || failure != std::errc() || end != code.data() + code.size())
        throw std::invalid_argument("the pet's kind '" + code + "' is no number");
    // The shortest list decides, so a pet that can be shown as an egg also has a dragon to hatch
    // into. Without an egg or a dragon element the limit is 0 and every code is refused.
    const int kinds = std::min({kPetKinds, m_Egg ? static_cast<int>(m_Egg->eggPrefabs.size()) : 0,
                                m_Dragon ? static_cast<int>(m_Dragon->petPrefabs.size()) : 0});
    if (kind < 0 || kind >= kinds) throw std::out_of_range("the pet's kind " + code + " has no models");
    return kind;
}

void FrameViewSysDigitalPet::LoadPet(const std::optional<PetInfo>& info) {
    if (!info) {
        // The account has no pet yet: one is drawn, shown at once and posted alongside. It is kept
        // in m_AddedPetInfo, from which OnSuccessAwake fills the record at hatching.
        m_PetIndex = engine::Random::Range(0, kPetKinds);
        const std::int64_t now = PetTime::Now();
        PetInfo egg;
        egg.petCode = std::to_string(m_PetIndex);
        egg.petEggInit = std::to_string(now);
        egg.petType = "0";
        m_AddedPetInfo = egg;
        StartCoroutine(PetInfoAddRequest(egg));
        if (m_Egg) m_Egg->LoadEgg(m_PetIndex, now);
        return;
    }
    // Everything is read before anything shows, so a bad record shows nothing.
    const int kind = KindOf(info->petCode.value_or(""));
    const std::string type = info->petType.value_or("");
    // Type "0" is an egg, dated by petEggInit, and "1" a dragon, dated by petDragonInit. Any other
    // type is remembered but shows nothing.
    if (type == "0") {
        const std::int64_t laid = PetTime::Parse(info->petEggInit.value_or(""));
        m_CurrentPetInfo = info;
        m_PetIndex = kind;
        if (m_Egg) m_Egg->LoadEgg(m_PetIndex, laid);
    } else if (type == "1") {
        const std::string name = info->petName.value_or("");
        // The time is read only for a named dragon; an unnamed one gets a new start in
        // OnSuccessAwake, so a missing date does not stop it.
        const std::int64_t hatched = name.empty() ? 0 : PetTime::Parse(info->petDragonInit.value_or(""));
        m_CurrentPetInfo = info;
        m_PetIndex = kind;
        if (name.empty()) {
            OnSuccessAwake();
        } else if (m_Dragon) {
            m_Dragon->LoadDragon(m_PetIndex, hatched, name);
        }
    } else {
        m_CurrentPetInfo = info;
        m_PetIndex = kind;
    }
}

// Reached from the tenth tap and from a stored dragon that has no name. It shows the dragon at
// once and asks for its name; the record is posted only when the name has been entered.
void FrameViewSysDigitalPet::OnSuccessAwake() {
    SetPanelShown(namedInput, true);
    // Taken once for both the dragon and the record, so the time spent typing does not make the
    // dragon younger.
    const std::int64_t start = PetTime::Now();
    if (namedInput) {
        // Drops a listener left from an earlier call, or one entered name would be posted twice.
        if (m_NameToken) namedInput->onEndEdit().RemoveListener(m_NameToken);
        const engine::Ref<FrameViewSysDigitalPet> self(this);
        m_NameToken = namedInput->onEndEdit().AddListener([self, start](const std::string& text) {
            if (!self) return;
            // Only the three changed fields are posted, while the merged record below stays local.
            PetInfo hatched;
            hatched.petName = text;
            hatched.petType = "1";
            hatched.petDragonInit = std::to_string(start);
            // What this run knows of the pet takes the hatching, so a later rename keeps the dragon.
            PetInfo known = self->m_CurrentPetInfo.value_or(self->m_AddedPetInfo.value_or(PetInfo{}));
            known.petName = hatched.petName;
            known.petType = hatched.petType;
            known.petDragonInit = hatched.petDragonInit;
            self->m_CurrentPetInfo = known;
            if (self->namedInput && self->m_NameToken) {
                self->namedInput->onEndEdit().RemoveListener(self->m_NameToken);
                self->m_NameToken = 0;
            }
            SetPanelShown(self->namedInput, false);
            if (self->m_Dragon) self->m_Dragon->ShowView(text);
            self->StartCoroutine(self->PetInfoEditRequest(hatched));
        });
    }
    if (m_Egg) m_Egg->sceneObject()->SetActive(false);
    // Starts without a name; the listener above passes it on through ShowView.
    if (m_Dragon) m_Dragon->BirthLoad(m_PetIndex, start, "");
}

void FrameViewSysDigitalPet::OnRenamed(const std::string& name) {
    ZVDebugger::Info("[FrameViewSysDigitalPet] PetInfoEditRequest rename dragon,name={0} ", name);
    // Posts the whole known record with the new name, unlike the hatching edit, and keeps it so
    // that the next rename builds on it.
    PetInfo record = m_CurrentPetInfo.value_or(PetInfo{});
    record.petName = name;
    m_CurrentPetInfo = record;
    StartCoroutine(PetInfoEditRequest(record));
}

void FrameViewSysDigitalPet::Update() {
    FrameViewSystem::Update();
    if (!namedInput) return;
    const bool focused = namedInput->isFocused();
    if (focused == m_LastFocused) return;
    // The placeholder shows while the field is not being typed into.
    if (const engine::Ref<engine::Graphic>& placeholder = namedInput->placeholder())
        placeholder->sceneObject()->SetActive(m_LastFocused);
    m_LastFocused = focused;
}

void FrameViewSysDigitalPet::DoHoverAnimation() { DoScaleAnimation(hoverScale); }

void FrameViewSysDigitalPet::DoNormalAnimation() { DoScaleAnimation(1.0f); }

}  // namespace dirudu
