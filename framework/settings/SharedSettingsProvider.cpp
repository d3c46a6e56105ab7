/*
 * Keeps an in-memory copy of the companion's settings rows and syncs it with the content provider
 * in both directions. Awake registers the observer, builds the queue and fills the cache with a
 * blocking read; after that, OnChange queues further reads. Both kinds of read end in
 * HandleReadData, which merges rows and tells listeners. Setters change the cache first and mark
 * the row dirty, then a queued pass sends the dirty rows one by one. The index maps names to
 * positions in the row vector, so rows are appended and never removed or reordered.
 */
#include "framework/settings/SharedSettingsProvider.h"

#include <charconv>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/app/Debug.h"
#include "foundation/android/content/ContentProviderService.h"
#include "foundation/android/natives/NativeContentValues.h"
#include "foundation/android/natives/NativeCursor.h"
#include "foundation/android/tables/ContentProviderTable.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/CoroutineQueue.h"
#include "foundation/text/StringUtility.h"
#include "framework/settings/SharedSettings.h"

namespace dirudu {
namespace {

// The result is a view into the caller's text, so it must not outlive that string. Text made only
// of white space gives an empty view.
std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// Decimal text with optional surrounding white space and sign, the whole text being the number.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    std::string_view view = Trim(text);
    // from_chars takes a leading minus but not a plus, so the plus is dropped here: " +42 " is
    // trimmed to "+42" and parsed as 42.
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    if (view.empty()) return false;
    T parsed{};
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), parsed);
    // Both checks are needed: "12abc" parses as 12 without an error but stops before the end,
    // while "99999999999" reaches the end but overflows an int. On failure the caller's value
    // stays as it was.
    if (error != std::errc() || end != view.data() + view.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// CoroutineQueue, and the unique_ptr member needs the complete type to destroy it.
SharedSettingsProvider::SharedSettingsProvider() = default;
SharedSettingsProvider::~SharedSettingsProvider() = default;

std::string SharedSettingsProvider::URI() const { return SharedSettings::GetContentProviderURI("settings"); }

void SharedSettingsProvider::Awake() {
    // The observer goes in before the first read, so that a row changed just after that read is
    // still reported.
    Regist();
    // The limit of 1 keeps reads and writes from overlapping: a read queued by OnChange starts
    // only after a running write pass has finished and recorded what it sent.
    m_CoroutineQueue =
        std::make_unique<CoroutineQueue>(1, [this](engine::Routine routine) { return StartCoroutine(std::move(routine)); });
    Read(URI(), REQ_CODE_INIT_READ);
}

void SharedSettingsProvider::OnDestroy() { Unregist(); }

// Repeated calls do nothing once registered. After a failure the flag stays false, so a later call
// tries again.
void SharedSettingsProvider::Regist() {
    if (m_IsRegistered) return;
    try {
        ContentProviderService::Require().RegisterObserver(URI(), true, this);
        m_IsRegistered = true;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[SharedSettings] Regist: ") + error.what());
    }
}

void SharedSettingsProvider::Unregist() {
    if (!m_IsRegistered) return;
    m_IsRegistered = false;
    // While the application quits, the service is left alone; clearing the flag is enough.
    if (ContentProviderService::applicationIsQuitting()) return;
    try {
        if (engine::Ref<ContentProviderService> service = ContentProviderService::Instance())
            service->UnregisterObserver(this);
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[SharedSettings] Unregist: ") + error.what());
    }
}

// The pointer goes into the row vector and is good only until a new row is appended, so use it at
// once and do not store it.
const NativeSettingInfo* SharedSettingsProvider::Find(const std::string& name) const {
    auto it = m_Index.find(name);
    return it == m_Index.end() ? nullptr : &m_Data[it->second];
}

NativeSettingInfo* SharedSettingsProvider::FindRow(const std::string& name) {
    auto it = m_Index.find(name);
    return it == m_Index.end() ? nullptr : &m_Data[it->second];
}

// The output is overwritten even when the row is missing; the return value alone tells a missing
// row from one holding an empty string.
bool SharedSettingsProvider::TryGetString(const std::string& name, std::string& value) const {
    const NativeSettingInfo* row = Find(name);
    value = row ? row->value : std::string();
    return row != nullptr;
}

// A cached row always counts as found, so GetBool answers false, not its default, for a text such
// as "1" or "True".
bool SharedSettingsProvider::TryGetBool(const std::string& name, bool& value) const {
    const NativeSettingInfo* row = Find(name);
    value = row != nullptr && row->value == "true";
    return row != nullptr;
}

// Fails both for a missing row and for text that is not a whole int, such as "1.5"; GetInt then
// answers its default in either case.
bool SharedSettingsProvider::TryGetInt(const std::string& name, int& value) const {
    value = 0;
    const NativeSettingInfo* row = Find(name);
    return row != nullptr && ParseNumber(row->value, value);
}

bool SharedSettingsProvider::TryGetFloat(const std::string& name, float& value) const {
    value = 0.0f;
    const NativeSettingInfo* row = Find(name);
    return row != nullptr && ParseNumber(row->value, value);
}

bool SharedSettingsProvider::TryGetDouble(const std::string& name, double& value) const {
    value = 0.0;
    const NativeSettingInfo* row = Find(name);
    return row != nullptr && ParseNumber(row->value, value);
}

std::string SharedSettingsProvider::GetString(const std::string& name, const std::string& defaultValue) const {
    std::string value;
    return TryGetString(name, value) ? value : defaultValue;
}

bool SharedSettingsProvider::GetBool(const std::string& name, bool defaultValue) const {
    bool value = false;
    return TryGetBool(name, value) ? value : defaultValue;
}

int SharedSettingsProvider::GetInt(const std::string& name, int defaultValue) const {
    int value = 0;
    return TryGetInt(name, value) ? value : defaultValue;
}

float SharedSettingsProvider::GetFloat(const std::string& name, float defaultValue) const {
    float value = 0.0f;
    return TryGetFloat(name, value) ? value : defaultValue;
}

// Does not compare values, so callers filter out unchanged ones first. A new row is marked INSERT,
// which the write pass skips.
void SharedSettingsProvider::SetValue(const std::string& name, const std::string& value) {
    if (NativeSettingInfo* row = FindRow(name)) {
        row->value = value;
        row->dirty = DirtyType::UPDATE;
    } else {
        // The size is taken before the append, which makes it the new row's position; swapping
        // these two lines would index one past it.
        m_Index.emplace(name, m_Data.size());
        m_Data.push_back(NativeSettingInfo{0, name, value, DirtyType::INSERT});
    }
    WriteAsync();
}

void SharedSettingsProvider::SetString(const std::string& name, const std::string& value) {
    if (const NativeSettingInfo* row = Find(name); row != nullptr && row->value == value) return;
    SetValue(name, value);
}

// Compares as text, so a cached "07" differs from 7 and is replaced by "7".
bool SharedSettingsProvider::SetInt(const std::string& name, int value) {
    const std::string text = std::to_string(value);
    if (const NativeSettingInfo* row = Find(name); row != nullptr && row->value == text) return false;
    SetValue(name, text);
    return true;
}

void SharedSettingsProvider::Read(const std::string& uriString, int requestCode) {
    // Nothing means the read failed and the cache is left alone; an empty list means the table
    // answered without rows.
    std::optional<std::vector<NativeSettingInfo>> items;
    try {
        ContentProviderTable<NativeSettingInfo> table(uriString);
        const std::optional<std::string> selection = table.WhereRaw("").GetSelection();
        const TableDefinition definition = table.GetTableDef();
        const std::optional<NativeUri>& uri = table.Uri();
        // Caught below, so a missing address ends as a warning and a failed read, not as an
        // exception to the caller.
        if (!uri) throw std::invalid_argument("the settings table has no URI");
        std::unique_ptr<NativeCursor> cursor = ContentProviderService::Require().Query(
            *uri, definition.GetColumnNames(), selection, std::nullopt, std::nullopt);
        // A provider that is not there gives no cursor at all, unlike an empty table.
        if (cursor && cursor->HasNativeObject()) items = cursor->ToList<NativeSettingInfo>(definition);
        if (cursor) cursor->Dispose();
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[SharedSettings] Read: ") + error.what());
    }
    HandleReadData(uriString, items, requestCode);
}

void SharedSettingsProvider::ReadAsync(const std::string& uriString, int requestCode) {
    if (!m_CoroutineQueue) return;
    m_CoroutineQueue->Run(ReadRoutine(uriString, requestCode));
}

// The address is taken by value because the routine is queued and may run after the caller's
// string is gone.
engine::Routine SharedSettingsProvider::ReadRoutine(std::string uriString, int requestCode) {
    std::shared_ptr<ContentProviderQueryInstructionOf<NativeSettingInfo>> query;
    try {
        ContentProviderTable<NativeSettingInfo> table(uriString);
        const TableDefinition definition = table.GetTableDef();
        const ContentProviderService::Texts projection = definition.GetColumnNames();
        const ContentProviderService::Text selection = table.WhereRaw("").GetSelection();
        const ContentProviderService::Texts noArgs;
        const ContentProviderService::Text noOrder;
        // The rows are converted on the completion's thread; no cursor gives nothing.
        query = ContentProviderService::Require().QueryAsync<NativeSettingInfo>(
            uriString, projection, selection, noArgs, noOrder,
            [definition](NativeCursor* cursor) -> std::optional<std::vector<NativeSettingInfo>> {
                if (cursor == nullptr || !cursor->HasNativeObject()) return std::nullopt;
                return cursor->ToList<NativeSettingInfo>(definition);
            });
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[SharedSettings] ReadAsync: ") + error.what());
    }
    std::optional<std::vector<NativeSettingInfo>> items;
    if (query) {
        co_await query;
        if (query->Error()) engine::Debug::LogException(query->Error(), "[SharedSettings] ReadAsync");
        else items = query->Result();
    }
    HandleReadData(uriString, items, requestCode);
}

// Blocks and bypasses the queue. Listeners get the same request code as for the first read.
void SharedSettingsProvider::ForceRead() {
    ZVLogger::Info("[SharedSettings] ForceRead");
    Read(URI(), REQ_CODE_INIT_READ);
}

// Merges a result into the cache. Rows absent from the result stay cached, so a result may cover
// just part of the table.
void SharedSettingsProvider::HandleReadData(const std::string& uriString,
                                            const std::optional<std::vector<NativeSettingInfo>>& items,
                                            int requestCode) {
    if (!items) {
        engine::Debug::LogWarning(StringUtility::Format("[SharedSettings] Read: empty result set for {0}", uriString));
        return;
    }
    m_StringBuilder.clear();
    m_StringBuilder.reserve(256);
    m_StringBuilder += StringUtility::Format("[SharedSettings] Read: ({0})[", items->size());
    // Holds copies of the names, since a listener may set a value and so grow the cache while the
    // list is being walked.
    std::vector<std::string> changed;
    for (const NativeSettingInfo& item : *items) {
        if (NativeSettingInfo* cached = FindRow(item.name)) {
            auto written = m_LastWritten.find(item.name);
            // Say "1" was sent and the cache has since moved to "2", still marked UPDATE. Reading
            // "1" back is the echo and is ignored, so "2" still gets written. Reading "3" is a
            // foreign change: it replaces "2" and cancels the pending write.
            const bool echoOfOwnWrite = cached->dirty == DirtyType::UPDATE && written != m_LastWritten.end() &&
                                        written->second == item.value && cached->value != item.value;
            if (!echoOfOwnWrite) {
                cached->id = item.id;
                cached->dirty = DirtyType::NONE;
                if (cached->value != item.value) {
                    cached->value = item.value;
                    changed.push_back(item.name);
                }
            }
        } else {
            m_Index.emplace(item.name, m_Data.size());
            m_Data.push_back(NativeSettingInfo{item.id, item.name, item.value, DirtyType::NONE});
            changed.push_back(item.name);
        }
        m_StringBuilder += "(" + item.ToLogString() + ") ";
    }
    m_StringBuilder += "]";
    engine::Debug::Log(m_StringBuilder);
    // Listeners hear of the changes once the whole result is in the cache.
    if (onDataChanged)
        for (const std::string& name : changed) onDataChanged(name, requestCode);
}

// Merges requests: calls made while a pass is queued or running only set the dirty flag, and
// together they cause one further pass.
void SharedSettingsProvider::WriteAsync() {
    m_IsDirty = true;
    if (m_IsWriting || !m_CoroutineQueue) return;
    m_IsWriting = true;
    // Cleared before the pass is queued, so that a set flag at its end means a newer request came
    // in.
    m_IsDirty = false;
    m_CoroutineQueue->Run(WriteRoutine());
}

engine::Routine SharedSettingsProvider::WriteRoutine() {
    std::optional<NativeContentValues> values;
    std::optional<ContentProviderTable<NativeSettingInfo>> table;
    try {
        values.emplace();
        table.emplace(URI());
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[SharedSettings] Write: ") + error.what());
    }
    // Rows cached during the pass are visited too; an index survives the cache growing.
    for (std::size_t i = 0; values && i < m_Data.size(); ++i) {
        // Also passes over INSERT rows, which have no table id to address.
        if (m_Data[i].dirty != DirtyType::UPDATE) continue;
        // A copy, because the row may change or move in memory while the update is awaited.
        const NativeSettingInfo sent = m_Data[i];
        std::shared_ptr<ContentProviderUpdateInstruction> update;
        try {
            values->Put("value", sent.value);
            // A row with id 17 is addressed as "_id = 17", and only its value column is sent.
            update = table->WhereRaw("_id = " + std::to_string(sent.id))
                         .UpdateAsync(NativeContentValues(values->NativeObject()));
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[SharedSettings] Write: ") + error.what());
        }
        int result = 0;
        if (update) {
            co_await update;
            result = update->Result();
        }
        // Looked up again after the wait, as rows appended meanwhile may have reallocated the
        // vector.
        NativeSettingInfo& row = m_Data[i];
        m_LastWritten[row.name] = sent.value;
        // A value changed again while this one was on its way is written by the next pass.
        if (row.dirty == DirtyType::UPDATE && row.value == sent.value) row.dirty = DirtyType::NONE;
        engine::Debug::Log(StringUtility::Format("[SharedSettings] Write: {0}, result = {1}", sent.ToLogString(), result));
    }
    // Must be cleared before WriteAsync is called, which otherwise returns early; it is also
    // reached when the setup above failed, so later writes are not blocked.
    m_IsWriting = false;
    if (m_IsDirty) WriteAsync();
}

void SharedSettingsProvider::OnChange(bool /*selfChange*/, const std::optional<NativeUri>& uri) {
    std::string uriText;
    try {
        if (uri) uriText = uri->ToString();
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[SharedSettings] OnChange: ") + error.what());
    }
    ZVLogger::Info("[SharedSettings] OnChange: uri = " + uriText);
    // Without a usable address in the notification, the whole table is read.
    ReadAsync(uriText.empty() ? URI() : uriText, REQ_CODE_CHECK_CHANGED);
}

}  // namespace dirudu
