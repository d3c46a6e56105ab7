/*
 * Builds four wall slabs under the head and turns them to the edges of the field of view. The
 * template function makes the objects; Init instantiates them when there is no live instance, and
 * OnInit then collects the colliders, applies the stored switch and sets the angles for the
 * connected glasses. The switch and the instance are static, so the switch can be set before any
 * wall exists and outlives walls lost with a scene.
 */
#include "sdk/input/interaction/FOVPhysicalBlock.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/interaction/FOVBlockHitEffect_Fade.h"

namespace dirudu {

namespace {

constexpr float k_Near = 0.3f, k_Far = 20.0f, k_Thickness = 0.2f, k_Width = 40.0f;

// One wall: a wide slab starting at the head and running forward, on one side of its transform's
// view axis (above for side +1, below for -1), with a faint fading panel where windows hit it.
engine::Ref<engine::Transform> Wall(const engine::Ref<engine::SceneObject>& root, const char* name, float side) {
    engine::Ref<engine::SceneObject> wall = engine::SceneObject::Create(name, root->transform());
    wall->SetLayer(FOVPhysicalBlock::BlockLayer);
    engine::Ref<engine::SceneObject> slab = engine::SceneObject::Create("Collider", wall->transform());
    slab->SetLayer(FOVPhysicalBlock::BlockLayer);
    engine::Ref<engine::BoxCollider> box = slab->AddComponent<engine::BoxCollider>();
    // For side +1 the slab spans y 0 to 0.2 and z 0.3 to 20 (centre 10.15, length 19.7). Its inner
    // face thus lies on the transform's forward plane, and the wall's rotation alone decides the
    // angle at which windows are stopped.
    box->SetCenter({0, side * k_Thickness * 0.5f, (k_Near + k_Far) * 0.5f});
    box->SetSize({k_Width, k_Thickness, k_Far - k_Near});

    engine::Ref<engine::SceneObject> effect = engine::SceneObject::Create("HitEffect", slab->transform());
    effect->transform()->SetLocalPosition({0, 0, 1.5f});
    // Turned a quarter about x so that the panel lies flat along the slab instead of standing
    // across it.
    effect->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    engine::Ref<engine::RectTransform> canvas = effect->AddComponent<engine::RectTransform>();
    effect->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetSizeDelta({1000, 600});
    // Brings the 1000 by 600 canvas down to 2 by 1.2 world units.
    canvas->SetLocalScale(engine::Vector3::one * 0.002f);
    engine::Ref<engine::SceneObject> picture = engine::SceneObject::Create("Image", effect->transform());
    engine::Ref<engine::RectTransform> rect = picture->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    engine::Ref<engine::Image> image = picture->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0.55f, 0.8f, 1.0f, 0.35f));
    // The panel is only a picture and must not catch pointer rays meant for the interface.
    image->SetRaycastTarget(false);
    engine::Ref<FOVBlockHitEffect_Fade> fade = slab->AddComponent<FOVBlockHitEffect_Fade>();
    fade->effectImg = image;
    fade->effectParent = effect->transform();
    return wall->transform();
}

engine::Ref<engine::SceneObject> BuildWalls() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(FOVPhysicalBlock::TemplatePath);
    engine::Ref<FOVPhysicalBlock> block = root->AddComponent<FOVPhysicalBlock>();
    block->m_BlockUpTransform = Wall(root, "Up", 1.0f);
    block->m_BlockDownTransform = Wall(root, "Down", -1.0f);
    // The side walls are rolled by 90 degrees in OnInit, which turns the slab's upper side to the
    // left. Side +1 therefore lies outside the view on the left, and -1 on the right.
    block->m_BlockLeftTransform = Wall(root, "Left", 1.0f);
    block->m_BlockRightTransform = Wall(root, "Right", -1.0f);
    return root;
}

}  // namespace

void FOVPhysicalBlock::RegisterTemplates() { engine::Templates::Register(TemplatePath, &BuildWalls); }

void FOVPhysicalBlock::Reset() {
    s_Inited = false;
    s_IsBlockEnabled = false;
    s_Instance = engine::Ref<FOVPhysicalBlock>();
}

engine::Ref<FOVPhysicalBlock> FOVPhysicalBlock::Instance() {
    Init();
    return s_Instance;
}

void FOVPhysicalBlock::Init() {
    // A new scene may have lost the walls of an earlier one.
    if (s_Inited && s_Instance) return;
    if (!s_Instance) {
        engine::Ref<engine::Transform> head = CacheTransform::headCenter();
        engine::Ref<engine::SceneObject> root = engine::Templates::Instantiate(TemplatePath, head);
        // Without a root s_Instance stays empty, so the next call tries again.
        if (!root) return;
        root->transform()->SetLocalPosition(engine::Vector3::zero);
        root->transform()->SetLocalRotation(engine::Quaternion::identity);
        root->transform()->SetLocalScale(engine::Vector3::one);
        s_Instance = root->GetComponent<FOVPhysicalBlock>();
        if (!s_Instance) return;
    }
    // Awake leads here as well as Instance, so OnInit may run more than once on the same walls; it
    // replaces the collider list and the angles instead of adding to them.
    s_Instance->OnInit();
    s_Inited = true;
}

void FOVPhysicalBlock::Awake() {
    // The first block to wake becomes the instance. Another one waking later is not initialised
    // here, and without collected colliders SetAllCollidersEnabled does nothing on it.
    if (!s_Instance) s_Instance = engine::Ref<FOVPhysicalBlock>(this);
    if (s_Instance.Get() == this) Init();
}

void FOVPhysicalBlock::SetBlockEnabled(bool isEnabled) {
    // Stored before Instance is called, because making the walls runs OnInit, which reads this
    // flag. Switching off also makes the walls if there are none.
    s_IsBlockEnabled = isEnabled;
    if (engine::Ref<FOVPhysicalBlock> block = Instance()) block->SetAllCollidersEnabled(isEnabled);
}

void FOVPhysicalBlock::SetAllCollidersEnabled(bool isEnabled) {
    if (!m_Collected) return;
    for (const engine::Ref<engine::BoxCollider>& box : m_BoxColliders)
        if (box) box->SetEnabled(isEnabled);
}

void FOVPhysicalBlock::OnInit() {
    // The argument true takes in boxes on inactive objects too, so the switch reaches them as
    // well.
    m_BoxColliders = GetComponentsInChildren<engine::BoxCollider>(true);
    m_Collected = true;
    SetAllCollidersEnabled(s_IsBlockEnabled);
    MoveablePhysicsObject::AddCollisionDistanceIgnoreLayer(BlockLayer);
    // Half angles in degrees, measured from straight ahead: up and down at 12.5 leave an opening
    // of 25, left and right at 21.75 one of 43.5. For ZelvoPlover the opening is 22.5 by 39.
    // Without a device the wider values stay.
    float vertical = 12.5f, horizontal = 21.75f;
    if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem())
        if (device->GetDeviceType() == ZVDeviceType::ZelvoPlover) {
            vertical = 11.25f;
            horizontal = 19.5f;
        }
    if (m_BlockUpTransform) m_BlockUpTransform->SetLocalEulerAngles({-vertical, 0, 0});
    if (m_BlockDownTransform) m_BlockDownTransform->SetLocalEulerAngles({vertical, 0, 0});
    if (m_BlockLeftTransform) m_BlockLeftTransform->SetLocalEulerAngles({0, -horizontal, 90});
    if (m_BlockRightTransform) m_BlockRightTransform->SetLocalEulerAngles({0, horizontal, 90});
}

}  // namespace dirudu
