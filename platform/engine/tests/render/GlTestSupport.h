/*
 * Builds scenes small enough that the colour of a chosen pixel can be worked out by hand. A test
 * takes a camera with its own render texture from MakeCamera, puts geometry in front of it,
 * renders, and then passes PixelOf's result to ExpectNear. Nothing here renders by itself, so the
 * draw has to come before the read.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace engine {

// A host with the headless OpenGL ES renderer and helpers for small pixel tests.
class GlRenderTest : public RenderTest {
protected:
    // RenderTest's constructor has already started the host when this runs. A fatal failure in
    // SetUp makes GoogleTest skip the test body, so no pixel check runs without the renderer.
    void SetUp() override { ASSERT_TRUE(RenderSystem::Configure({RendererType::Headless, 64, 64})); }

    // An orthographic camera at the origin looking down +z whose view is exactly the square
    // (-0.5, -0.5)..(0.5, 0.5), rendering into a new size x size texture.
    Ref<Camera> MakeCamera(int size, const Color& background = Color(0, 0, 0, 1))
    {
        Ref<SceneObject> object = SceneObject::Create("Camera");
        Ref<Camera> camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // Orthographic size is half the view height, so 0.5 shows one unit, and the square target
        // makes the width match. At size 32 a pixel covers 1/32 of a unit.
        camera->SetOrthographicSize(0.5f);
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(10.0f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        Ref<RenderTexture> target = Object::New<RenderTexture>(size, size, 24);
        camera->SetTargetTexture(target);
        return camera;
    }

    // A unit quad at depth z facing the camera.
    Ref<SceneObject> MakeQuad(const Ref<Material>& material, float z = 1.0f)
    {
        Ref<SceneObject> quad = SceneObject::Create("Quad");
        quad->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
        quad->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        quad->transform()->SetPosition(Vector3(0, 0, z));
        return quad;
    }

    static Color32 PixelOf(const Ref<RenderTexture>& texture, int x, int y)
    {
        // cpuPixels() is null on a render texture that has not been created, so render into it or
        // create it first.
        return Color32(texture->cpuPixels()->GetPixel(x, y, 0));
    }
};

inline void ExpectNear(const Color32& actual, const Color32& expected, int tolerance = 2)
{
    // The byte channels promote to int before the subtraction, so 10 - 12 is -2 and passes with a
    // tolerance of 2. The int() casts print numbers instead of characters.
    EXPECT_LE(std::abs(actual.r - expected.r), tolerance) << "r " << int(actual.r) << " vs " << int(expected.r);
    EXPECT_LE(std::abs(actual.g - expected.g), tolerance) << "g " << int(actual.g) << " vs " << int(expected.g);
    EXPECT_LE(std::abs(actual.b - expected.b), tolerance) << "b " << int(actual.b) << " vs " << int(expected.b);
    EXPECT_LE(std::abs(actual.a - expected.a), tolerance) << "a " << int(actual.a) << " vs " << int(expected.a);
}

} // namespace engine
