/*
 * Both the control line and the H key end in Switch, which sets the source through ZVInput and
 * keeps no state here. Whoever needs the result reads the current source back from ZVInput.
 */
#include "app/dirudu/InputSourceTools.h"

#include <nlohmann/json.hpp>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "foundation/logging/ZVLogger.h"
#include "intake/JsonDepth.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void InputSourceTools::Switch(InputSourceEnum source) {
    ZVInput::SetInputSourceSafely(source);
    ZVLogger::Info(std::string("[InputSourceTools] Input source: ") + ToString(ZVInput::CurrentInputSourceType()));
}

bool InputSourceTools::ApplyControlLine(const std::string& line, bool& applied) {
    applied = false;
    const nlohmann::json command = intake::TryParseJson(line);
    if (intake::ValueOr(command, "event", std::string()) != INPUT_SOURCE) return false;
    const std::string name = intake::ValueOr(command, "source", std::string());
    if (name != "hands" && name != "controller") {
        // The line is still claimed with true, and applied stays false, so the caller can tell a
        // bad source from a line meant for something else.
        ZVLogger::Warning("[InputSourceTools] input-source takes \"hands\" or \"controller\": " + line);
        return true;
    }
    const InputSourceEnum source = name == "hands" ? InputSourceEnum::Hands : InputSourceEnum::Controller;
    Switch(source);
    // Switch may fall back to the controller: "hands" then yields false here, though the line was
    // handled.
    applied = ZVInput::CurrentInputSourceType() == source;
    return true;
}

void InputSourceTools::AttachKeys(engine::Host& host) {
    host.AddSystem("input-source-keys", engine::FramePhase::Update, [] {
        if (!engine::Input::GetKeyDown(engine::KeyCode::H)) return;
        Switch(ZVInput::CurrentInputSourceType() == InputSourceEnum::Hands ? InputSourceEnum::Controller : InputSourceEnum::Hands);
    });
}

}  // namespace dirudu
