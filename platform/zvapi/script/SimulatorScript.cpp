/*
 * Plays a script of JSON lines into the simulator, the phone, the input queue and the video
 * players. Each frame RunFrame has the control file hand new lines to Read, which applies a line
 * at once or parks its text under its frame, and then applies the parked lines that are due. Apply
 * picks the handler by the line's key. A wait stops all this until a text has shown in the log;
 * the frames and glasses' time it took are added up, so later frame numbers and times shift with
 * it. A malformed line is logged and skipped.
 */
#include "zvapi/script/SimulatorScript.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "intake/JsonDepth.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"
#include "phone/ControlFile.h"
#include "phone/PhoneControl.h"
#include "zvapi/SimTrackables.h"
#include "zvapi/SimWorldMap.h"
#include "zvapi/SimHandTracking.h"
#include "zvapi/Simulator.h"
#include "zvapi/script/ScriptValues.h"
#include "zvapi/script/SensorScript.h"
#include "zvapi/zv_api.h"

namespace zvsim {

namespace {

using nlohmann::json;

// A malformed command: its text says what is wrong.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// shift: the glasses' time the script has spent waiting.
uint64_t ClockAt(const json& line, const char* field, uint64_t shift) {
    const double seconds = line.at(field).get<double>();
    // The bounds make the conversion to unsigned nanoseconds sound: 1e7 seconds are 1e16 ns, well
    // inside 64 bits. With 1 s spent waiting, 2.5 means 3.5 s after kClockStart.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 1e7) throw BadLine(std::string(field) + " is not a time");
    return Simulator::kClockStart + shift + static_cast<uint64_t>(std::llround(seconds * 1e9));
}

// A positive, finite size.
float SizeOf(const json& value, const std::string& field) {
    const float size = ScriptFloat(value, field);
    // ScriptFloat lets through up to 1e6 of either sign; a size must also be above zero and at
    // most 1e5.
    if (size <= 0 || size > 1e5f) throw BadLine("\"" + field + "\" is not a size from 0 to 100000");
    return size;
}

engine::Vector3 PositionOf(const json& line) {
    return line.contains("position") ? ScriptVector3(line.at("position"), "position") : engine::Vector3::zero;
}

int TrackingStateOf(const json& line) {
    // A line without a state describes something that is being tracked.
    if (!line.contains("state")) return ZV_TRACKING_STATE_TRACKING;
    return ScriptNamedValue(line.at("state"), "state",
                            {{"tracking", ZV_TRACKING_STATE_TRACKING},
                             {"paused", ZV_TRACKING_STATE_PAUSED},
                             {"stopped", ZV_TRACKING_STATE_STOPPED}});
}

// The full range, for fields that need no other limit than fitting an int.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

}  // namespace

// The simulator and the phone are not owned and must outlive the script. The phone may be null;
// event lines then need the event handler to take them. Both callbacks made here capture this, so
// the object must stay at its address.
SimulatorScript::SimulatorScript(std::filesystem::path file, Simulator& simulator, phone::PhoneControl* phone)
    : m_Simulator(simulator),
      m_Phone(phone),
      m_File(std::make_unique<phone::ControlFile>(std::move(file), [this](const std::string& line) { return Read(line); })) {
    m_LogToken = engine::Application::logMessageReceived().Subscribe(
        [this](const std::string& message, const std::string&, engine::LogType) {
            // Sightings are host frames, one for each message that contains the text, however
            // often it occurs in it. Texts that nobody has watched leave no record.
            for (auto& [text, frames] : m_Seen)
                if (message.find(text) != std::string::npos) frames.push_back(m_HostFrame);
        });
}

// The subscription captures this, so it has to end before the object does.
SimulatorScript::~SimulatorScript() { engine::Application::logMessageReceived().Unsubscribe(m_LogToken); }

int SimulatorScript::RunFrame(int frame) {
    // Set before anything else, because the log callback stamps sightings with it and Seen
    // measures from it.
    m_HostFrame = frame;
    // The host's frames go on while a wait holds; the script's do not.
    if (m_Wait && !WaitOver()) {
        // A skip asked for earlier stays in force during a wait, so videos that become ready
        // meanwhile are still skipped.
        if (m_SkipVideos) SkipReadyVideos();
        return 0;
    }
    // Script frames leave out the waited ones: host frame 500 after 120 waited frames is script
    // frame 380. Frame numbers in a script therefore don't depend on how long its waits took.
    m_Frame = frame - m_WaitedFrames;
    // Calls Read for each new line. If one of them starts a wait, Read parks the lines after it.
    int applied = m_File->ApplyNewLines();
    // The wait is tested again on each pass because the line just applied may have started one.
    // The loop relies on m_Pending being ordered by frame, and stops at the first line that isn't
    // due.
    while (!m_Wait && !m_Pending.empty() && m_Pending.begin()->first <= m_Frame) {
        const std::string line = std::move(m_Pending.begin()->second);
        // Taken out before it is applied, so a line runs once, whether or not it succeeds.
        m_Pending.erase(m_Pending.begin());
        if (Apply(line)) ++applied;
    }
    if (m_SkipVideos) SkipReadyVideos();
    return applied;
}

std::size_t SimulatorScript::pendingCount() const { return m_Pending.size(); }

bool SimulatorScript::waiting() const { return m_Wait.has_value(); }

// Watching a text again keeps the sightings it already has.
void SimulatorScript::Watch(const std::string& text) { m_Seen.try_emplace(text); }

// True once the text was seen the given number of times and at least after frames have passed
// since that sighting. With sightings at frames 10, 14 and 30, times 2 and after 5 hold from host
// frame 19 on. times must be at least 1, as it picks the entry times - 1; ApplyWait enforces that.
bool SimulatorScript::Seen(const std::string& text, int times, int after) const {
    const auto found = m_Seen.find(text);
    if (found == m_Seen.end() || static_cast<int>(found->second.size()) < times) return false;
    return m_HostFrame - found->second[static_cast<std::size_t>(times) - 1] >= after;
}

// Needs m_Wait to be set. It isn't a pure test: each call either counts one more held frame or
// ends the wait, so RunFrame calls it once a frame.
bool SimulatorScript::WaitOver() {
    Wait& wait = *m_Wait;
    const bool seen = Seen(wait.text, wait.times, wait.after);
    // The limit ends a wait whose text never came. The script then goes on with its next lines,
    // after an error in the log.
    if (!seen && wait.held >= wait.frames) {
        engine::Debug::LogError("[SimulatorScript] gave up waiting after " + std::to_string(wait.held) + " frames for: " + wait.text);
    } else if (!seen) {
        ++wait.held;
        // Kept over all waits, while held belongs to this one; RunFrame subtracts the total from
        // the host's frame.
        ++m_WaitedFrames;
        return false;
    } else {
        engine::Debug::Log("[SimulatorScript] waited " + std::to_string(wait.held) + " frames at frame " + std::to_string(m_Frame) +
                          " for: " + wait.text);
    }
    const uint64_t now = m_Simulator.Now();
    // The test keeps the unsigned difference from wrapping. After 3 s of waiting, a later "at" of
    // 5 means 8 s after the clock's start.
    if (now > wait.since) m_WaitedNanos += now - wait.since;
    // Comes last because wait refers into m_Wait.
    m_Wait.reset();
    return true;
}

bool SimulatorScript::ApplyWait(const json& line) {
    Wait wait;
    wait.text = line.at("wait").get<std::string>();
    if (wait.text.empty()) throw BadLine("\"wait\" names the text to wait for");
    // By default one sighting is enough, with no frames to pass after it, and the wait gives up
    // after 1800 held frames.
    wait.times = line.contains("times") ? ScriptInt(line.at("times"), "times", 1, kIntMax) : 1;
    wait.after = line.contains("after") ? ScriptInt(line.at("after"), "after", 0, kIntMax) : 0;
    wait.frames = line.contains("frames") ? ScriptInt(line.at("frames"), "frames", 1, kIntMax) : 1800;
    // Usually watched since Read; the sightings counted since then are kept.
    Watch(wait.text);
    // Already fulfilled, so no wait is set and the lines behind it can run in this same frame.
    if (Seen(wait.text, wait.times, wait.after)) return true;
    wait.since = m_Simulator.Now();
    // From here on RunFrame holds parked lines back and Read parks new ones.
    m_Wait = std::move(wait);
    return true;
}

// A line just read: applied now, or kept for its frame.
bool SimulatorScript::Read(const std::string& text) {
    // A line without a frame counts as frame 0. If a wait holds, it is parked under that number
    // and comes before parked lines with higher ones.
    int frame = 0;
    try {
        const json line = intake::ParseJson(text);
        if (line.is_object() && line.contains("frame")) frame = ScriptInt(line.at("frame"), "frame", kIntMin, kIntMax);
        // Counted from now, so a wait also sees what the log showed before its frame came.
        if (line.is_object() && line.contains("wait") && line.at("wait").is_string()) Watch(line.at("wait").get<std::string>());
    } catch (const std::exception& error) {
        engine::Debug::LogError("[SimulatorScript] skipped a malformed line: " + std::string(error.what()) + ": " + text);
        return false;
    }
    // During a wait even a due line is parked, or it would overtake the wait. False means it isn't
    // counted as applied yet; RunFrame counts it when its turn comes. The text is kept as it was,
    // and Apply parses it again.
    if (frame > m_Frame || m_Wait) {
        m_Pending.emplace(frame, text);
        return false;
    }
    return Apply(text);
}

bool SimulatorScript::Apply(const std::string& text) {
    // Whatever the handlers throw ends in the catch below, including the JSON library's own errors
    // for a missing field or a wrong type. One bad line costs that line and not the script.
    try {
        const json line = intake::ParseJson(text);
        if (!line.is_object()) throw BadLine("a line is a JSON object");
        // The keys are tried in this order, so a line with several of them goes to the first
        // handler that matches.
        if (line.contains("event")) {
            // The event handler, if set, is asked first. Its return value says whether the line
            // was its own, and applied carries the outcome; a line it declines goes on to the
            // phone.
            if (bool applied = false; m_EventHandler && m_EventHandler(text, applied)) return applied;
            if (!m_Phone) throw BadLine("no phone runs");
            return m_Phone->Apply(text);
        }
        if (line.contains("glasses")) return ApplyGlasses(line.at("glasses").get<std::string>(), line);
        if (line.contains("input")) return ApplyInput(line.at("input").get<std::string>(), line);
        if (line.contains("video")) return ApplyVideo(line.at("video").get<std::string>());
        if (line.contains("wait")) return ApplyWait(line);
        throw BadLine("a line needs \"event\", \"glasses\", \"input\", \"video\" or \"wait\"");
    } catch (const std::exception& error) {
        engine::Debug::LogError("[SimulatorScript] skipped a malformed line: " + std::string(error.what()) + ": " + text);
        return false;
    }
}

// Handles one command for the glasses: fields are read through the checking readers, which throw
// on a bad value, and Apply logs what they throw. An unknown command throws as well. Commands that
// get through return true.
bool SimulatorScript::ApplyGlasses(const std::string& command, const json& line) {
    Simulator& sim = m_Simulator;
    if (command == "pose") {
        // The keyframe's time moves with the waits so far, so a script can be timed as if it had
        // never waited.
        sim.AddPoseKeyframe(ClockAt(line, "at", m_WaitedNanos), engine::Pose(PositionOf(line), ScriptRotation(line)));
    } else if (command == "clear_poses") {
        sim.ClearPoseKeyframes();
    } else if (command == "lost") {
        // Takes the name or its number: "EXCESSIVE_MOTION" and 2 mean the same.
        const int reason = ScriptNamedValue(line.at("reason"), "reason", {{"INITIALIZING", 1},
                                                          {"EXCESSIVE_MOTION", 2},
                                                          {"INSUFFICIENT_FEATURES", 3},
                                                          {"RELOCALIZING", 4},
                                                          {"ENTER_VRMODE", 5}});
        // Both ends shift by the same waited time, so the range keeps its length.
        const uint64_t from = ClockAt(line, "from", m_WaitedNanos), to = ClockAt(line, "to", m_WaitedNanos);
        // An empty range, with both ends equal, is refused too.
        if (to <= from) throw BadLine("a lost range ends after it starts");
        sim.AddLostTracking(from, to, reason);
    } else if (command == "mode_switch") {
        const double seconds = line.at("seconds").get<double>();
        // Checked before rounding to nanoseconds: 0.5 becomes 500000000, and NaN or a negative
        // number never reaches the unsigned cast.
        if (!std::isfinite(seconds) || seconds < 0 || seconds > 60) throw BadLine("seconds is not 0..60");
        sim.SetModeSwitchDuration(static_cast<uint64_t>(std::llround(seconds * 1e9)));
    } else if (command == "wear") {
        sim.SetWearing(line.at("on").get<bool>());
    } else if (command == "unplug") {
        sim.Unplug();
    } else if (command == "plug") {
        sim.Plug();
    } else if (command == "quit") {
        sim.NotifyQuit(ScriptNamedValue(line.at("reason"), "reason", {{"GLASSES_DEVICE_DISCONNECT", 1},
                                                      {"NOTIFY_TO_QUIT_APP", 2},
                                                      {"NOTIFY_GOTO_SLEEP", 3}}));
    } else if (command == "brightness_key") {
        const std::string key = line.at("key").get<std::string>();
        // Tested for both words first, so that a misspelt key isn't taken for down.
        if (key != "up" && key != "down") throw BadLine("key is up or down");
        sim.PressBrightnessKey(key == "up");
    } else if (command == "key") {
        const int type = ScriptInt(line.at("type"), "type", kIntMin, kIntMax);
        const int function = ScriptInt(line.at("function"), "function", kIntMin, kIntMax);
        const int param = line.contains("param") ? ScriptInt(line.at("param"), "param", kIntMin, kIntMax) : 0;
        sim.SendKeyEvent(type, function, param);
    } else if (command == "temperature") {
        // The level the glasses report, and the degrees at either sensor.
        if (!line.contains("level") && !line.contains("forehead") && !line.contains("temple"))
            throw BadLine("temperature needs level, forehead or temple");
        if (line.contains("level")) sim.SetTemperatureLevel(ScriptInt(line.at("level"), "level", 0, 2));
        if (line.contains("forehead"))
            sim.SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_FOREHEAD, ScriptInt(line.at("forehead"), "forehead", -100, 200));
        if (line.contains("temple"))
            sim.SetTemperature(ZV_TEMPERATURE_POSITION_GLASSES_TEMPLE, ScriptInt(line.at("temple"), "temple", -100, 200));
    } else if (command == "plane") {
        SimPlane plane;
        plane.id = ScriptInt(line.at("id"), "id", 0, 0xFFFF);
        // The default goes in as JSON, so a missing type runs through the same lookup as a given
        // one.
        plane.type = ScriptNamedValue(line.value("type", json("horizontal")), "type",
                                      {{"horizontal", ZV_PLANE_HORIZONTAL}, {"vertical", ZV_PLANE_VERTICAL}});
        plane.pose = engine::Pose(PositionOf(line), ScriptRotation(line));
        // Without an extent the plane keeps the values SimPlane starts with; the same goes for the
        // polygon below and for an image's size.
        if (line.contains("extent")) {
            const json& extent = line.at("extent");
            if (!extent.is_array() || extent.size() != 2) throw BadLine("extent is [x, z]");
            plane.extentX = SizeOf(extent[0], "extent");
            plane.extentZ = SizeOf(extent[1], "extent");
        }
        if (line.contains("polygon")) {
            const json& polygon = line.at("polygon");
            // x and z alternate in one flat list, so the count must be even; 8192 numbers are 4096
            // corners. An empty list passes and leaves the polygon empty.
            if (!polygon.is_array() || polygon.size() % 2 != 0 || polygon.size() > 8192)
                throw BadLine("polygon is a list of x, z pairs");
            for (const json& value : polygon) plane.polygon.push_back(ScriptFloat(value, "polygon"));
        }
        plane.state = TrackingStateOf(line);
        sim.trackables().SetPlane(std::move(plane));
    } else if (command == "image") {
        SimImage image;
        image.index = ScriptInt(line.at("index"), "index", 0, 0xFFFF);
        image.pose = engine::Pose(PositionOf(line), ScriptRotation(line));
        if (line.contains("size")) {
            const json& size = line.at("size");
            if (!size.is_array() || size.size() != 2) throw BadLine("size is [width, height] in millimetres");
            image.widthMillimetres = SizeOf(size[0], "size");
            image.heightMillimetres = SizeOf(size[1], "size");
        }
        image.state = TrackingStateOf(line);
        sim.trackables().SetImage(image);
    } else if (command == "room") {
        SimRoom room;
        room.min = ScriptVector3(line.at("min"), "min");
        room.max = ScriptVector3(line.at("max"), "max");
        // The sides are measured without their sign, so the corners may come in either order: x
        // from 3 to -3 is a side of 6 m. A flat room, with a side under 0.1 m, is refused.
        for (float extent : {room.max.x - room.min.x, room.max.y - room.min.y, room.max.z - room.min.z})
            if (std::fabs(extent) < 0.1f || std::fabs(extent) > 100.0f) throw BadLine("the room is 0.1 to 100 m a side");
        sim.worldMap().SetRoom(room);
    } else if (command == "fail") {
        const std::string function = line.at("function").get<std::string>();
        if (function.rfind("ZV", 0) != 0) throw BadLine("function names a ZV function");
        // The default 1 is a temporary that the const reference keeps alive to the end of the
        // branch.
        const json& times = line.contains("times") ? line.at("times") : json(1);
        // Either the word "always" or a count from 1 up; another string fails in ScriptInt as not
        // a number.
        const int count = times.is_string() && times.get<std::string>() == "always" ? ApiMonitor::kAlways
                                                                                     : ScriptInt(times, "times", 1, kIntMax);
        sim.InjectFailure(function, ScriptInt(line.at("result"), "result", kIntMin, kIntMax), count);
    } else if (command == "controller") {
        // Read whole before any of it applies.
        const bool turns = line.contains("euler") || line.contains("rotation");
        const engine::Quaternion rotation = ScriptRotation(line);
        std::optional<std::pair<float, float>> touch;
        // Three cases: [x, y] touches, null lifts the finger, and a line without the field leaves
        // the touch as it is.
        if (line.contains("touch") && !line.at("touch").is_null()) {
            const json& at = line.at("touch");
            if (!at.is_array() || at.size() != 2) throw BadLine("\"touch\" is [x, y] or null");
            touch.emplace(ScriptFloat(at[0], "touch"), ScriptFloat(at[1], "touch"));
        }
        std::optional<uint32_t> buttons;
        if (line.contains("buttons")) {
            if (!line.at("buttons").is_array()) throw BadLine("\"buttons\" is a list");
            // Set to 0 once the field is there, so an empty list lets go of all buttons, while a
            // missing field leaves them alone. Several names are joined bit by bit.
            buttons = 0;
            for (const json& button : line.at("buttons"))
                *buttons |= static_cast<uint32_t>(ScriptNamedValue(button, "buttons",
                                                                   {{"trigger", ZV_CONTROLLER_BUTTON_TRIGGER},
                                                                    {"app", ZV_CONTROLLER_BUTTON_APP},
                                                                    {"home", ZV_CONTROLLER_BUTTON_HOME}}));
        }
        if (turns) sim.SetControllerRotation(rotation);
        if (line.contains("touch")) sim.SetControllerTouch(touch.has_value(), touch ? touch->first : 0, touch ? touch->second : 0);
        if (buttons) sim.SetControllerButtons(*buttons);
    } else if (command == "main_display") {
        // Both sides are read before either setter runs, so a bad height doesn't leave the phone
        // with a new size and the glasses with the old one.
        const int width = ScriptInt(line.at("width"), "width", 1, 16384);
        const int height = ScriptInt(line.at("height"), "height", 1, 16384);
        // It is the phone's screen: the phone's own size answers the same.
        if (m_Phone) m_Phone->SetDisplaySize(width, height);
        sim.SetMainDisplayResolution(width, height);
    } else if (ApplySensorCommand(sim, command, line)) {
        // The sensors' commands (script/SensorScript.cpp) applied themselves.
    } else if (command == "hand" || command == "no_hands") {
        sim.handTracking().ApplyScript(command, line);
    } else {
        throw BadLine("unknown glasses command '" + command + "'");
    }
    return true;
}

// Queues keys, mouse and text on engine::Input, the same input that the desktop controls read.
bool SimulatorScript::ApplyInput(const std::string& command, const json& line) {
    if (command == "key") {
        const std::string name = line.at("key").get<std::string>();
        const engine::KeyCode key = engine::KeyCodeFromName(name);
        // None is what marks a name as unknown, so it can't be pressed itself.
        if (key == engine::KeyCode::None) throw BadLine("unknown key '" + name + "'");
        engine::Input::QueueKey(key, line.at("down").get<bool>());
    } else if (command == "button") {
        const int button = ScriptInt(line.at("button"), "button", 0, 2);
        engine::Input::QueueMouseButton(button, line.at("down").get<bool>());
    } else if (command == "mouse") {
        // A missing direction means no motion along it, so {"dx": 5} alone moves sideways.
        const float dx = line.contains("dx") ? ScriptFloat(line.at("dx"), "dx") : 0.0f;
        const float dy = line.contains("dy") ? ScriptFloat(line.at("dy"), "dy") : 0.0f;
        engine::Input::QueueMouseMotion(dx, dy);
    } else if (command == "scroll") {
        engine::Input::QueueScroll(ScriptFloat(line.at("notches"), "notches"));
    } else if (command == "text") {
        engine::Input::QueueText(line.at("text").get<std::string>());
    } else {
        throw BadLine("unknown input '" + command + "'");
    }
    return true;
}

bool SimulatorScript::ApplyVideo(const std::string& command) {
    if (command != "skip") throw BadLine("unknown video command '" + command + "'");
    // Stays set for the rest of the script: the call below takes the videos that are ready now,
    // and RunFrame looks for further ones every frame.
    m_SkipVideos = true;
    SkipReadyVideos();
    return true;
}

void SimulatorScript::SkipReadyVideos() {
    // Only a prepared player knows where its end is; looping players have none.
    for (const engine::Ref<engine::VideoPlayer>& player : engine::Object::FindObjectsOfType<engine::VideoPlayer>(true)) {
        // A player passed over here isn't recorded, so it is tried again next frame and is skipped
        // once it is prepared.
        if (!player || !player->isPrepared() || player->isLooping() || player->lengthMs() <= 0.0) continue;
        // Each player is sent to its end once; without the record, one played again later would be
        // cut off every time.
        if (!m_SkippedVideos.insert(player->GetInstanceID()).second) continue;
        player->Seek(player->lengthMs());
    }
}

void SimulatorScript::Attach(engine::Host& host, std::shared_ptr<SimulatorScript> script) {
    // The callback shares ownership of the script. It runs at FrameStart, with the engine's frame
    // count as the host frame.
    host.AddSystem("zvapi.script", engine::FramePhase::FrameStart,
                   [script] { script->RunFrame(engine::Time::frameCount()); });
}

}  // namespace zvsim
