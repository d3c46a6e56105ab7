/*
 * Registers a builder under FRAME_HOLDER that assembles a holder object with one child quad, gives
 * the quad its mesh, renderer and faint see-through material, and hands back the holder. The
 * cell-size scale sits on the quad and not on the returned holder.
 */
#include "home/frame/layout/FrameLayoutTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"

namespace dirudu {

void FrameLayoutTemplates::Register() {
    engine::Templates::Register(FRAME_HOLDER, [] {
        engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("FrameHolder");
        // The quad faces -z, toward the wall's centre, since a slot's forward points outward.
        engine::Ref<engine::SceneObject> quad = engine::SceneObject::Create("Quad", holder->transform());
        quad->transform()->SetLocalScale(engine::Vector3(CELL_SIZE, CELL_SIZE, 1.0f));
        quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
        engine::Ref<engine::MeshRenderer> renderer = quad->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
        // The shared default has to be assigned first: the shader and colour are then set on the
        // renderer's material, and a later assignment would replace it. Alpha 0.15 means 15
        // percent opacity.
        renderer->material()->SetShader(engine::Shader::Find("Unlit/Transparent"));
        renderer->material()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.15f));
        return holder;
    });
}

}  // namespace dirudu
