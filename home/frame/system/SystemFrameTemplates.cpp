/*
 * Builds the wall's system frames in code and registers a builder for each under its type's
 * resource path. A builder hands BuildPanel a name, a size in blocks and a callback; the callback
 * adds the frame's content to the root it receives, wires elements to the view component and
 * returns that view. Most content sits on the canvas made by Face, while photo pages and the
 * avatar's place hang from the root itself. The small helpers ahead of the builders keep colours,
 * raycast settings and layout alike.
 */
#include "home/frame/system/SystemFrameTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/ClipBox.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/pet/PetFrameTemplates.h"
#include "home/frame/system/BatteryElement.h"
#include "home/frame/system/BrightnessElement.h"
#include "home/frame/system/FrameViewSysMsgBox.h"
#include "home/frame/system/FrameViewSysPhotos.h"
#include "home/frame/system/ImageLoopElement.h"
#include "home/frame/system/MMYYDDElement.h"
#include "home/frame/system/FrameViewSysSearch.h"
#include "home/frame/system/FrameViewSysTime.h"
#include "home/frame/system/FrameViewSysWeather.h"
#include "home/frame/system/FrameViewSysWeekDay.h"
#include "home/frame/system/NetworkElement.h"
#include "home/frame/system/TimeElement.h"
#include "home/frame/system/FrameViewSysBrightness.h"
#include "home/frame/system/FrameViewSysVolume.h"
#include "home/frame/system/TouchSlider.h"
#include "home/frame/system/UserAvatarElement.h"
#include "home/frame/system/VolumeElment.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/pictures/Picture.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

// Tints the pictures, the texts and the fill of the bars, so a change here reaches all of these
// frames.
const Color kIcon(0.92f, 0.94f, 1.0f, 1.0f);
// White at 18 percent opacity, used behind the bars, for the search field and for the unmarked
// dots.
const Color kTrack(1.0f, 1.0f, 1.0f, 0.18f);

// Takes the panel's name from the registered path by cutting the folder and the one separator
// after it. The path must begin with FrameViewResDir, as the cut goes by length and compares
// nothing.
std::string NameOf(FrameType type) {
    const std::string path = FrameViewFactory::TypedPath(type);
    return path.substr(std::string(FrameViewFactory::FrameViewResDir).size() + 1);
}

using engine::NewRect;

// Leaves the raycast setting as the component has it, so callers whose image must not catch the
// laser switch it off themselves.
Ref<engine::Image> ImageAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                           const Color& colour) {
    Ref<engine::Image> image = NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

// Texts never take the laser, so they cannot cover a control behind them. The centred alignment is
// a starting value that a caller may replace, as the weather range does.
Ref<engine::Text> TextAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                         int fontSize) {
    Ref<engine::Text> text = NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(kIcon);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// For pictures that are only looked at. A caller that needs clicks has to turn raycasts on again,
// as NetworkElement does for its level image.
Ref<engine::Image> PictureAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                            const std::string& picture) {
    Ref<engine::Image> image = ImageAt(name, parent, position, size, kIcon);
    image->SetRaycastTarget(false);
    Picture::Show(image, picture);
    return image;
}

// A canvas over the frame's face, in pixels of a millimetre, reachable by the laser.
Ref<engine::RectTransform> Face(const Ref<SceneObject>& root, const Vector2Int& size) {
    // The extent is divided by the scale that is applied to the canvas below, so the two cancel
    // and the face covers the blocks exactly. An extent of 0.2 at a scale of 0.001, for example,
    // gives 200 pixels.
    const float width = FrameViewTemplates::BlockExtent(size.x) / SystemFrameTemplates::CANVAS_SCALE;
    const float height = FrameViewTemplates::BlockExtent(size.y) / SystemFrameTemplates::CANVAS_SCALE;
    Ref<SceneObject> face = SceneObject::Create("Face", root->transform());
    Ref<engine::RectTransform> rect = face->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({width, height});
    face->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    face->AddComponent<engine::GraphicRaycaster>();
    face->AddComponent<CanvasRaycastTarget>();
    // Negative z is towards the wearer, so the canvas floats just in front of the panel and of the
    // photo pages at -0.002.
    face->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -0.004f));
    face->transform()->SetLocalScale(Vector3::one * SystemFrameTemplates::CANVAS_SCALE);
    return rect;
}

// An icon above a vertical bar that fills from the bottom; the bar takes the laser. Both stay above
// the frame's title line at the bottom of the face.
Ref<TouchSlider> BarWithIcon(const Ref<engine::RectTransform>& face, const std::string& picture,
                             Ref<engine::Image>* icon) {
    // Centred on their positions, the icon spans 38 to 78 and the bar -40 to 32, which leaves 6
    // pixels between them.
    Ref<engine::Image> image = ImageAt("Icon", face, {0, 58}, {40, 40}, kIcon);
    image->SetRaycastTarget(false);
    Picture::Show(image, picture);
    // The icon is handed out for callers that change its picture later; null means the caller has
    // no use for it.
    if (icon) *icon = image;
    Ref<engine::Image> track = ImageAt("Slider", face, {0, -4}, {36, 72}, kTrack);
    // The fill is a child of the track with the same size, so a full bar covers the track exactly.
    Ref<engine::Image> fill = ImageAt("Fill", track->transform(), {0, 0}, {36, 72}, kIcon);
    // The fill lies over the track, where the slider component sits, so it must let the laser
    // through.
    fill->SetRaycastTarget(false);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Vertical);
    fill->SetFillOrigin(static_cast<int>(engine::Image::OriginVertical::Bottom));
    Ref<TouchSlider> slider = track->sceneObject()->AddComponent<TouchSlider>();
    // The fill is assigned before the first value is set, so the bar can be drawn empty from the
    // start.
    slider->m_Fill = fill;
    slider->SetFillValue(0.0f);
    return slider;
}

// The slider sits on the bar and the element on an object of its own; the view on the root knows
// just the element, which in turn knows the slider.
Ref<SceneObject> BuildBrightness() {
    const Vector2Int size(1, 1);
    // The size is captured by value, so the callback does not depend on this function's local
    // variable.
    return FrameViewTemplates::BuildPanel(NameOf(FrameType::SysBrightness), size, [size](const Ref<SceneObject>& root) {
        Ref<engine::RectTransform> face = Face(root, size);
        // The brightness picture never changes, so the icon is not asked for.
        Ref<TouchSlider> slider = BarWithIcon(face, "brightness", nullptr);
        Ref<SceneObject> holder = SceneObject::Create("BrightnessElement", face);
        Ref<BrightnessElement> element = holder->AddComponent<BrightnessElement>();
        element->brightSlider = slider;
        Ref<FrameViewSysBrightness> view = root->AddComponent<FrameViewSysBrightness>();
        view->m_BrightnessElement = element;
        return Ref<FrameViewSystem>(view);
    });
}

Ref<SceneObject> BuildVolume() {
    const Vector2Int size(1, 1);
    return FrameViewTemplates::BuildPanel(NameOf(FrameType::SysVolume), size, [size](const Ref<SceneObject>& root) {
        Ref<engine::RectTransform> face = Face(root, size);
        Ref<engine::Image> icon;
        // Unlike the brightness frame, this one keeps the icon, because the element gets two
        // sprites to show on it.
        Ref<TouchSlider> slider = BarWithIcon(face, "volume", &icon);
        Ref<SceneObject> holder = SceneObject::Create("VolumeElement", face);
        Ref<VolumeElment> element = holder->AddComponent<VolumeElment>();
        element->volumeSlider = slider;
        element->volumeIcon = icon;
        const auto sprites = Picture::Sprites(icon, {"volume", "volume_off"});
        // The indexes follow the order of the names in the request above. at throws if fewer than
        // two sprites come back, so a shortened list fails here and not later on the wall.
        element->normalSprite = sprites.at(0);
        element->muteSprite = sprites.at(1);
        Ref<FrameViewSysVolume> view = root->AddComponent<FrameViewSysVolume>();
        view->m_VolumeElement = element;
        return Ref<FrameViewSystem>(view);
    });
}

// A frame two blocks wide: the time stands to the left, signal and battery to the right. Four
// separate elements do the work, and the view gets a reference to each.
Ref<SceneObject> BuildTime() {
    const Vector2Int size(2, 1);
    return FrameViewTemplates::BuildPanel(NameOf(FrameType::SysTime), size, [size](const Ref<SceneObject>& root) {
        Ref<engine::RectTransform> face = Face(root, size);
        Ref<TimeElement> time = face->sceneObject()->AddComponent<TimeElement>();
        time->m_TimeTxt = TextAt("Time", face, {-60, 12}, {260, 90}, 64);

        Ref<engine::RectTransform> status = NewRect("Status", face, {120, 12}, {150, 90});
        // Network and battery elements share the Status object, so switching that object would
        // affect both.
        Ref<NetworkElement> network = status->sceneObject()->AddComponent<NetworkElement>();
        network->m_WifiSignalLevelImg = PictureAt("Wifi", status, {-50, 22}, {30, 24}, "wifi_3");
        // The position in the list is the level: four sprites serve levels 0 to 3. Reordering the
        // names would show wrong strengths, and the list's length is also the limit that readings
        // are clamped to.
        network->m_WifiSignalSprites = Picture::Sprites(network->m_WifiSignalLevelImg, {"wifi_0", "wifi_1", "wifi_2", "wifi_3"});
        // The arrow stands where the bars move to when it hides.
        Ref<engine::RectTransform> cell = NewRect("Cell", status, {0, 22}, {50, 24});
        network->m_CellArrow = PictureAt("CellArrow", cell, {0, 0}, {12, 22}, "data_arrow");
        // The bars start 16 pixels right of the arrow and share its parent. NetworkElement slides
        // them to local x 0, which is the arrow's place only as long as both stay under Cell with
        // the arrow at 0.
        network->m_CellLevelImg = PictureAt("CellLevel", cell, {16, 0}, {30, 24}, "cell_4");
        // Five sprites, so cell levels run from 0 to 4, again with the lowest first.
        network->m_CellLevelSprites =
            Picture::Sprites(network->m_CellLevelImg, {"cell_0", "cell_1", "cell_2", "cell_3", "cell_4"});

        Ref<BatteryElement> battery = status->sceneObject()->AddComponent<BatteryElement>();
        battery->m_BatteryLevelImg = PictureAt("Battery", status, {-40, -18}, {40, 22}, "battery_3");
        battery->m_BatteryLevelSprites =
            Picture::Sprites(battery->m_BatteryLevelImg, {"battery_0", "battery_1", "battery_2", "battery_3"});
        battery->m_BatteryLevelText = TextAt("BatteryText", status, {25, -18}, {80, 30}, 22);

        // The wearer's avatar stands out of the frame's left end, towards the wearer.
        Ref<SceneObject> avatar = SceneObject::Create("UserAvatarElement", root->transform());
        // The spawn place is a child of its own, so its offset and its scale of 0.07 apply to what
        // is put there and not to the element's object.
        Ref<SceneObject> spawn = SceneObject::Create("SpawnPlace", avatar->transform());
        // Half the frame's width to the left and then 0.02 back inwards. The depth of -0.06 puts
        // it well in front of the face at -0.004.
        spawn->transform()->SetLocalPosition(Vector3(-FrameViewTemplates::BlockExtent(size.x) * 0.5f + 0.02f, 0.02f, -0.06f));
        spawn->transform()->SetLocalScale(Vector3::one * 0.07f);
        Ref<UserAvatarElement> avatarElement = avatar->AddComponent<UserAvatarElement>();
        avatarElement->spawnPlace = spawn->transform();

        Ref<FrameViewSysTime> view = root->AddComponent<FrameViewSysTime>();
        view->m_TimeElement = time;
        view->m_NetworkElement = network;
        view->m_BatteryElement = battery;
        view->m_UserAvatarElement = avatarElement;
        return Ref<FrameViewSystem>(view);
    });
}

Ref<SceneObject> BuildWeather() {
    const Vector2Int size(2, 1);
    return FrameViewTemplates::BuildPanel(NameOf(FrameType::SysWeather), size, [size](const Ref<SceneObject>& root) {
        Ref<engine::RectTransform> face = Face(root, size);
        Ref<FrameViewSysWeather> view = root->AddComponent<FrameViewSysWeather>();
        // White leaves the weather pictures in their own colours, where kIcon would tint them.
        view->viewIcon = ImageAt("Icon", face, {-130, 12}, {96, 96}, Color::white);
        view->viewIcon->SetRaycastTarget(false);
        // Clear sky until the day's icon arrives, and when it cannot be found.
        if (engine::Ref<engine::Texture2D> clear = engine::Resources::Load<engine::Texture2D>(
                std::string(FrameViewSysWeather::ICON_FOLDER_EN) + "01d"))
            view->viewIcon->SetSprite(engine::Sprite::Create(
                clear, engine::Rect(0, 0, static_cast<float>(clear->width()), static_cast<float>(clear->height())), {0.5f, 0.5f}));
        // Stays hidden until the answer is known; both SetInset and LoadDefault switch it on.
        view->viewIcon->sceneObject()->SetActive(false);
        view->tmpTxt = TextAt("Temperature", face, {20, 30}, {160, 70}, 56);
        // The box is 56 pixels high for a font size of 20, which leaves room for the two lines
        // that RangeText makes of long labels.
        view->tmpRangeTxt = TextAt("Range", face, {70, -22}, {260, 56}, 20);
        // Fits the one-line text. SetTemperatureRang chooses the alignment again when it writes a
        // real range.
        view->tmpRangeTxt->SetAlignment(engine::TextAnchor::MiddleLeft);
        return Ref<FrameViewSystem>(view);
    });
}

Ref<SceneObject> BuildWeekDay() {
    const Vector2Int size(1, 1);
    return FrameViewTemplates::BuildPanel(NameOf(FrameType::SysWeekDay), size, [size](const Ref<SceneObject>& root) {
        Ref<engine::RectTransform> face = Face(root, size);
        Ref<FrameViewSysWeekDay> view = root->AddComponent<FrameViewSysWeekDay>();
        // Both texts are created empty; the view's Start writes the first day and weekday.
        view->dayTxt = TextAt("Day", face, {0, 22}, {160, 80}, 64);
        view->weekTxt = TextAt("Week", face, {0, -34}, {160, 36}, 22);
        return Ref<FrameViewSystem>(view);
    });
}

Ref<SceneObject> BuildMsgBox() {
    const Vector2Int size(1, 1);
    return FrameViewTemplates::BuildPanel(NameOf(FrameType::SysMsgBox), size, [size](const Ref<SceneObject>& root) {
        Ref<engine::RectTransform> face = Face(root, size);
        Ref<engine::Image> bell = PictureAt("Bell", face, {0, 10}, {72, 72}, "message_bell");
        // A child of the bell, so it keeps its place at the bell's upper right: 30 pixels out each
        // way, where the bell's half size is 36.
        Ref<engine::Image> ding = ImageAt("Ding", bell->transform(), {30, 30}, {18, 18}, Color(0.95f, 0.25f, 0.2f, 1.0f));
        ding->SetRaycastTarget(false);
        // The dot starts hidden, so a new frame claims no messages.
        ding->sceneObject()->SetActive(false);
        Ref<FrameViewSysMsgBox> view = root->AddComponent<FrameViewSysMsgBox>();
        // The view receives the scene object and not the image, so the dot is switched as a whole.
        view->m_DingImage = ding->sceneObject();
        return Ref<FrameViewSystem>(view);
    });
}

Ref<SceneObject> BuildSearch() {
    const Vector2Int size(2, 1);
    return FrameViewTemplates::BuildPanel(NameOf(FrameType::SysSearch), size, [size](const Ref<SceneObject>& root) {
        Ref<engine::RectTransform> face = Face(root, size);
        Ref<engine::Image> field = ImageAt("Field", face, {0, 10}, {360, 56}, kTrack);
        // The field is drawn only and catches no laser itself; neither does the icon inside it.
        field->SetRaycastTarget(false);
        PictureAt("SearchIcon", field->transform(), {-150, 0}, {32, 32}, "search");
        // This view has no elements to wire, so it is returned as soon as it is added.
        return Ref<FrameViewSystem>(root->AddComponent<FrameViewSysSearch>());
    });
}

Ref<SceneObject> BuildPhotos() {
    const Vector2Int size(2, 2);
    return FrameViewTemplates::BuildPanel(NameOf(FrameType::SysPhotos), size, [size](const Ref<SceneObject>& root) {
        Ref<FrameViewSysPhotos> view = root->AddComponent<FrameViewSysPhotos>();
        // Shader and default picture are looked up once here and stored on the view.
        view->CurShader = engine::Shader::Find("Hidden/Blur");
        view->defaultTex = engine::Resources::Load<engine::Texture2D>("Sprites/Bookmarks_Bg");
        // The pages: the first in place, the others waiting below for their turn, seen only
        // through the picture's window.
        Ref<SceneObject> pictures = SceneObject::Create("Pictures", root->transform());
        pictures->transform()->SetLocalPosition(Vector3(0.0f, 0.03f, -0.002f));
        Ref<ImageLoopElement> loop = pictures->AddComponent<ImageLoopElement>();
        // The height is fixed and the width follows from the view's proportions, so a picture of
        // that shape is not stretched: a 4:3 view would be about 0.333 wide.
        const float height = 0.25f;
        const float width = height * static_cast<float>(FrameViewSysPhotos::m_ViewWidth) /
                            static_cast<float>(FrameViewSysPhotos::m_ViewHeight);
        // The window is exactly one page in size. A page parked 0.43 lower has its top edge at
        // -0.305, below the window's lower edge at -0.125, so nothing of it shows.
        pictures->AddComponent<engine::ClipBox>()->SetSize(Vector2(width, height));
        for (int k = 0; k < FrameViewSysPhotos::MAX_PHOTOS; ++k) {
            Ref<SceneObject> plane = SceneObject::Create("Page" + std::to_string(k), pictures->transform());
            // These offsets match where MoveNextPhoto leaves a plane after its slide, so the first
            // round looks like every later one.
            plane->transform()->SetLocalPosition(Vector3(0.0f, k == 0 ? 0.0f : -ImageLoopElement::SLIDE_HEIGHT, 0.0f));
            plane->transform()->SetLocalScale(Vector3(width, height, 1.0f));
            plane->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
            Ref<engine::MeshRenderer> renderer = plane->AddComponent<engine::MeshRenderer>();
            renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
            // The clipped shader belongs with the ClipBox above. BeginLoop later sets the page's
            // texture through the same material call.
            renderer->material()->SetShader(engine::Shader::Find("Unlit/Texture Clipped"));
            // The order matters: page k is shown on plane k, and page 0 must be the one that
            // starts in place.
            loop->m_ViewObjects.push_back(plane);
        }
        // Lies nearer to the wearer than the pages, so the dots and the date are drawn in front of
        // the photos.
        Ref<engine::RectTransform> face = Face(root, size);
        Ref<engine::RectTransform> dots = NewRect("IndexMarker", face, {0, -120}, {80, 12});
        for (int k = 0; k < FrameViewSysPhotos::MAX_PHOTOS; ++k) {
            // The dots stand at -30, -10, 10 and 30 for k from 0 to 3, which centres a row of
            // four. Another number of photos would need another starting offset.
            Ref<engine::Image> dot =
                ImageAt("Dot" + std::to_string(k), dots, {-30.0f + 20.0f * static_cast<float>(k), 0}, {8, 8}, kTrack);
            dot->SetRaycastTarget(false);
            // The mark has to be the dot's first child, since UpdateIndexMarker switches child 0.
            // It starts hidden, and BeginLoop lights the one of the current page.
            Ref<engine::Image> mark = ImageAt("Current", dot->transform(), {0, 0}, {8, 8}, kIcon);
            mark->SetRaycastTarget(false);
            mark->sceneObject()->SetActive(false);
        }
        // BeginLoop and UpdateIndexMarker use a child's position as its page number, so this
        // object may hold nothing but the dots, in page order.
        loop->m_IndexMarker = dots;
        // Sits on the face and fills texts that are its children, apart from the loop on the
        // Pictures object.
        Ref<MMYYDDElement> date = face->sceneObject()->AddComponent<MMYYDDElement>();
        date->m_DateText = TextAt("Date", face, {-110, 170}, {160, 36}, 22);
        date->m_DayOfWeekText = TextAt("DayOfWeek", face, {60, 170}, {160, 36}, 22);
        view->m_ImgLoopElement = loop;
        view->m_DateElement = date;
        return Ref<FrameViewSystem>(view);
    });
}

}  // namespace

// Hands over the builder functions without running them, so no frame is built at this point. The
// keys come from TypedPath, the same source NameOf uses, which keeps a panel's name and its path
// in step. A builder added above also needs its line here, or nothing refers to it. The pet frames
// are registered by the same call.
void SystemFrameTemplates::Register() {
    engine::Templates::Register(FrameViewFactory::TypedPath(FrameType::SysPhotos), BuildPhotos);
    engine::Templates::Register(FrameViewFactory::TypedPath(FrameType::SysWeather), BuildWeather);
    engine::Templates::Register(FrameViewFactory::TypedPath(FrameType::SysTime), BuildTime);
    engine::Templates::Register(FrameViewFactory::TypedPath(FrameType::SysWeekDay), BuildWeekDay);
    engine::Templates::Register(FrameViewFactory::TypedPath(FrameType::SysMsgBox), BuildMsgBox);
    engine::Templates::Register(FrameViewFactory::TypedPath(FrameType::SysSearch), BuildSearch);
    engine::Templates::Register(FrameViewFactory::TypedPath(FrameType::SysBrightness), BuildBrightness);
    engine::Templates::Register(FrameViewFactory::TypedPath(FrameType::SysVolume), BuildVolume);
    PetFrameTemplates::Register();
}

}  // namespace dirudu
