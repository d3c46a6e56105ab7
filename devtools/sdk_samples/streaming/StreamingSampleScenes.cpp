/*
 * Builds three sample scenes in code and lists them by name. Each builder creates the object with
 * the sample component and a panel that tells the user what to press. The capture samples read
 * their input themselves, so their panels only inform, while the session test is worked by buttons
 * wired here to the component's methods.
 */
#include "devtools/sdk_samples/streaming/StreamingSampleScenes.h"

#include "devtools/sdk_samples/streaming/AudioCaptureExample.h"
#include "devtools/sdk_samples/streaming/NetTest.h"
#include "devtools/sdk_samples/streaming/VideoCapture2RTPExample.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "sdk/capture/ZVPreviewer.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A panel 2 m ahead that the laser reaches, with a line saying what to press.
Ref<SceneObject> Panel(const char* name, const Vector2& size, const char* hint) {
    // Positions on the canvas count from its centre. The hint sits 50 below the top edge, so a
    // panel 260 high has it at y = 130 - 50 = 80, and it leaves a margin of 20 on either side.
    Ref<SceneObject> canvas = notices::WorldCanvas(name, {}, size);
    canvas->AddComponent<CanvasRaycastTarget>();
    canvas->transform()->SetPosition(Vector3(0.0f, 0.0f, 2.0f));
    notices::Panel("Background", canvas->transform(), Vector2(0, 0), size, engine::Color(0.08f, 0.08f, 0.1f, 0.6f));
    notices::Label("Hint", canvas->transform(), Vector2(0, size.y / 2 - 50), Vector2(size.x - 40, 60), 26, hint);
    return canvas;
}

// The preview panel the APP button shows: the capture's picture and its state light.
Ref<ZVPreviewer> BuildPreviewer(const Ref<SceneObject>& owner) {
    // The component sits on the sample's object while the visible panel is a separate root, so the
    // panel can be hidden without switching the sample off.
    Ref<ZVPreviewer> previewer = owner->AddComponent<ZVPreviewer>();
    Ref<SceneObject> root = notices::WorldCanvas("Previewer", {}, Vector2(320, 200));
    notices::Panel("Frame", root->transform(), Vector2(0, 0), Vector2(320, 200), engine::Color(0.05f, 0.05f, 0.05f, 0.9f));
    Ref<SceneObject> screen = SceneObject::Create("PreviewScreen", root->transform());
    Ref<engine::RectTransform> rect = screen->AddComponent<engine::RectTransform>();
    // 288 x 162 is a 16:9 picture and leaves a border of 16 at the left and right of the 320 wide
    // frame.
    rect->SetSizeDelta(Vector2(288, 162));
    previewer->PreviewScreen = screen->AddComponent<engine::RawImage>();
    previewer->StateIcon = notices::Panel("StateIcon", root->transform(), Vector2(140, 86), Vector2(16, 16), engine::Color(1, 0, 0, 1));
    previewer->Root = root;
    return previewer;
}

void BuildVideoCapture2RTPExample() {
    Ref<SceneObject> object = SceneObject::Create(VideoCapture2RTPExample::SCENE_NAME);
    Ref<VideoCapture2RTPExample> example = object->AddComponent<VideoCapture2RTPExample>();
    example->Previewer = BuildPreviewer(object);
    Ref<SceneObject> panel = Panel("RtpPanel", Vector2(900, 200), "R or trigger: stream   T or HOME: stop   APP: preview");
    // The destination is written once, while the scene is built. The stream asks for the address
    // again when it starts, so set the server address before building the scene if the label is to
    // match.
    notices::Label("Destination", panel->transform(), Vector2(0, -30), Vector2(860, 60), 24, example->RTPPath());
}

void BuildAudioCaptureExample() {
    // Nothing needs wiring: the component creates its recorder in its own Start.
    SceneObject::Create(AudioCaptureExample::SCENE_NAME)->AddComponent<AudioCaptureExample>();
    Panel("AudioPanel", Vector2(800, 140), "R or trigger: record   T or HOME: stop");
}

void BuildNetTest() {
    Ref<NetTest> test = SceneObject::Create(NetTest::SCENE_NAME)->AddComponent<NetTest>();
    Ref<SceneObject> panel = Panel("NetTestPanel", Vector2(1400, 260), "The streaming session by hand");
    // Label and method stand side by side, so a new button takes one more entry, plus a new
    // starting x to keep the row centred.
    const std::pair<const char*, void (NetTest::*)()> buttons[] = {
        {"Connect", &NetTest::Connect},     {"EnterRoom", &NetTest::EnterRoom},
        {"ExitRoom", &NetTest::ExitRoom},   {"UpdateCameraParam", &NetTest::UpdateCameraParam},
        {"Disconnect", &NetTest::Disconnect},
    };
    // Five buttons 260 apart from -520 have their centres at -520, -260, 0, 260 and 520. At 250
    // wide they leave gaps of 10 and end at 645, inside the half width of 700.
    float x = -520.0f;
    for (const auto& [label, call] : buttons) {
        Ref<engine::Button> button = notices::TextButton(label, panel->transform(), Vector2(x, -40), Vector2(250, 90), label);
        // A structured binding cannot be captured by name before C++20, hence call = call. The
        // test reference is checked on each click because the component may be gone.
        button->onClick().AddListener([test, call = call] {
            if (test) (test.Get()->*call)();
        });
        x += 260.0f;
    }
}

}  // namespace

// Created on the first call and kept until the program ends, so callers may hold the reference.
// The objects appear when an entry's function is called.
const std::vector<StreamingSampleScenes::Scene>& StreamingSampleScenes::Scenes() {
    static const std::vector<Scene> scenes = {
        {VideoCapture2RTPExample::SCENE_NAME, [] { BuildVideoCapture2RTPExample(); }},
        {AudioCaptureExample::SCENE_NAME, [] { BuildAudioCaptureExample(); }},
        {NetTest::SCENE_NAME, [] { BuildNetTest(); }},
    };
    return scenes;
}

}  // namespace dirudu
