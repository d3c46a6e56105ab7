#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "foundation/android/content/IContentProviderObserver.h"
#include "framework/settings/NativeSettingInfo.h"

namespace dirudu {

class CoroutineQueue;

// The table work of the shared settings: a cache of the companion application's settings rows,
// one content observer, and reads and writes through a queue that runs one routine at a time.
// Main thread only.
class SharedSettingsProvider : public engine::Behaviour, public IContentProviderObserver {
public:
    static constexpr int REQ_CODE_INIT_READ = 1001;
    static constexpr int REQ_CODE_CHECK_CHANGED = 1002;

    SharedSettingsProvider();
    ~SharedSettingsProvider() override;

    // Told of every row that is new in the cache or whose value changed: (name, request code).
    std::function<void(const std::string& name, int requestCode)> onDataChanged;

    // The companion table's address, worked out anew on every use.
    std::string URI() const;

    bool TryGetString(const std::string& name, std::string& value) const;
    // True exactly for the text "true".
    bool TryGetBool(const std::string& name, bool& value) const;
    bool TryGetInt(const std::string& name, int& value) const;
    bool TryGetFloat(const std::string& name, float& value) const;
    bool TryGetDouble(const std::string& name, double& value) const;
    std::string GetString(const std::string& name, const std::string& defaultValue) const;
    bool GetBool(const std::string& name, bool defaultValue) const;
    int GetInt(const std::string& name, int defaultValue) const;
    float GetFloat(const std::string& name, float defaultValue) const;

    // Caches the value at once and writes changed rows that the table has in the background; a
    // row the table does not have stays in the cache only.
    void SetString(const std::string& name, const std::string& value);
    // False when nothing changed.
    bool SetInt(const std::string& name, int value);

    // Reads every row at the address now (Read) or through the queue (ReadAsync).
    void Read(const std::string& uriString, int requestCode);
    void ReadAsync(const std::string& uriString, int requestCode);
    void ForceRead();
    void WriteAsync();

    void Regist();
    void Unregist();

    void OnChange(bool selfChange, const std::optional<NativeUri>& uri) override;

    // The cached row of that name, or nullptr.
    const NativeSettingInfo* Find(const std::string& name) const;
    // The cached rows in the order they were first seen.
    const std::vector<NativeSettingInfo>& Rows() const { return m_Data; }
    bool isWriting() const { return m_IsWriting; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleReadData(const std::string& uriString, const std::optional<std::vector<NativeSettingInfo>>& items,
                        int requestCode);
    engine::Routine ReadRoutine(std::string uriString, int requestCode);
    engine::Routine WriteRoutine();
    NativeSettingInfo* FindRow(const std::string& name);
    void SetValue(const std::string& name, const std::string& value);

    std::vector<NativeSettingInfo> m_Data;
    std::unordered_map<std::string, std::size_t> m_Index;
    // The value each row's last write sent, so that the echo of that write does not undo a newer
    // value still waiting to be written.
    std::unordered_map<std::string, std::string> m_LastWritten;
    std::unique_ptr<CoroutineQueue> m_CoroutineQueue;
    std::string m_StringBuilder;
    bool m_IsWriting = false;
    bool m_IsDirty = false;
    bool m_IsRegistered = false;
};

}  // namespace dirudu
