/*
 * Binds string keys to native world anchors and keeps them across runs, in a JSON table of keys
 * and native ids beside a native map file. A lookup takes two steps: m_Anchor2ObjectDict leads
 * from key to id, m_AnchorDict from id to scene anchor. GetAsync waits for tracking and hands out
 * one shared store, whose constructor loads both files and subscribes OnUpdate. That refresh picks
 * up new native anchors and updates the scene objects. AddAnchor, Delete and Clear save at once,
 * and Dispose ends both the native side and the refresh.
 */
#include "sdk/extensions/anchors/ZVWorldAnchorStore.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/extensions/anchors/NativeMapping.h"
#include "sdk/extensions/anchors/ZVWorldAnchor.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace fs = std::filesystem;

std::shared_ptr<ZVWorldAnchorStore> ZVWorldAnchorStore::m_ZVWorldAnchorStore;

namespace {

// A table of thousands of keys is a few hundred kilobytes; anything far larger is not one.
constexpr std::uintmax_t kMaxTableBytes = 4u << 20;

}  // namespace

fs::path ZVWorldAnchorStore::MapFolderPath() { return fs::path(engine::Application::persistentDataPath()) / MapFolder; }

// The wait runs as a coroutine on the updater. Without an updater the error is logged and
// onCompleted is not called.
void ZVWorldAnchorStore::GetAsync(GetAsyncDelegate onCompleted) {
    engine::Ref<DIRoraveUpdater> updater = DIRoraveUpdater::Instance();
    if (!updater) {
        ZVDebugger::Error("[ZVWorldAnchorStore] No updater to wait for the store on.");
        return;
    }
    updater->StartCoroutine(GetWorldAnchorStore(std::move(onCompleted)));
}

engine::Routine ZVWorldAnchorStore::GetWorldAnchorStore(GetAsyncDelegate onCompleted) {
    // All three conditions must hold in the same frame; until then the loop checks again at the
    // end of each frame.
    while (!(ZVFrame::LostTrackingReason() == LostTrackingReason::NONE &&
             ZVFrame::SessionStatus() == SessionState::Running && ZVFrame::isHeadPoseReady())) {
        ZVDebugger::Info("[ZVWorldAnchorStore] Wait for slam ready...");
        co_await engine::EndOfFrame{};
    }
    co_await engine::WaitForSeconds{0.5f};
    // Tested after the waits, so several requests pending at once still share the store that the
    // first of them makes.
    if (!m_ZVWorldAnchorStore)
        m_ZVWorldAnchorStore = std::make_shared<ZVWorldAnchorStore>(ZVSessionManager::Instance().NativeAPI());
    ZVDebugger::Info("[ZVWorldAnchorStore] : GetWorldAnchorStore true");
    if (onCompleted) onCompleted(m_ZVWorldAnchorStore);
}

// The order matters: the folder must exist before files are used, the native database and map are
// loaded before anchors are listed, and the table is read before the root key is looked up.
ZVWorldAnchorStore::ZVWorldAnchorStore(std::shared_ptr<NativeInterface> nativeInterface)
    : m_NativeMapping(std::make_shared<NativeMapping>(std::move(nativeInterface))) {
    const fs::path folder = MapFolderPath();
    EnsurePath(folder);
    LoadWorldMap(folder / MapFile);
    const fs::path table = folder / Anchor2ObjectFile;
    std::error_code ec;
    if (fs::exists(table, ec)) ReadTable(table);
    // The root key goes to the front with id 0 when the file did not supply it, so a new store's
    // table is not empty.
    if (!Find(AnchorRootKey)) m_Anchor2ObjectDict.insert(m_Anchor2ObjectDict.begin(), {AnchorRootKey, 0});
    const Delegate<void()> update(this, &ZVWorldAnchorStore::OnUpdate);
    // Removing the same delegate first keeps the refresh from being subscribed twice.
    DIRoraveUpdater::OnUpdate -= update;
    DIRoraveUpdater::OnUpdate += update;
    m_Subscribed = true;
    // Gives the anchors of the loaded map their scene objects now, so that keys can be resolved
    // without waiting for the first refresh.
    UpdateAnchors();
}

ZVWorldAnchorStore::~ZVWorldAnchorStore() {
    // The delegate points at this object, so it must not stay subscribed after the store is gone.
    // Dispose clears m_Subscribed when it has already done this.
    if (m_Subscribed) DIRoraveUpdater::OnUpdate -= Delegate<void()>(this, &ZVWorldAnchorStore::OnUpdate);
}

// Takes the file whole or not at all: entries collect in a local table that replaces
// m_Anchor2ObjectDict only when each one is valid. With {"a": 1, "b": 1.5}, "b" is no integer, so
// "a" is dropped too.
void ZVWorldAnchorStore::ReadTable(const fs::path& path) {
    std::string text;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    // The size is checked before reading, so a file above 4,194,304 bytes is not pulled into
    // memory; text then stays empty and the table counts as invalid.
    if (!ec && size <= kMaxTableBytes) {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ZVDebugger::Info("[ZVWorldAnchorStore] Anchor2Object json:" + text);
    const nlohmann::ordered_json parsed = intake::TryParseOrderedJson(text);
    Table table;
    bool valid = !ec && size <= kMaxTableBytes && parsed.is_object();
    if (valid) {
        for (const auto& [key, value] : parsed.items()) {
            // The type test must come first, because get throws on a value that is not a number.
            // The range test protects the narrowing to int below: 2147483648 is refused.
            if (key.empty() || !value.is_number_integer() || value.get<std::int64_t>() < INT32_MIN ||
                value.get<std::int64_t>() > INT32_MAX) {
                valid = false;
                break;
            }
            table.emplace_back(key, value.get<int>());
        }
    }
    if (valid) {
        m_Anchor2ObjectDict = std::move(table);
        return;
    }
    // A table that cannot be read is kept aside for a look, and the store starts afresh.
    fs::path aside = path;
    aside += ".bad";
    fs::rename(path, aside, ec);
    ZVDebugger::Error("[ZVWorldAnchorStore] The anchor table cannot be read; kept as " + aside.string() +
                      ", starting without keys.");
}

// Searches linearly and returns a pointer into the table itself, so a caller can change the id in
// place. Use it before entries are added or removed; null means the key is absent.
int* ZVWorldAnchorStore::Find(const std::string& key) {
    for (auto& entry : m_Anchor2ObjectDict)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

const int* ZVWorldAnchorStore::Find(const std::string& key) const {
    for (const auto& entry : m_Anchor2ObjectDict)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

void ZVWorldAnchorStore::Erase(const std::string& key) {
    for (auto it = m_Anchor2ObjectDict.begin(); it != m_Anchor2ObjectDict.end(); ++it) {
        if (it->first == key) {
            m_Anchor2ObjectDict.erase(it);
            return;
        }
    }
}

// Adds scene anchors for native ids not yet in m_AnchorDict and leaves known ones alone; it does
// not remove anchors the native list no longer holds.
void ZVWorldAnchorStore::UpdateAnchors() {
    if (!m_NativeMapping) return;
    const std::uint64_t list = m_NativeMapping->CreateAnchorList();
    m_NativeMapping->UpdateAnchor(list);
    const int size = m_NativeMapping->GetAnchorListSize(list);
    for (int i = 0; i < size; ++i) {
        const std::uint64_t handle = m_NativeMapping->AcquireItem(list, i);
        const int id = NativeMapping::GetAnchorNativeID(handle);
        // The empty key keeps the anchor out of the key table. If a loaded table already names
        // this id, its key now resolves to the new anchor.
        if (!m_AnchorDict.contains(id)) CreateAnchor(handle, std::string());
    }
    // The native list is made afresh for each pass, so it is released here whether or not it held
    // anything.
    m_NativeMapping->DestroyAnchorList(list);
}

// Makes the scene object, ties it to the native handle and registers it under its native id. A
// non-empty key is bound as well: if "door" stood for id 3 and the new anchor has id 7, the entry
// keeps its place and now says 7. Writing the table to disk is left to the caller.
engine::Ref<ZVWorldAnchor> ZVWorldAnchorStore::CreateAnchor(std::uint64_t handle, const std::string& anchorkey) {
    ZVDebugger::Info("[ZVWorldAnchorStore] Create a new worldanchor handle:" + std::to_string(handle));
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("ZVWorldAnchor");
    engine::Object::DontDestroyOnLoad(object);
    engine::Ref<ZVWorldAnchor> anchor = object->AddComponent<ZVWorldAnchor>();
    anchor->SetNativeSpatialAnchorPtr(handle, m_NativeMapping);
    const int id = NativeMapping::GetAnchorNativeID(handle);
    // Registered at once, so the next UpdateAnchors finds the id and does not make a second object
    // for the same native anchor.
    m_AnchorDict[id] = anchor;
    if (!anchorkey.empty()) {
        if (int* existing = Find(anchorkey))
            *existing = id;
        else
            m_Anchor2ObjectDict.emplace_back(anchorkey, id);
    }
    return anchor;
}

void ZVWorldAnchorStore::OnUpdate() {
    currentUpdateTime += engine::Time::deltaTime();
    if (currentUpdateTime < Update_Interval) return;
    // The timer restarts from zero and drops any overshoot, so after a long frame one refresh runs
    // rather than several to catch up.
    currentUpdateTime = 0.0f;
    // New anchors are picked up before the loop, so they get their pose or parked position in this
    // same pass.
    UpdateAnchors();
    // A copy: a tracking handler may change the store.
    const auto anchors = m_AnchorDict;
    for (const auto& [id, anchor] : anchors)
        if (anchor) anchor->OnUpdateState();
}

// One key names one anchor, so an earlier one is replaced. Returns an empty reference for an empty
// key, after Dispose, or when the native library gives handle 0.
engine::Ref<ZVWorldAnchor> ZVWorldAnchorStore::AddAnchor(const std::string& key, const engine::Pose& worldPose) {
    ZVDebugger::Info("[ZVWorldAnchorStore] Add a new worldanchor");
    if (key.empty()) {
        ZVDebugger::Error("[ZVWorldAnchorStore] Can not add a null string as the key.");
        return {};
    }
    if (!m_NativeMapping) return {};
    // Delete does nothing to a key whose anchor is not live; its entry stays and CreateAnchor
    // overwrites the id.
    if (Find(key)) Delete(key);
    const std::uint64_t handle = m_NativeMapping->AddAnchor(worldPose);
    if (handle == 0) {
        ZVDebugger::Error("[ZVWorldAnchorStore] Add anchor failed for illegal anchor handle:" + std::to_string(handle));
        return {};
    }
    engine::Ref<ZVWorldAnchor> anchor = CreateAnchor(handle, key);
    Save();
    return anchor;
}

engine::Ref<ZVWorldAnchor> ZVWorldAnchorStore::AddAnchor(const std::string& key,
                                                         const engine::Ref<engine::SceneObject>& go) {
    if (!go) {
        ZVDebugger::Error("[ZVWorldAnchorStore] Can not add a null gameobject as a anchor.");
        return {};
    }
    const engine::Ref<engine::Transform> t = go->transform();
    // The object's world pose is read here, before it is reparented below, since that is the pose
    // the native anchor is made from.
    engine::Ref<ZVWorldAnchor> anchor = AddAnchor(key, engine::Pose(t->position(), t->rotation()));
    if (!anchor) return {};
    t->SetParent(anchor->transform());
    // With a zero local offset the object sits exactly on the anchor and follows it, including to
    // the parked position while tracking is lost. The anchor's own transform is set by its next
    // OnUpdateState.
    t->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    return anchor;
}

// Attaches go to an anchor that is already live under the key; nothing is read from disk. An empty
// key or null object returns empty without a log line, an unresolved key with a warning.
engine::Ref<ZVWorldAnchor> ZVWorldAnchorStore::Load(const std::string& key, const engine::Ref<engine::SceneObject>& go) {
    if (key.empty() || !go) return {};
    engine::Ref<ZVWorldAnchor> anchor;
    if (!TryGetValue(key, anchor)) {
        ZVDebugger::Warning("[ZVWorldAnchorStore] can not find the anchor:" + key);
        return {};
    }
    ZVDebugger::Info("[ZVWorldAnchorStore] load the cached anchor:" + key);
    const engine::Ref<engine::Transform> t = go->transform();
    t->SetParent(anchor->transform());
    t->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    return anchor;
}

// Succeeds when the key has an id and that id has a live anchor. A key read from the file whose
// anchor has not been listed by the native library yet gives false and an empty anchor.
bool ZVWorldAnchorStore::TryGetValue(const std::string& key, engine::Ref<ZVWorldAnchor>& anchor) const {
    anchor = {};
    const int* id = Find(key);
    if (!id) return false;
    auto found = m_AnchorDict.find(*id);
    if (found == m_AnchorDict.end() || !found->second) return false;
    anchor = found->second;
    return true;
}

bool ZVWorldAnchorStore::Delete(const std::string& key) {
    if (key.empty()) {
        ZVDebugger::Warning("[ZVWorldAnchorStore] Can not delete a null key");
        return false;
    }
    engine::Ref<ZVWorldAnchor> anchor;
    if (!TryGetValue(key, anchor)) return false;
    // The id is fetched through the native handle, so it is read before DestroyAnchor ends that
    // handle.
    const int id = anchor->GetNativeSpatialAnchorPtr();
    if (m_NativeMapping) m_NativeMapping->DestroyAnchor(anchor->AnchorNativeHandle());
    m_AnchorDict.erase(id);
    // The local anchor reference still serves to destroy the scene object after both lookup
    // entries are gone.
    Erase(key);
    engine::Object::Destroy(anchor->sceneObject());
    Save();
    return true;
}

// Removes keyed and unkeyed anchors alike, and the root key with them. The table is then empty, so
// Save deletes its file; the next store built puts the root key back.
void ZVWorldAnchorStore::Clear() {
    for (const auto& [id, anchor] : m_AnchorDict) {
        if (!anchor) continue;
        if (m_NativeMapping) m_NativeMapping->DestroyAnchor(anchor->AnchorNativeHandle());
        engine::Object::Destroy(anchor->sceneObject());
    }
    m_AnchorDict.clear();
    m_Anchor2ObjectDict.clear();
    Save();
}

// Gives false after Dispose. The key table and the scene anchors are not touched here.
bool ZVWorldAnchorStore::Reset() { return m_NativeMapping && m_NativeMapping->Reset(); }

// An empty table gives nullopt rather than an empty list. The root key is listed like the others
// while it is in the table.
std::optional<std::vector<std::string>> ZVWorldAnchorStore::GetAllIds() const {
    if (m_Anchor2ObjectDict.empty()) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& entry : m_Anchor2ObjectDict) keys.push_back(entry.first);
    return keys;
}

// The ordered object keeps the table's order, so entries "b" = 2 and "a" = 1 become {"b":2,"a":1}.
// dump throws on a key that is not valid UTF-8, so callers keep this inside their try block.
std::string ZVWorldAnchorStore::TableText() const {
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    for (const auto& [key, id] : m_Anchor2ObjectDict) table[key] = id;
    return table.dump();
}

// Writes to a ".tmp" neighbour and renames it over the table, so a failed write leaves the old
// table in place. Failures are thrown as runtime_error, which both Save methods catch and turn
// into false.
void ZVWorldAnchorStore::WriteTable(const fs::path& path, const std::string& text) {
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
        out << text;
        // Flushing pushes buffered data out, so a write error shows in the check below; the block
        // then closes the stream before the rename.
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw std::runtime_error("cannot replace " + path.string());
    }
}

// Writes the key table first and the native map second; an exception from the table step skips the
// map. The result is that of the map save, and false after Dispose.
bool ZVWorldAnchorStore::Save() {
    if (!m_NativeMapping) return false;
    ZVDebugger::Info("[ZVWorldAnchorStore] Save all worldanchor");
    try {
        const fs::path folder = MapFolderPath();
        const fs::path path = folder / Anchor2ObjectFile;
        if (m_Anchor2ObjectDict.empty()) {
            std::error_code ec;
            fs::remove(path, ec);
        } else {
            const std::string text = TableText();
            ZVDebugger::Info("[ZVWorldAnchorStore] Save to the path:" + path.string() + " json:" + text);
            EnsurePath(folder);
            WriteTable(path, text);
        }
        return WriteWorldMap();
    } catch (const std::exception& error) {
        ZVDebugger::Warning(std::string("Write anchor to object dict exception:") + error.what());
        return false;
    }
}

// Binds a further key to an existing anchor and writes the table but not the native map. Unlike
// AddAnchor it refuses a key already in the table instead of replacing it.
bool ZVWorldAnchorStore::Save(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor) {
    ZVDebugger::Info("[ZVWorldAnchorStore] Save a new worldanchor:" + key);
    if (Find(key)) {
        ZVDebugger::Warning("[ZVWorldAnchorStore] Save a new anchor faild for repeated key:" + key);
        return false;
    }
    try {
        // Thrown before the entry is added, so a missing anchor leaves the table unchanged.
        if (!anchor) throw std::runtime_error("no anchor");
        m_Anchor2ObjectDict.emplace_back(key, NativeMapping::GetAnchorNativeID(anchor->AnchorNativeHandle()));
        const fs::path folder = MapFolderPath();
        const fs::path path = folder / Anchor2ObjectFile;
        const std::string text = TableText();
        ZVDebugger::Info("[ZVWorldAnchorStore] Save to the path:" + path.string() + " json:" + text);
        EnsurePath(folder);
        WriteTable(path, text);
        return true;
    } catch (const std::exception& error) {
        ZVDebugger::Warning(std::string("Write anchor to object dict exception:") + error.what());
        return false;
    }
}

void ZVWorldAnchorStore::LoadWorldMap(const fs::path& path) {
    // The native database has to exist before a map can be loaded into it.
    m_NativeMapping->CreateDataBase();
    m_NativeMapping->LoadMap(path.string());
}

bool ZVWorldAnchorStore::WriteWorldMap() {
    const fs::path folder = MapFolderPath();
    EnsurePath(folder);
    return m_NativeMapping->SaveMap((folder / MapFile).string());
}

// Errors are swallowed through ec. When the folder cannot be made, WriteTable reports it by
// failing to open its temporary file.
void ZVWorldAnchorStore::EnsurePath(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) fs::create_directories(path, ec);
}

void ZVWorldAnchorStore::Dispose() {
    // An empty m_NativeMapping marks a disposed store, so a second call returns here, and methods
    // such as AddAnchor, Save and UpdateAnchors test the same pointer.
    if (!m_NativeMapping) return;
    m_NativeMapping->DestroyDataBase();
    m_NativeMapping.reset();
    if (m_Subscribed) {
        DIRoraveUpdater::OnUpdate -= Delegate<void()>(this, &ZVWorldAnchorStore::OnUpdate);
        m_Subscribed = false;
    }
    // Last: the shared pointer may have been the store's only owner.
    if (m_ZVWorldAnchorStore.get() == this) m_ZVWorldAnchorStore.reset();
}

}  // namespace dirudu
