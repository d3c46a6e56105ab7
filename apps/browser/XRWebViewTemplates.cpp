#include "apps/browser/XRWebViewTemplates.h"

#include "apps/browser/VODodIvor.h"
#include "apps/browser/VODodIvorYoutube.h"
#include "apps/browser/native/WebViewScreen2D.h"
#include "apps/browser/native/WebViewScreen3D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/math/CurveMeshObject.h"

namespace dirudu {

namespace {

using engine::Ref;
using engine::SceneObject;

// The view's root is scaled by its window to the page's size in metres: its parts are unit sized.
// The curved mesh shows the flat screen's texture (a unit quad until the first mesh update) and is
// what the laser hits; the 3D screen waits, inactive, for an immersive page.
template <class View>
Ref<SceneObject> Build() {
    Ref<SceneObject> root = SceneObject::Create("Screen");
    Ref<View> view = root->AddComponent<View>();

    Ref<SceneObject> meshObject = SceneObject::Create("CurveMesh", root->transform());
    Ref<engine::MeshFilter> filter = meshObject->AddComponent<engine::MeshFilter>();
    Ref<engine::MeshRenderer> renderer = meshObject->AddComponent<engine::MeshRenderer>();
    Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    // The page's texture holds its top row first, while the mesh puts v = 1 at the top edge.
    material->SetMainTextureScale(engine::Vector2(1.0f, -1.0f));
    material->SetMainTextureOffset(engine::Vector2(0.0f, 1.0f));
    renderer->SetSharedMaterial(material);
    Ref<CurveMeshObject> curve = meshObject->AddComponent<CurveMeshObject>();
    curve->meshFilter = filter;
    curve->keepUpdate = false;
    curve->planesSeg = 4;
    curve->threshold = 0.0f;
    curve->planeWidth = 1.0f;
    curve->planeHeight = 1.0f;
    curve->UpdateMeshFilter();
    curve->UpdateMeshCollider();
    Ref<XRWebScreenTouch> touch = meshObject->AddComponent<XRWebScreenTouch>();

    Ref<SceneObject> flat = SceneObject::Create("Screen2D", root->transform());
    Ref<WebViewScreen2D> screen2D = flat->AddComponent<WebViewScreen2D>();
    screen2D->m_Renderer = renderer;

    Ref<SceneObject> immersive = SceneObject::Create("Screen3D", root->transform());
    Ref<WebViewScreen3D> screen3D = immersive->AddComponent<WebViewScreen3D>();
    immersive->SetActive(false);

    // A thin bar along the page's top edge, in canvas units of a thousandth of the page.
    Ref<SceneObject> barUI = SceneObject::Create("ProgressBarUI", root->transform());
    Ref<engine::RectTransform> barRect = barUI->AddComponent<engine::RectTransform>();
    barRect->SetSizeDelta(engine::Vector2(1000.0f, 1000.0f));
    barUI->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    barUI->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.001f));
    barUI->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    Ref<SceneObject> bar = SceneObject::Create("progressBar", barUI->transform());
    Ref<engine::RectTransform> rect = bar->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(1000.0f, 6.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, 497.0f));
    Ref<engine::Image> image = bar->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0.2f, 0.6f, 1.0f, 1.0f));
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetFillAmount(0.0f);
    bar->SetActive(false);

    view->m_Screen2D = screen2D;
    view->m_Screen3D = screen3D;
    view->m_CurveMesh = curve;
    view->m_ScreenTouch = touch;
    view->m_ProgressBarImg = image;
    return root;
}

}  // namespace

void XRWebViewTemplates::Register() {
    engine::Templates::Register(VODodIvor::TEMPLATE, &Build<VODodIvor>);
    engine::Templates::Register(VODodIvorYoutube::TEMPLATE, &Build<VODodIvorYoutube>);
}

}  // namespace dirudu
