/*
 * Picks a model type for a controller type and builds the model through the engine's template
 * registry. RegisterTemplates ties each path to a build function, and CreateControllerVisualObject
 * later looks the model up by the same path, so registration has to come first. Both build
 * functions assemble primitive meshes under a root that carries the visual component.
 */
#include "sdk/input/visuals/ControllerVisualFactory.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/templates/Templates.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/visuals/ZVPhoneControllerVisual.h"
#include "sdk/input/visuals/ZelvoKestrelControllerVisual.h"

namespace dirudu {

std::string ToString(ControllerVisualType type) {
    switch (type) {
        case ControllerVisualType::None: return "None";
        case ControllerVisualType::ZelvoKestrel: return "ZelvoKestrel";
        case ControllerVisualType::Phone: return "Phone";
    }
    // Reached by a value that matches no enumerator, such as a cast 7, which gives "7"; the
    // factory's error text relies on this.
    return std::to_string(static_cast<int>(type));
}

namespace {

// A part of a model: a mesh without a collider, so that the model never catches the laser.
void AddPart(const engine::Ref<engine::SceneObject>& root, const char* name, engine::PrimitiveType shape,
             const engine::Vector3& position, const engine::Vector3& scale, const engine::Color& color) {
    engine::Ref<engine::SceneObject> part = engine::SceneObject::Create(name, root->transform());
    part->transform()->SetLocalPosition(position);
    part->transform()->SetLocalScale(scale);
    part->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(shape));
    // Each part has a material of its own made from the default one, so setting its colour does
    // not tint the other parts. The mesh, in contrast, is shared.
    auto material = engine::Object::New<engine::Material>(engine::Primitives::DefaultMaterial());
    material->SetColor(color);
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

engine::Ref<engine::SceneObject> BuildPhoneVisual() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(ControllerVisualFactory::PhoneVisualName);
    // The component sits on the root because ControllerVisualManager looks for IControllerVisual
    // on the created object itself and destroys an object without it.
    root->AddComponent<ZVPhoneControllerVisual>();
    AddPart(root, "Body", engine::PrimitiveType::Cube, {0, 0, 0}, {0.072f, 0.008f, 0.158f}, {0.12f, 0.12f, 0.14f, 1});
    // With a unit cube the body reaches up to y = 0.004, and the screen spans 0.0045 ± 0.0005, so
    // it lies on the body's top face. Its smaller size leaves a rim of 0.003 at the sides and
    // 0.005 at the ends.
    AddPart(root, "Screen", engine::PrimitiveType::Cube, {0, 0.0045f, 0}, {0.066f, 0.001f, 0.148f}, {0.2f, 0.35f, 0.6f, 1});
    return root;
}

engine::Ref<engine::SceneObject> BuildKestrelVisual() {
    engine::Ref<engine::SceneObject> root =
        engine::SceneObject::Create(ControllerVisualFactory::ZelvoKestrelVisualName);
    root->AddComponent<ZelvoKestrelControllerVisual>();
    // A handle lying along the pointing direction, with its round touch pad on top.
    engine::Ref<engine::SceneObject> handle = engine::SceneObject::Create("Handle", root->transform());
    // Turns the capsule's long y axis onto z. The rotation is on a separate object so that the
    // touch pad, a child of the root, stays level.
    handle->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    AddPart(handle, "Body", engine::PrimitiveType::Capsule, {0, 0, 0}, {0.036f, 0.055f, 0.036f}, {0.85f, 0.85f, 0.88f, 1});
    // The height 0.018 is half the body's width of 0.036, which puts the pad at the top of the
    // handle.
    AddPart(root, "TouchPad", engine::PrimitiveType::Cylinder, {0, 0.018f, 0.03f}, {0.028f, 0.001f, 0.028f},
            {0.25f, 0.25f, 0.3f, 1});
    return root;
}

}  // namespace

ControllerVisualType ControllerVisualFactory::GetDefaultVisualType(ControllerType type) {
    switch (type) {
        case ControllerType::CONTROLLER_TYPE_PHONE: return ControllerVisualType::Phone;
        case ControllerType::CONTROLLER_TYPE_HAND: return ControllerVisualType::None;
        default: return ControllerVisualType::ZelvoKestrel;
    }
}

engine::Ref<engine::SceneObject> ControllerVisualFactory::CreateControllerVisualObject(ControllerVisualType type) {
    std::string name;
    switch (type) {
        // None is a valid request for no model, so it returns without logging.
        case ControllerVisualType::None: return {};
        case ControllerVisualType::Phone: name = PhoneVisualName; break;
        case ControllerVisualType::ZelvoKestrel: name = ZelvoKestrelVisualName; break;
        default:
            ZVDebugger::Error("Can not find controller visual for: " + ToString(type) + ", set to default visual");
            name = ZelvoKestrelVisualName;
            break;
    }
    const std::string path = TemplateFolder + name;
    // An unregistered path and a failed instantiation both end as an empty reference, so the one
    // check below reports either.
    engine::Ref<engine::SceneObject> visual =
        engine::Templates::Exists(path) ? engine::Templates::Instantiate(path) : engine::Ref<engine::SceneObject>();
    if (!visual) ZVDebugger::Error("[ControllerVisualFactory] Can not load the controller visual at " + path);
    return visual;
}

void ControllerVisualFactory::RegisterTemplates() {
    // The folder is wrapped in a std::string because two character pointers cannot be joined with
    // +.
    engine::Templates::Register(std::string(TemplateFolder) + PhoneVisualName, &BuildPhoneVisual);
    engine::Templates::Register(std::string(TemplateFolder) + ZelvoKestrelVisualName, &BuildKestrelVisual);
}

}  // namespace dirudu
