#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "engine/routine/Routine.h"

namespace dirudu {

class NativeMapping;
class NativeInterface;
class ZVWorldAnchor;

// The process-wide store of world anchors by key. The native world map keeps the anchors and is
// saved to "ZelvoMaps/zelvo_map.dat" under the persistent data folder; beside it the table
// "anchor2object.json" gives each anchor id a key of the application's, in insertion order, with
// "root" always 0. On the next start the store loads both and every stored key gets its anchor
// back. Anchors are refreshed every 0.2 s. Main thread.
class ZVWorldAnchorStore : public std::enable_shared_from_this<ZVWorldAnchorStore> {
public:
    using GetAsyncDelegate = std::function<void(std::shared_ptr<ZVWorldAnchorStore> store)>;
    using Table = std::vector<std::pair<std::string, int>>;

    static constexpr const char* MapFolder = "ZelvoMaps";
    static constexpr const char* MapFile = "zelvo_map.dat";
    static constexpr const char* Anchor2ObjectFile = "anchor2object.json";
    static constexpr const char* AnchorRootKey = "root";
    static constexpr float Update_Interval = 0.2f;

    // Hands the shared store to onCompleted once tracking runs with a head pose and half a second
    // has passed; the store is made by the first call that gets there. Never a null store.
    static void GetAsync(GetAsyncDelegate onCompleted);
    // The shared store, or null before the first GetAsync finished or after Dispose.
    static std::shared_ptr<ZVWorldAnchorStore> Shared() { return m_ZVWorldAnchorStore; }
    // The map folder under the persistent data folder.
    static std::filesystem::path MapFolderPath();

    // Made by GetAsync; loads the map and the table of the map folder.
    explicit ZVWorldAnchorStore(std::shared_ptr<NativeInterface> nativeInterface);
    ~ZVWorldAnchorStore();
    ZVWorldAnchorStore(const ZVWorldAnchorStore&) = delete;
    ZVWorldAnchorStore& operator=(const ZVWorldAnchorStore&) = delete;

    // Hangs go under the anchor of key (local pose zero); null when there is none.
    engine::Ref<ZVWorldAnchor> Load(const std::string& key, const engine::Ref<engine::SceneObject>& go);
    // Anchors go where it stands, replacing an anchor of the key, and saves; null (and go left where
    // it is) when no anchor was made.
    engine::Ref<ZVWorldAnchor> AddAnchor(const std::string& key, const engine::Ref<engine::SceneObject>& go);
    engine::Ref<ZVWorldAnchor> AddAnchor(const std::string& key, const engine::Pose& worldPose);
    // True when an anchor of the key was deleted (and the files saved).
    bool Delete(const std::string& key);
    void Clear();
    bool Reset();
    // The table, then the map.
    bool Save();
    // Adds one key to the table file, without the map.
    bool Save(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor);
    // Every key in table order, "root" included; nothing for an empty table.
    std::optional<std::vector<std::string>> GetAllIds() const;
    bool TryGetValue(const std::string& key, engine::Ref<ZVWorldAnchor>& anchor) const;
    int anchorCount() const { return static_cast<int>(m_AnchorDict.size()); }
    // Releases the native map database; the store is no longer the shared one.
    void Dispose();

    const std::shared_ptr<NativeMapping>& nativeMapping() const { return m_NativeMapping; }
    void SetNativeMapping(std::shared_ptr<NativeMapping> mapping) { m_NativeMapping = std::move(mapping); }
    const Table& table() const { return m_Anchor2ObjectDict; }

private:
    static engine::Routine GetWorldAnchorStore(GetAsyncDelegate onCompleted);
    engine::Ref<ZVWorldAnchor> CreateAnchor(std::uint64_t handle, const std::string& anchorkey);
    void UpdateAnchors();
    void OnUpdate();
    void LoadWorldMap(const std::filesystem::path& path);
    bool WriteWorldMap();
    static void EnsurePath(const std::filesystem::path& path);
    void ReadTable(const std::filesystem::path& path);
    std::string TableText() const;
    // The table's whole text, through a temporary file renamed over the table.
    static void WriteTable(const std::filesystem::path& path, const std::string& text);
    int* Find(const std::string& key);
    const int* Find(const std::string& key) const;
    void Erase(const std::string& key);

    static std::shared_ptr<ZVWorldAnchorStore> m_ZVWorldAnchorStore;
    std::shared_ptr<NativeMapping> m_NativeMapping;
    std::map<int, engine::Ref<ZVWorldAnchor>> m_AnchorDict;
    Table m_Anchor2ObjectDict;
    float currentUpdateTime = 0.0f;
    bool m_Subscribed = false;
};

}  // namespace dirudu
