#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Forward.h"

namespace phone {
class ControlFile;
class PhoneControl;
}

namespace zvsim {

class Simulator;

// One script drives a whole simulated run: a JSON-lines file whose lines are phone events,
// glasses commands or desktop input. A line with "frame": N applies at the start of frame N
// (frames count from 1), which makes a headless run repeat exactly; a line without one applies
// when it is read. The file is followed while the run goes on, so lines appended later apply too.
// Malformed lines are logged and skipped. Times ("at", "from", "to") are seconds on the
// glasses' clock since it started.
//
//   {"event": ...}                                  a phone event (see phone::PhoneControl::Apply)
//   {"glasses":"pose","at":1.5,"position":[x,y,z],"euler":[x,y,z]}    a head keyframe (engine frame,
//                                                   degrees; or "rotation":[x,y,z,w])
//   {"glasses":"clear_poses"}
//   {"glasses":"lost","from":2,"to":3,"reason":"EXCESSIVE_MOTION"}    tracking lost (or a number)
//   {"glasses":"mode_switch","seconds":0.5}         how long a mode switch reports INITIALIZING
//   {"glasses":"wear","on":false}
//   {"glasses":"unplug"}   {"glasses":"plug"}
//   {"glasses":"quit","reason":"NOTIFY_TO_QUIT_APP"}  (or "NOTIFY_GOTO_SLEEP", or a number)
//   {"glasses":"brightness_key","key":"up"}         (or "down")
//   {"glasses":"key","type":1,"function":2,"param":0}
//   {"glasses":"temperature","level":2}
//   {"glasses":"fail","function":"ZVGlassesControlStart","result":5,"times":1}  ("times":"always")
//   {"glasses":"controller","euler":[x,y,z],"touch":[x,y],"buttons":["trigger","app","home"]}
//                                                   ("touch":null lifts the finger)
//   {"glasses":"main_display","width":1080,"height":2400}
//   {"glasses":"plane","id":1,"type":"horizontal","position":[x,y,z],"euler":[x,y,z],"extent":[x,z],
//    "polygon":[x0,z0,x1,z1,...],"state":"tracking"}   a plane of the world (or "vertical"; "paused",
//                                                   "stopped"); the same id again replaces it
//   {"glasses":"image","index":0,"position":[x,y,z],"euler":[x,y,z],"size":[200,100],"state":"tracking"}
//                                                   a printed image of the database's index (millimetres)
//   {"glasses":"room","min":[x,y,z],"max":[x,y,z]}  the room box whose surfaces mapping finds points on
//   {"glasses":"hand","hand":"right","set":"Grab"}   a recorded right hand of data/hands held before
//                                                   the head ("OpenHand", "Grab", "Point", "Victory",
//                                                   "SystemGesture"; mirrored for "left"), or
//                                                   "joints":[{"type":7,"position":[x,y,z],"euler":[x,y,z]}]
//                                                   in the world; also "tracked", "gesture" ("open_hand",
//                                                   "grab", "point", "victory", "unknown" or a number)
//                                                   and "slot" (the hand's place in the snapshot; right 0,
//                                                   left 1)
//   {"glasses":"no_hands"}
//   {"input":"key","key":"w","down":true}           a key by its name (engine::KeyCodeFromName)
//   {"input":"button","button":1,"down":true}       mouse button 0, 1 or 2
//   {"input":"mouse","dx":12,"dy":-4}               mouse movement in pixels (y down)
//   {"input":"scroll","notches":1}
//   {"video":"skip"}                                from this frame on, every video that is not looping
//                                                   jumps to its end as soon as it is ready
//   {"wait":"text","times":1,"after":0,"frames":1800}
//                                                   holds the later lines until the log has shown a line
//                                                   holding the text that many times since the script was
//                                                   read, and "after" frames more have passed (at most
//                                                   "frames" frames, then logged as an error); later
//                                                   frames and glasses times count on by the frames and
//                                                   time waited, so a run aims where the wearer would
//                                                   however long the wait took. A wait that held logs
//                                                   "[SimulatorScript] waited N frames at frame F for: text"
//                                                   (F its own frame).
class SimulatorScript {
public:
    // phone: where phone events go; nullptr refuses them.
    SimulatorScript(std::filesystem::path file, Simulator& simulator, phone::PhoneControl* phone);
    ~SimulatorScript();

    // Reads what was appended and applies the lines due by frame; the number applied.
    int RunFrame(int frame);
    // Lines read whose frame has not come yet.
    std::size_t pendingCount() const;
    // True while a wait line holds the script.
    bool waiting() const;
    // The script's own frame: the host's, less the frames its waits held it.
    int frame() const { return m_Frame; }
    // Applies one line now, whatever its frame; false (logged) for a malformed line.
    bool Apply(const std::string& line);
    // Runs RunFrame at the start of every frame of the host (before its input step).
    static void Attach(engine::Host& host, std::shared_ptr<SimulatorScript> script);
    // Event lines go here first (the app's own control commands); a line it does not take
    // (false) goes on to the phone.
    using EventHandler = std::function<bool(const std::string& line, bool& applied)>;
    void SetEventHandler(EventHandler handler) { m_EventHandler = std::move(handler); }

private:
    bool Read(const std::string& line);
    bool ApplyGlasses(const std::string& command, const nlohmann::json& line);
    bool ApplyInput(const std::string& command, const nlohmann::json& line);
    bool ApplyVideo(const std::string& command);
    void SkipReadyVideos();
    bool ApplyWait(const nlohmann::json& line);
    void Watch(const std::string& text);
    // Whether the wait that holds the script is over; counts the frames it held.
    bool WaitOver();
    // Whether the log has shown the text times times, the last of them at least after frames ago.
    bool Seen(const std::string& text, int times, int after) const;

    Simulator& m_Simulator;
    phone::PhoneControl* m_Phone;
    EventHandler m_EventHandler;
    bool m_SkipVideos = false;
    // The players already sent to their end, by instance id.
    std::set<int> m_SkippedVideos;
    std::unique_ptr<phone::ControlFile> m_File;
    // By frame, in file order within a frame.
    std::multimap<int, std::string> m_Pending;
    // The script's own frame: the host's, less the frames spent waiting.
    int m_Frame = 0;
    int m_HostFrame = 0;
    int m_WaitedFrames = 0;
    std::uint64_t m_WaitedNanos = 0;
    struct Wait {
        std::string text;
        int times = 1;
        int after = 0;
        int frames = 0;
        int held = 0;
        std::uint64_t since = 0;
    };
    std::optional<Wait> m_Wait;
    // The texts wait lines look for, and the host frames the log showed each at (the log reaches
    // its handlers on the main thread).
    std::map<std::string, std::vector<int>> m_Seen;
    std::uint64_t m_LogToken = 0;
};

}  // namespace zvsim
