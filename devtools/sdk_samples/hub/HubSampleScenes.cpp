/*
 * Builds the sample scenes and the templates they use in code. Scenes() pairs scene names with
 * builder functions, while RegisterTemplates() registers the shaders, the home menu, the placed
 * model and the dropdown item under names that are looked up later, so it has to run before those
 * lookups. The scene builders begin with Common(), create their objects through small shared
 * helpers and hand the finished pieces to the controller components by setting their public
 * members.
 */
#include "devtools/sdk_samples/hub/HubSampleScenes.h"

#include <string>

#include "devtools/sdk_samples/capture/CameraCaptureController.h"
#include "devtools/sdk_samples/capture/CameraYUVCaptureController.h"
#include "devtools/sdk_samples/capture/PhotoCaptureExample.h"
#include "devtools/sdk_samples/capture/VideoCapture2LocalExample.h"
#include "devtools/sdk_samples/capture/VideoRecordConfigPanel.h"
#include "devtools/sdk_samples/hub/AppManager.h"
#include "devtools/sdk_samples/hub/DemoScenesMenu.h"
#include "devtools/sdk_samples/hub/ExamplesHub.h"
#include "devtools/sdk_samples/hub/HelloMRController.h"
#include "devtools/sdk_samples/hub/HiddenDebugPanel.h"
#include "devtools/sdk_samples/hub/UserDefineButton.h"
#include "devtools/sdk_samples/hub/ZVHomeMenu.h"
#include "devtools/sdk_samples/tracking/SamplePanels.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "sdk/capture/ZVPreviewer.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

const engine::Color kPanel(0.08f, 0.08f, 0.1f, 0.6f);
const engine::Color kButton(0.25f, 0.27f, 0.32f, 1.0f);

// The label is both the object's name and its caption, so changing the caption also renames the
// object. An empty click adds no listener.
Ref<engine::Button> Button(const Ref<engine::Transform>& parent, const std::string& label, const Vector2& at,
                           std::function<void()> click) {
    Ref<engine::Button> button = notices::TextButton(label, parent, at, Vector2(220, 80), label);
    if (click) button->onClick().AddListener(std::move(click));
    return button;
}

// The track carries the slider component and the fill is its child. Range, value and listeners are
// not set here; they are left to whoever receives the slider.
Ref<engine::Slider> Slider(const Ref<engine::Transform>& parent, const char* name, const Vector2& at) {
    Ref<engine::Image> track = notices::Panel(name, parent, at, Vector2(420, 36), kButton);
    Ref<engine::Image> fill = notices::Panel("Fill", track->transform(), Vector2(0, 0), Vector2(420, 36),
                                             engine::Color(0.3f, 0.7f, 1.0f, 1));
    Ref<engine::RectTransform> fillRect = fill->sceneObject()->GetComponent<engine::RectTransform>();
    // Anchors at the parent's corners with a zero size delta make the fill cover the track,
    // replacing the fixed 420 by 36 it was created with, so that its extent follows from the
    // anchors alone.
    fillRect->SetAnchorMin(Vector2(0, 0));
    fillRect->SetAnchorMax(Vector2(1, 1));
    fillRect->SetSizeDelta(Vector2(0, 0));
    Ref<engine::Slider> slider = track->sceneObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fillRect);
    return slider;
}

// A scene menu's button: its object's name is the scene it loads.
void SceneButton(const Ref<engine::Transform>& parent, const std::string& scene, const Vector2& at) {
    Ref<engine::Image> face = notices::Panel(scene, parent, at, Vector2(420, 64), kButton);
    notices::Label("Label", face->transform(), Vector2(0, 0), Vector2(400, 60), 26, scene);
    face->sceneObject()->AddComponent<UserDefineButton>();
}

// A menu of scene buttons hidden behind its "InvisibleBtn".
template <class Menu>
void SceneMenu(const char* name, const Vector3& position, const std::vector<std::string>& scenes) {
    // A scene row takes 70 units, and 110 go to the toggle and the margins: seven scenes give a
    // height of 600, three give 320.
    const Vector2 size(460, 110 + 70 * static_cast<float>(scenes.size()));
    Ref<SceneObject> canvas = notices::WorldCanvas(name, {}, size);
    canvas->AddComponent<CanvasRaycastTarget>();
    canvas->transform()->SetPosition(position);
    // The component is added before its buttons exist and receives m_ButtonsRoot as the last step.
    // The build therefore has to be finished before the menu's Start collects the buttons.
    Ref<Menu> menu = canvas->AddComponent<Menu>();
    // Heights count from the canvas centre. At height 600, top is 300, the toggle sits at 260, the
    // first row at 190 and the seventh at -230.
    const float top = size.y / 2;
    Ref<engine::Image> toggle = notices::Panel(SceneButtonMenu::InvisibleButton, canvas->transform(), Vector2(0, top - 40),
                                               Vector2(420, 64), engine::Color(0.2f, 0.45f, 0.8f, 1));
    notices::Label("Label", toggle->transform(), Vector2(0, 0), Vector2(400, 60), 26, "Samples");
    toggle->sceneObject()->AddComponent<UserDefineButton>();
    // The backing in this group is 75 shorter than the canvas and sits 37.5 below its centre,
    // which keeps a strip free for the toggle: at height 600 it spans -300 to 225, and the
    // toggle's lower edge is at 228.
    Ref<SceneObject> buttons = SceneObject::Create("Buttons", canvas->transform());
    buttons->AddComponent<engine::RectTransform>();
    // The list's backing shows and hides with its buttons: a closed menu is its toggle alone.
    notices::Panel("Background", buttons->transform(), Vector2(0, -37.5f), Vector2(size.x, size.y - 75), kPanel);
    float y = top - 110;
    for (const std::string& scene : scenes) {
        SceneButton(buttons->transform(), scene, Vector2(0, y));
        y -= 70;
    }
    menu->m_ButtonsRoot = buttons->transform();
}

// The pieces every sample scene has: the application manager with its home menu.
void Common() { SceneObject::Create("AppManager")->AddComponent<AppManager>(); }

void BuildHelloMR() {
    Common();
    // A hub kept from an earlier visit stays; this one then goes.
    Ref<ExamplesHub> hub = SceneObject::Create("ExamplesHub")->AddComponent<ExamplesHub>();
    Ref<HelloMRController> controller = SceneObject::Create("HelloMRController")->AddComponent<HelloMRController>();
    // Only the template's name is stored. It is resolved when a trigger press places a model, so
    // the template must be registered by then.
    controller->modelTemplate = HubSampleScenes::HelloMRModel;
    // The hub's constructor fills its list, so the names can be read here without waiting for the
    // hub's Start. A scene added there also gets its button and makes this menu 70 units taller.
    SceneMenu<DemoScenesMenu>("DemoScenesMenu", Vector3(-0.6f, 0.0f, 2.0f), hub->Scenes());
    SceneMenu<HiddenDebugPanel>("HiddenDebugPanel", Vector3(0.6f, 0.0f, 2.0f),
                                {HubSampleScenes::CameraYUVScene, HubSampleScenes::PhotoScene, HubSampleScenes::RecordScene});
    // Ends the sample and brings the home space back.
    Ref<SceneObject> home = SamplePanels::Canvas("HomeSpacePanel", Vector3(0.0f, -0.3f, 2.0f), Vector2(300, 110));
    Button(home->transform(), "Home space", Vector2(0, 0), [] { AppManager::QuitApplication(true); });
}

// The camera picture with its counter and the play, pause and stop buttons.
template <class Controller>
void BuildCamera(bool yuv) {
    Common();
    Ref<SceneObject> canvas = SamplePanels::Canvas(yuv ? "CameraYUVPanel" : "CameraPanel", Vector3(0, 0, 2), Vector2(1000, 760));
    Ref<Controller> controller = canvas->AddComponent<Controller>();
    Ref<SceneObject> image = SceneObject::Create("CaptureImage", canvas->transform());
    image->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(880, 495));
    image->transform()->SetLocalPosition(Vector3(0, 90, 0));
    Ref<engine::RawImage> raw = image->AddComponent<engine::RawImage>();
    raw->SetRaycastTarget(false);
    // The YUV controller's picture needs the shader that joins three planes, and Find depends on
    // RegisterShaders having run. The other controller's picture keeps the material the raw image
    // comes with.
    if (yuv) raw->SetMaterial(engine::Object::New<engine::Material>(engine::Shader::Find(CameraYUVCaptureController::SHADER)));
    controller->CaptureImage = raw;
    controller->FrameCount = notices::Label("FrameCount", canvas->transform(), Vector2(0, -200), Vector2(400, 50), 28, "0");
    // The pointers are typed on the template parameter, so one loop serves both controllers; a
    // further controller type would need Play, Pause and Stop with the same signature.
    const std::pair<const char*, void (Controller::*)()> buttons[] = {
        {"Play", &Controller::Play}, {"Pause", &Controller::Pause}, {"Stop", &Controller::Stop}};
    // The buttons stand at -260, 0 and 260; being 220 wide, they leave gaps of 40.
    float x = -260;
    for (const auto& [label, call] : buttons) {
        // "call = call" copies the structured binding into the lambda, since C++17 does not let a
        // binding be captured by name. The controller is tested at each click, not when the
        // listener is added.
        Button(canvas->transform(), label, Vector2(x, -300), [controller, call = call] {
            if (controller) (controller.Get()->*call)();
        });
        x += 260;
    }
}

void BuildPhoto() {
    Common();
    // Unlike the other capture scenes, this one hands its component no references; the canvas only
    // carries the hint.
    SceneObject::Create("PhotoCaptureExample")->AddComponent<PhotoCaptureExample>();
    Ref<SceneObject> canvas = SamplePanels::Canvas("PhotoTips", Vector3(0, -0.5f, 2), Vector2(700, 100));
    notices::Label("Tips", canvas->transform(), Vector2(0, 0), Vector2(680, 90), 30, "Trigger: take a photo");
}

// Makes the closed face, its caption and the list pattern. The caption starts empty and no options
// are added, so the owner of the dropdown has to fill it.
Ref<engine::Dropdown> Dropdown(const Ref<engine::Transform>& parent, const char* name, const Vector2& at) {
    Ref<engine::Image> face = notices::Panel(name, parent, at, Vector2(420, 64), kButton);
    Ref<engine::Dropdown> dropdown = face->sceneObject()->AddComponent<engine::Dropdown>();
    dropdown->SetCaptionText(notices::Label("Label", face->transform(), Vector2(0, 0), Vector2(400, 60), 26, ""));
    Ref<engine::Image> list = notices::Panel("Template", face->transform(), Vector2(0, -130), Vector2(420, 200), kPanel);
    // The list is only a pattern for the opened dropdown, so it is hidden from the start. It spans
    // -30 to -230 below the face's centre, directly under the face, whose lower edge is at -32.
    list->sceneObject()->SetActive(false);
    dropdown->SetTemplate(list->sceneObject()->GetComponent<engine::RectTransform>());
    // Items are given by template name, not by object; the name must match the one
    // RegisterTemplates uses.
    dropdown->SetItemTemplate(HubSampleScenes::DropdownItem);
    return dropdown;
}

void BuildRecord() {
    Common();
    Ref<SceneObject> object = SceneObject::Create("VideoCapture2LocalExample");
    // The object stays inactive until the end of this function, so the sample does not start while
    // its sliders, texts and previewer are still unset. New references for the sample belong
    // before the final SetActive(true).
    object->SetActive(false);
    Ref<VideoCapture2LocalExample> sample = object->AddComponent<VideoCapture2LocalExample>();
    Ref<SceneObject> canvas = SamplePanels::Canvas("RecordPanel", Vector3(0, 0, 2), Vector2(1000, 700));
    Ref<engine::Button> record = Button(canvas->transform(), "Record", Vector2(-250, 250), [sample] {
        if (sample) sample->OnClickPlayButton();
    });
    // The sample receives the button's Image, not the Button; the click itself is already wired by
    // the listener above.
    sample->m_PlayButton = record->sceneObject()->GetComponent<engine::Image>();
    // Each of the two rows runs from left to right without overlap: label from -460 to -300,
    // slider from -260 to 160, value text from 200 to 320.
    notices::Label("MicLabel", canvas->transform(), Vector2(-380, 140), Vector2(160, 50), 24, "Mic");
    sample->m_SliderMic = Slider(canvas->transform(), "SliderMic", Vector2(-50, 140));
    sample->m_TextMic = notices::Label("TextMic", canvas->transform(), Vector2(260, 140), Vector2(120, 50), 24, "");
    notices::Label("AppLabel", canvas->transform(), Vector2(-380, 70), Vector2(160, 50), 24, "App");
    sample->m_SliderApp = Slider(canvas->transform(), "SliderApp", Vector2(-50, 70));
    sample->m_TextApp = notices::Label("TextApp", canvas->transform(), Vector2(260, 70), Vector2(120, 50), 24, "");

    // The live picture of the recording, beside the panel.
    Ref<SceneObject> previewCanvas = SamplePanels::Canvas("Previewer", Vector3(0.75f, 0.1f, 1.9f), Vector2(480, 300));
    Ref<ZVPreviewer> previewer = previewCanvas->AddComponent<ZVPreviewer>();
    // Binding is off because this canvas has a fixed place in the scene.
    previewer->isBindToController = false;
    Ref<SceneObject> screen = SceneObject::Create("PreviewScreen", previewCanvas->transform());
    screen->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(440, 248));
    previewer->PreviewScreen = screen->AddComponent<engine::RawImage>();
    previewer->StateIcon = notices::Panel("StateIcon", previewCanvas->transform(), Vector2(200, 130), Vector2(24, 24),
                                          engine::Color(1, 0, 0, 1));
    // Root is the screen, not the canvas. The state icon is the screen's sibling, so hiding Root
    // would leave the icon as it is.
    previewer->Root = screen;
    sample->m_Previewer = previewer;

    Ref<VideoRecordConfigPanel> panel = canvas->AddComponent<VideoRecordConfigPanel>();
    // The reference goes one way, from the panel to the sample. The panel sits on the canvas, not
    // on the inactive object, so the delayed activation does not hold it back.
    panel->m_VideoCapture2LocalExample = sample;
    panel->m_QualityDropDown = Dropdown(canvas->transform(), "Quality", Vector2(-250, -60));
    panel->m_RenderModeDropDown = Dropdown(canvas->transform(), "RenderMode", Vector2(250, -60));
    panel->m_AudioStateDropDown = Dropdown(canvas->transform(), "AudioState", Vector2(-250, -250));
    // The box carries the Toggle and is what the pointer hits; the check mark inside it is the
    // graphic that shows the state.
    Ref<engine::Image> box = notices::Panel("UseGreenBG", canvas->transform(), Vector2(250, -250), Vector2(64, 64), kButton);
    Ref<engine::Image> check = notices::Panel("Checkmark", box->transform(), Vector2(0, 0), Vector2(40, 40),
                                              engine::Color(0.2f, 0.9f, 0.3f, 1));
    Ref<engine::Toggle> toggle = box->sceneObject()->AddComponent<engine::Toggle>();
    toggle->SetGraphic(check);
    notices::Label("GreenLabel", box->transform(), Vector2(170, 0), Vector2(260, 50), 24, "Green background");
    panel->m_UseGreenBGToggle = toggle;
    object->SetActive(true);
}

// Texture coordinates and vertex colour as the UI's own shader has them; the planes of a full-range
// BT.601 picture turned into RGB.
constexpr const char* kUiVertex = R"(
uniform vec4 _MainTex_ST;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color;
    gl_Position = u_MVP * vec4(a_Position, 1.0);
}
)";
// The colour planes are centred on 0.5, so that is taken off first. With u and v at 0.5 the result
// is grey at level y; v at 1.0 adds 0.701 to red and takes about 0.357 from green. Alpha is 1
// before the vertex colour is multiplied in, so the UI element's tint and transparency still
// apply.
constexpr const char* kYuvFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _UTex;
uniform sampler2D _VTex;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    float y = texture(_MainTex, v_UV).r;
    float u = texture(_UTex, v_UV).r - 0.5;
    float v = texture(_VTex, v_UV).r - 0.5;
    o_Color = vec4(y + 1.402 * v, y - 0.344136 * u - 0.714136 * v, y + 1.772 * u, 1.0) * v_Color;
}
)";
// Alpha is fixed at 1 whatever the texture holds. The vertex colour is declared to match the
// shared vertex stage but not used, so tinting the element has no effect.
constexpr const char* kPictureFragment = R"(
uniform sampler2D _MainTex;
in vec2 v_UV;
in vec4 v_Color;
void main() { o_Color = vec4(texture(_MainTex, v_UV).rgb, 1.0); }
)";

// Both shaders share the vertex stage and are drawn from either side. The YUV one joins the
// transparent queue and writes no depth; the picture shader keeps the ShaderSource defaults for
// both. The names come from the classes that use the shaders, which keeps registration and lookup
// in step.
void RegisterShaders() {
    engine::ShaderSource yuv;
    yuv.name = CameraYUVCaptureController::SHADER;
    yuv.vertex = kUiVertex;
    yuv.fragment = kYuvFragment;
    yuv.renderQueue = engine::RenderQueue::Transparent;
    yuv.zWrite = false;
    yuv.cull = engine::CullMode::Off;
    // These names have to match the sampler uniforms in the fragment source.
    yuv.textures = {"_MainTex", "_UTex", "_VTex"};
    engine::Shader::Register(yuv);
    engine::ShaderSource picture;
    picture.name = PhotoCaptureExample::PICTURE_SHADER;
    picture.vertex = kUiVertex;
    picture.fragment = kPictureFragment;
    picture.cull = engine::CullMode::Off;
    picture.textures = {"_MainTex"};
    engine::Shader::Register(picture);
}

// The home menu: a question with its confirm and cancel buttons, 1.5 m ahead of where it stands.
Ref<SceneObject> BuildHomeMenu() {
    Ref<SceneObject> root = SceneObject::Create("ZVHomeMenu");
    Ref<ZVHomeMenu> menu = root->AddComponent<ZVHomeMenu>();
    Ref<SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), Vector2(700, 340));
    canvas->AddComponent<CanvasRaycastTarget>();
    // The offset is local to the root, so moving or turning the root carries the panel along at
    // the same distance.
    canvas->transform()->SetLocalPosition(Vector3(0, 0, 1.5f));
    notices::Panel("Background", canvas->transform(), Vector2(0, 0), Vector2(700, 340), engine::Color(0.1f, 0.1f, 0.12f, 0.9f));
    notices::Label("Title", canvas->transform(), Vector2(0, 80), Vector2(660, 80), 34, "Quit the sample?");
    // Only the button references are handed over; no click listener is attached here.
    menu->confirmBtn = notices::TextButton("ConfirmBtn", canvas->transform(), Vector2(-150, -80), Vector2(240, 90), "Quit");
    menu->cancelBtn = notices::TextButton("CancelBtn", canvas->transform(), Vector2(150, -80), Vector2(240, 90), "Cancel");
    return root;
}

}  // namespace

const std::vector<HubSampleScenes::Scene>& HubSampleScenes::Scenes() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. In the two camera rows the controller type and the flag belong together: the
    // flag chooses the material and the canvas name for that controller.
    static const std::vector<Scene> scenes = {
        {HelloMRScene, [] { BuildHelloMR(); }},
        {CameraScene, [] { BuildCamera<CameraCaptureController>(false); }},
        {CameraYUVScene, [] { BuildCamera<CameraYUVCaptureController>(true); }},
        {PhotoScene, [] { BuildPhoto(); }},
        {RecordScene, [] { BuildRecord(); }},
    };
    return scenes;
}

// The lambdas are factories: each call builds a new object, so instances share no scene objects.
void HubSampleScenes::RegisterTemplates() {
    RegisterShaders();
    engine::Templates::Register(ZVHomeMenu::TEMPLATE, [] { return BuildHomeMenu(); });
    engine::Templates::Register(HelloMRModel, [] {
        Ref<SceneObject> model = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
        model->SetName("HelloMRModel");
        model->transform()->SetLocalScale(Vector3::one * 0.1f);
        // Without a collider, a placed model does not stop the pointer's ray. Otherwise a press
        // aimed at a model could hit the cube, which is no trackable, and place nothing instead of
        // reaching the plane behind it.
        if (Ref<engine::BoxCollider> collider = model->GetComponent<engine::BoxCollider>())
            engine::Object::DestroyImmediate(collider);
        if (Ref<engine::MeshRenderer> renderer = model->GetComponent<engine::MeshRenderer>())
            renderer->material()->SetColor(engine::Color(0.95f, 0.6f, 0.2f, 1.0f));
        return model;
    });
    engine::Templates::Register(DropdownItem, [] {
        // A row of 400 by 60 fits the 420 wide list of Dropdown(). The image is both the row's
        // background and the toggle's target graphic, and the label starts empty.
        Ref<SceneObject> item = SceneObject::Create("Item");
        item->AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(400, 60));
        Ref<engine::Image> background = item->AddComponent<engine::Image>();
        background->SetColor(kButton);
        Ref<engine::Toggle> toggle = item->AddComponent<engine::Toggle>();
        toggle->SetTargetGraphic(background);
        notices::Label("Item Label", item->transform(), Vector2(0, 0), Vector2(380, 56), 24, "");
        return item;
    });
}

}  // namespace dirudu
