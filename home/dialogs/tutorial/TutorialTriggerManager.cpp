/*
 * Loads three configuration files and plays the tutorial they describe: each item lists node ids,
 * and those nodes are its steps. Init() fills the tables through a coroutine. Open() starts a
 * runner coroutine that waits for them, builds an item's nodes into m_ExecuteQueue and enters them
 * one by one as each is done. Entered nodes gather in m_RecyclingStack and get their OnExit() when
 * the next item begins or the run is cleared. Closing and stepping work by clearing this shared
 * state and raising m_RunnerGeneration, which the runner checks after its waits and after calls
 * that may lead back here.
 */
#include "home/dialogs/tutorial/TutorialTriggerManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/app/Debug.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "foundation/singleton/SingletonSupport.h"
#include "foundation/text/XmlSerializeHelper.h"
#include "framework/events/EventCenter.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/tutorial/AbstractTutorialNode.h"
#include "home/dialogs/tutorial/CreatePrefabNode.h"
#include "home/dialogs/tutorial/FocusCompnentNode.h"
#include "home/dialogs/tutorial/OprationNode.h"
#include "home/dialogs/tutorial/TutorialUpdater.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "tween/Sequence.h"

namespace dirudu {
namespace {

constexpr const char* k_Tag = "[TutorialTriggerManager] ";
constexpr const char* k_BaseFolder = "Tutorial/";

// Keeps empty parts and does not trim: "a,,b" gives "a", "" and "b". Empty text gives one empty
// part rather than none, so a caller that wants no parts for it has to test for that first.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The text of an asset, none (logged) when it is missing.
// The configuration in the loaded file; none when the file is missing (logged) or does not parse.
template <class Config>
std::optional<Config> LoadedConfig(const std::shared_ptr<engine::ResourceRequest>& request, const std::string& path) {
    const engine::Ref<engine::TextAsset> asset = request->asset<engine::TextAsset>();
    if (!asset) {
        engine::Debug::LogError(std::string(k_Tag) + "load config error: missing " + path);
        return std::nullopt;
    }
    return XmlSerializeHelper::DeSerialize<Config>(asset->text());
}

// Each entry under its id; a repeated id is logged with what the entries are, and ends the indexing.
template <class Entry>
bool IndexById(const std::vector<Entry>& entries, std::unordered_map<std::string, Entry>& index, const char* what) {
    for (const Entry& entry : entries) {
        // emplace() leaves the first entry under the id untouched, and entries indexed before the
        // repeat stay in the map.
        if (!index.emplace(entry.id, entry).second) {
            engine::Debug::LogError(std::string(k_Tag) + "load config error: the " + what + " id " + entry.id + " is repeated");
            return false;
        }
    }
    return true;
}

}  // namespace

TutorialTriggerManager& TutorialTriggerManager::Instance() {
    // One manager per run: a new host starts with a new one.
    static std::unique_ptr<TutorialTriggerManager> s_Instance;
    static std::uint64_t s_Run = 0;
    const std::uint64_t run = singleton_detail::CurrentRun();
    // Run number 0 never replaces an existing manager. With s_Run at 3, a call during run 4 makes
    // a new one, while 3 or 0 returns the present one.
    if (!s_Instance || (run != 0 && run != s_Run)) {
        s_Run = run;
        // The handlers of an earlier run's nodes go with that run.
        TutorialUpdater::ClearDelegate();
        s_Instance = std::make_unique<TutorialTriggerManager>();
    }
    return *s_Instance;
}

// The suffixes are added in a fixed order that the file names must follow: "Guide" without native
// app support on a ZelvoPlover becomes "Tutorial/Guide_NoService_Plover". An absent device type
// adds nothing.
std::string TutorialTriggerManager::ItemConfigPath(const std::string& configuredName, bool supportNativeApp,
                                                   std::optional<ZVDeviceType> deviceType) {
    std::string name = configuredName;
    if (!supportNativeApp) name += "_NoService";
    if (deviceType == ZVDeviceType::ZelvoPlover) name += "_Plover";
    return k_BaseFolder + name;
}

void TutorialTriggerManager::Init() {
    // m_LoadStarted covers the time before the state changes, so a second call cannot empty the
    // tables while the coroutine is filling them.
    if (m_CurrentState != TutorialState::UnInitialized || m_LoadStarted) return;
    TutorialItemList.clear();
    TutorialNodeDict.clear();
    TutorialTipsDict.clear();
    m_ExecuteQueue.clear();
    m_RecyclingStack.clear();
    try {
        TutorialUpdater::Instance()->StartCoroutine(LoadConfig());
        // Set only once the coroutine has started, so an exception leaves it false and Init() can
        // be called again.
        m_LoadStarted = true;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(k_Tag) + "load config error:" + error.what());
        throw;
    }
}

// Reads the items, the nodes and the tips in turn, with a frame's end between them to spread the
// work. A file that is missing or does not parse, or a repeated node or tip id, ends the routine
// with the state still UnInitialized, and a runner started by Open() goes on waiting.
engine::Routine TutorialTriggerManager::LoadConfig() {
    std::optional<ZVDeviceType> deviceType;
    try {
        const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
        if (!device) throw std::runtime_error("no glasses device");
        deviceType = device->GetDeviceType();
        engine::Debug::Log(std::string(k_Tag) + "ZVDevice.Subsystem.GetDeviceType()= " + ToString(*deviceType));
    } catch (const std::exception& error) {
        // Without glasses the first model's files serve.
        engine::Debug::LogWarning(std::string(k_Tag) + "ZVDevice.Subsystem.GetDeviceType() failed: " + error.what());
    }
    const std::string itemPath = ItemConfigPath(AppSettings::TutorialConfigPath(), AppSettings::SupportNativeApp(), deviceType);

    auto itemRequest = engine::Resources::LoadAsync<engine::TextAsset>(itemPath);
    co_await itemRequest;
    // The type is qualified because inside the class the plain name means the member that receives
    // the result.
    std::optional<dirudu::TutorialConfig> items = LoadedConfig<dirudu::TutorialConfig>(itemRequest, itemPath);
    if (!items) co_return;
    TutorialConfig = std::move(*items);
    for (const TutorialItem& item : TutorialConfig.itemList) TutorialItemList.push_back(item);
    co_await engine::EndOfFrame{};

    const std::string nodePath = k_BaseFolder + AppSettings::TutorialItemInfoPath();
    auto nodeRequest = engine::Resources::LoadAsync<engine::TextAsset>(nodePath);
    co_await nodeRequest;
    std::optional<dirudu::TutorialNodeConfig> nodes = LoadedConfig<dirudu::TutorialNodeConfig>(nodeRequest, nodePath);
    if (!nodes) co_return;
    TutorialNodeConfig = std::move(*nodes);
    if (!IndexById(TutorialNodeConfig.infoList, TutorialNodeDict, "node")) co_return;
    co_await engine::EndOfFrame{};

    const std::string tipsPath = k_BaseFolder + AppSettings::TutorialTipsPath();
    auto tipsRequest = engine::Resources::LoadAsync<engine::TextAsset>(tipsPath);
    co_await tipsRequest;
    std::optional<dirudu::TutorialTipsConfig> tips = LoadedConfig<dirudu::TutorialTipsConfig>(tipsRequest, tipsPath);
    if (!tips) co_return;
    TutorialTipsConfig = std::move(*tips);
    if (!IndexById(TutorialTipsConfig.tipsList, TutorialTipsDict, "tip")) co_return;
    // Set last: the runner's wait ends on this change, and it needs the items and nodes, as
    // ShowTips() needs the tips.
    m_CurrentState = TutorialState::Initialized;
}

void TutorialTriggerManager::ClearHistory() { DataPersistence::Delete(HistoryKey); }

void TutorialTriggerManager::Open() {
    if (m_CurrentState == TutorialState::Playing) {
        engine::Debug::Log(std::string(k_Tag) + "already playing, can not open again.");
        return;
    }
    // A handle without the Playing state belongs to a runner still waiting for the configuration.
    // It is stopped so that two runners never share the queue and the indexes.
    if (m_TutorialUpdator) {
        StopRunner();
        ClearRecycleStack();
    }
    StartRunner();
    Raise(TutorialEventType::OnStarted);
    if (m_Views) {
        m_Views->CreatDotView(GetTutorialNodeCount() - 1);
        m_Views->SetDotState(0);
        m_Views->InitTutorialPhoneView();
    }
}

void TutorialTriggerManager::StartRunner() {
    // Each runner carries its own number, passed by value, so it can be told apart from a later
    // one started while it was suspended or in the middle of a call.
    ++m_RunnerGeneration;
    m_TutorialUpdator = TutorialUpdater::Instance()->StartCoroutine(Runner(m_RunnerGeneration));
}

void TutorialTriggerManager::StopRunner() {
    // Raised even when there is no handle, and before the stop: a runner whose own call led here
    // is still on the stack and has to learn from RunnerAlive() that it must return.
    ++m_RunnerGeneration;
    if (!m_TutorialUpdator) return;
    if (engine::Ref<TutorialUpdater> updater = TutorialUpdater::Instance()) updater->StopCoroutine(m_TutorialUpdator);
    m_TutorialUpdator = {};
}

engine::Routine TutorialTriggerManager::Runner(std::uint64_t generation) {
    // The runner works after the frame's rendering, so an opening has raised OnStarted and made
    // its dots before the first item starts (or an empty list finishes).
    do {
        co_await engine::EndOfFrame{};
        if (!RunnerAlive(generation)) co_return;
    } while (m_CurrentState == TutorialState::UnInitialized);
    m_CurrentState = TutorialState::Playing;
    while (true) {
        if (m_currentNodeIndex >= GetTutorialNodeCount()) {
            // Dropped first, because CallFinish() reaches StopRunner(), which would otherwise stop
            // the coroutine that is executing this line.
            m_TutorialUpdator = {};
            CallFinish();
            co_return;
        }
        // Nodes of an item stay entered until the whole item is over, so what an earlier step set
        // up can serve the later ones. Their OnExit() comes here, before the next item's nodes are
        // made.
        ClearRecycleStack();
        if (m_Views) m_Views->SetDotState(m_currentNodeIndex);
        if (m_ExecuteQueue.empty() && !FillExecuteQueue()) {
            m_TutorialUpdator = {};
            co_return;
        }
        std::shared_ptr<AbstractTutorialNode> first = m_ExecuteQueue.front();
        m_ExecuteQueue.pop_front();
        EnterGuideNode(std::move(first));
        // OnEnter() may have closed or moved the tutorial. The indexes and the queue then belong
        // to someone else, so this runner returns before touching them.
        if (!RunnerAlive(generation)) co_return;
        while (true) {
            if (m_CurrenTutorial && m_CurrenTutorial->isDone) {
                TutorialUpdater::ClearDelegate();
                // Counted before the event is sent, so the event carries the one-based number of
                // the step that follows. After the first step of the first item the indexes are 0
                // and 1 and the event holds 1 and 2. After the last step of a three-step item the
                // second value is 4, one past the end.
                ++m_currentStepIndex;
                if (engine::Ref<EventCenter> bus = EventCenter::Instance())
                    bus->DispatchEvent(Constant::Event_Tutorial_Move, {},
                                       std::vector<int>{m_currentNodeIndex + 1, m_currentStepIndex + 1});
                if (!RunnerAlive(generation)) co_return;
                // The next node is entered in the same pass, without a frame in between. Its own
                // isDone is looked at only after the wait below.
                if (!m_ExecuteQueue.empty()) {
                    std::shared_ptr<AbstractTutorialNode> next = m_ExecuteQueue.front();
                    m_ExecuteQueue.pop_front();
                    EnterGuideNode(std::move(next));
                    if (!RunnerAlive(generation)) co_return;
                } else {
                    m_CurrenTutorial = nullptr;
                }
            }
            if (!m_CurrenTutorial) break;
            co_await engine::EndOfFrame{};
            if (!RunnerAlive(generation)) co_return;
        }
        m_currentStepIndex = 0;
        co_await engine::EndOfFrame{};
        // Checked before the index moves. If Close() sets the index to 0 during this wait, an
        // outdated runner going on would raise it to 1 and the next opening would miss the first
        // item.
        if (!RunnerAlive(generation)) co_return;
        ++m_currentNodeIndex;
    }
}

// Builds the nodes from m_currentStepIndex to the end of the item: with "a,b,c" and step 1 it
// queues b and c. It is all or nothing, since a bad id empties the queue again, and false makes
// the runner end. The runner has already checked m_currentNodeIndex against the item count; this
// method does not.
bool TutorialTriggerManager::FillExecuteQueue() {
    const TutorialItem& item = TutorialItemList[static_cast<std::size_t>(m_currentNodeIndex)];
    const std::vector<std::string> ids = item.TutorialList.empty() ? std::vector<std::string>{} : Split(item.TutorialList, ',');
    if (ids.empty()) {
        engine::Debug::LogError(std::string(k_Tag) + "Config error,there is no Tutorial list in:" + item.id);
        return false;
    }
    for (std::size_t index = static_cast<std::size_t>(m_currentStepIndex); index < ids.size(); ++index) {
        const auto found = TutorialNodeDict.find(ids[index]);
        if (found == TutorialNodeDict.end()) {
            engine::Debug::LogError(std::string(k_Tag) + "Config error, can not find the node:" + ids[index]);
            m_ExecuteQueue.clear();
            return false;
        }
        // Nodes are made anew on each filling, so an id used in two items, or an item visited
        // again, starts with a fresh isDone and no state from before.
        std::shared_ptr<AbstractTutorialNode> node = CreateInstanceByInfo(found->second);
        // A kind that cannot be created ends the runner as an unknown node does.
        if (!node) {
            m_ExecuteQueue.clear();
            return false;
        }
        m_ExecuteQueue.push_back(std::move(node));
    }
    return !m_ExecuteQueue.empty();
}

void TutorialTriggerManager::EnterGuideNode(std::shared_ptr<AbstractTutorialNode> node) {
    TutorialUpdater::ClearDelegate();
    // Set before OnEnter(), so a Tirgger() call made from there already reaches this node. The
    // parameter keeps the node alive even if OnEnter() leads to a Clear() that empties the field.
    m_CurrenTutorial = node;
    node->OnEnter();
    m_RecyclingStack.push_back(node);
    // The handler holds the node weakly, so a leftover handler cannot prolong its life. The lock
    // keeps it alive for the length of one OnUpdate().
    std::weak_ptr<AbstractTutorialNode> weak = node;
    TutorialUpdater::AddOnUpdate(TutorialUpdater::Handler([weak] {
        if (std::shared_ptr<AbstractTutorialNode> running = weak.lock()) running->OnUpdate();
    }));
}

void TutorialTriggerManager::ClearRecycleStack() {
    engine::Debug::Log(std::string(k_Tag) + "ClearRecycleStack.");
    while (!m_RecyclingStack.empty()) {
        // Newest first, undoing the steps in reverse. The node leaves the stack before its
        // OnExit(), so a nested clearing from there cannot exit it twice.
        std::shared_ptr<AbstractTutorialNode> node = std::move(m_RecyclingStack.back());
        m_RecyclingStack.pop_back();
        node->OnExit();
    }
}

// Ends the run's activity but leaves m_CurrentState and both indexes to the caller, since
// finishing, closing and stepping each set them differently.
void TutorialTriggerManager::Clear() {
    ClearRecycleStack();
    StopRunner();
    // The field is emptied before Complete() and the runner is already stopped, so this completion
    // does not count as a finished step, and a step call made from it finds no current node and
    // returns.
    if (std::shared_ptr<AbstractTutorialNode> running = std::exchange(m_CurrenTutorial, nullptr)) running->Complete();
    TutorialUpdater::ClearDelegate();
    m_ExecuteQueue.clear();
    m_RecyclingStack.clear();
    // A move scheduled in this run must not skip an item of the next.
    KillNextTween();
    if (m_Views) m_Views->ClearTips();
}

// The state stays Playing, so a following Close() still does its part: it raises OnClosed and
// takes the dots and the phone view away. Until then Open() is refused.
void TutorialTriggerManager::CallFinish() {
    Clear();
    m_currentNodeIndex = 0;
    m_currentStepIndex = 0;
    Raise(TutorialEventType::OnFinished);
}

void TutorialTriggerManager::Close() {
    if (m_CurrentState != TutorialState::Playing) {
        engine::Debug::Log(std::string(k_Tag) + "do not need close.");
        return;
    }
    Clear();
    m_currentNodeIndex = 0;
    m_currentStepIndex = 0;
    // The runner waits only on UnInitialized, so a stopped tutorial can be opened again without
    // another load.
    m_CurrentState = TutorialState::Stopped;
    if (m_PushHistory && !m_PushHistory->IsLoaded()) m_PushHistory->LoadHistoryMessage();
    Raise(TutorialEventType::OnClosed);
    if (m_Views) {
        m_Views->ClearDotViews();
        m_Views->DestroyPhoneView();
    }
}

// With four items, index 2 moves on to 3, and index 3 finishes the tutorial. Between two items
// there is no current node and the call does nothing.
void TutorialTriggerManager::StepDownToNextKeyFrame() {
    if (!m_CurrenTutorial) return;
    if (m_currentNodeIndex >= GetTutorialNodeCount() - 1) {
        CallFinish();
        return;
    }
    StepTo(m_currentNodeIndex + 1, "StepDown");
}

void TutorialTriggerManager::StepUpToNextKeyFrame() {
    if (!m_CurrenTutorial || m_currentNodeIndex <= 0) return;
    StepTo(m_currentNodeIndex - 1, "StepUp");
}

void TutorialTriggerManager::StepTo(int nodeIndex, const char* direction) {
    // Must come before the new runner: a runner fills the queue only when it is empty, so steps
    // left over from the old item would be played under the new index.
    Clear();
    if (m_Views) m_Views->SetPhoneAnimator(false);
    m_currentNodeIndex = nodeIndex;
    m_currentStepIndex = 0;
    StartRunner();
    engine::Debug::Log(std::string(k_Tag) + direction + " : Node-" + std::to_string(m_currentNodeIndex) + " Step-" +
                       std::to_string(m_currentStepIndex));
}

// Only one delayed step is pending at a time: a delay of 5 followed by one of 2 leaves just the
// second, counted from its own call.
void TutorialTriggerManager::SetNextDelay(float delayTime) {
    tween::Sequence sequence = tween::Sequence::Create();
    sequence.AppendCallback([this] {
        // Forgotten first: the step's clearing would otherwise kill the tween that is calling.
        NextTween = {};
        StepDownToNextKeyFrame();
    });
    sequence.SetDelay(delayTime);
    SetNextTween(sequence);
}

void TutorialTriggerManager::SetNextTween(tween::Tween next) {
    KillNextTween();
    NextTween = std::move(next);
}

void TutorialTriggerManager::KillNextTween() {
    // Taken out of the field before the kill, so anything the kill sets off finds no pending
    // tween.
    tween::Tween pending = std::exchange(NextTween, {});
    if (pending.IsActive()) pending.Kill();
}

void TutorialTriggerManager::Tirgger(const std::string& param) {
    if (m_CurrenTutorial) m_CurrenTutorial->OnTrigger(param);
}

void TutorialTriggerManager::ShowTips(const std::string& id, float tipsduration) {
    // An empty id means that no tip is wanted and is not an error, unlike an id that the tips file
    // lacks.
    if (id.empty()) return;
    const TutorialTips* tip = GetTips(id);
    if (!tip) {
        engine::Debug::LogError("[AbstractTutorialNode] Can not find the tips:" + id);
        return;
    }
    if (m_Views) m_Views->ShowTips(*tip, tipsduration);
}

// The pointer leads into TutorialTipsDict and holds until that table is cleared or the manager is
// replaced, so use it at once or copy the tip.
const TutorialTips* TutorialTriggerManager::GetTips(const std::string& id) const {
    const auto found = TutorialTipsDict.find(id);
    return found == TutorialTipsDict.end() ? nullptr : &found->second;
}

// The record's type is compared exactly, case included, and a new node class needs its own line
// here. Null stands for both an unknown type and a constructor that threw; either way
// FillExecuteQueue() gives up the item.
std::shared_ptr<AbstractTutorialNode> TutorialTriggerManager::CreateInstanceByInfo(const TutorialNodeInfo& info) {
    try {
        const std::string& kind = info.tutorialType;
        if (kind == "CreatePrefabNode") return std::make_shared<CreatePrefabNode>(info);
        if (kind == "CreatePrefabTutorialNode") return std::make_shared<CreatePrefabTutorialNode>(info);
        if (kind == "FocusCompnentNode") return std::make_shared<FocusCompnentNode>(info);
        if (kind == "FocusCompnentTutorialNode") return std::make_shared<FocusCompnentTutorialNode>(info);
        if (kind == "OprationNode") return std::make_shared<OprationNode>(info);
        if (kind == "OprationTutorialNode") return std::make_shared<OprationTutorialNode>(info);
    } catch (const std::exception&) {
        // The node's reading of its record has logged why it could not be made.
        return nullptr;
    }
    engine::Debug::LogError(std::string(k_Tag) + "CreateInstance [" + info.tutorialType + "] faild.");
    return nullptr;
}

std::string TutorialTriggerManager::GetPrefabsResourcePath() {
    return SharedSettings::Carrier() == "VD" ? "Prefabs/VD/" : "Prefabs/Public/";
}

// Tests the same Carrier() value as GetPrefabsResourcePath(), so the two name the same edition.
// Change them together.
std::string TutorialTriggerManager::GetPrefabsPath() {
    return SharedSettings::Carrier() == "VD" ? "guide/prefabs/vd.prefabs" : "guide/prefabs/public.prefabs";
}

// A listener's exception goes to the log instead of up through the caller, so Close() still
// removes its views and Open() still creates them.
void TutorialTriggerManager::Raise(TutorialEventType type) {
    OnTutorialTriggerEvent.InvokeGuarded(
        [](std::exception_ptr error) { engine::Debug::LogException(error, "TutorialTriggerManager.OnTutorialTriggerEvent"); },
        type);
}

}  // namespace dirudu
