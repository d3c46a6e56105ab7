#pragma once

#include <cstdint>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class BaseMessageBox;

// Makes one inbox entry when the panel shows it. Producers hand builders to MessageBoxManager,
// which keeps them until the panel opens and relies on IsCreated, MessageSpawnTime and Create.
// The screen share derives its own.
class BaseMsgBoxBuilder {
public:
    static constexpr const char* FOLDER = "MsgBox/";

    virtual ~BaseMsgBoxBuilder() = default;

    // The template under "MsgBox/"; empty: the builder's type's full name.
    std::string m_PrefabName;
    bool IsCreated = false;
    // Seconds; the manager shows the builders in this order.
    std::int64_t MessageSpawnTime = 0;

    // Loads the entry's template under the panel's content, sets IsCreated and returns the entry
    // (none when there is no panel or template). Subclasses fill it and add it to the manager's
    // AllMessageList.
    virtual engine::Ref<BaseMessageBox> Create();

protected:
    // The entry under the panel's content, made from the template name or the fallback; placed
    // first when asked, so that the entry made last is on top.
    engine::Ref<BaseMessageBox> Load(const std::string& fallbackName, bool asFirstChild);
};

}  // namespace dirudu
