#include "home/icons/pages/TestGroupItem.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "home/icons/pages/PageItem.h"
#include "home/icons/pages/PageScrolleView.h"
#include "home/icons/pages/PageTemplates.h"

namespace dirudu {

std::mt19937& TestGroupItem::Generator() {
    static std::mt19937 generator(78);
    return generator;
}

void TestGroupItem::SetWidth(float width) {
    m_Width = width;
    const engine::Vector3 scale = transform()->localScale();
    transform()->SetLocalScale(engine::Vector3(width, scale.y, 0.1f));
}

void TestGroupItem::SetHeight(float height) {
    m_Height = height;
    const engine::Vector3 scale = transform()->localScale();
    transform()->SetLocalScale(engine::Vector3(scale.x, height, 0.1f));
}

void TestGroupItem::Fade(float alpha) {
    if (!image) return;
    engine::Color colour = image->material()->color();
    colour.a = alpha;
    image->material()->SetColor(colour);
}

void TestGroupItem::Random() {
    if (!m_PageScrolleView) m_PageScrolleView = engine::Object::FindObjectOfType<dirudu::PageScrolleView>();
    std::uniform_int_distribution<int> pick(0, static_cast<int>(widths.size()) - 1);
    SetWidth(widths[pick(Generator())]);
    SetHeight(0.5f);
    Index = -1;
    pageIndex = -1;
    if (image) {
        std::uniform_real_distribution<float> channel(0.2f, 1.0f);
        image->material()->SetColor(engine::Color(channel(Generator()), channel(Generator()), channel(Generator()), 1.0f));
    }
}

const char* TestGroupItem::FlagText() const {
    if (IsFirstInPage) return "First";
    if (IsLastInPage) return "Last";
    return "None";
}

void TestGroupItem::OnPointerEnter(engine::PointerEventData&) { isHover = true; }

void TestGroupItem::OnPointerExit(engine::PointerEventData&) { isHover = false; }

engine::Ref<TestGroupItem> TestGroupItem::MakeCopy() const {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(PageTemplates::TEST_GROUP_ITEM);
    engine::Ref<TestGroupItem> copy = object ? object->GetComponent<TestGroupItem>() : engine::Ref<TestGroupItem>();
    if (!copy) return copy;
    object->SetActive(true);
    copy->m_PageScrolleView = m_PageScrolleView;
    copy->Random();
    return copy;
}

void TestGroupItem::Update() {
    if (flagTxt) flagTxt->SetText(FlagText());
    if (!isHover || !m_PageScrolleView) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::I)) {
        if (engine::Ref<TestGroupItem> copy = MakeCopy()) m_PageScrolleView->Insert(this, copy.Get());
    } else if (engine::Input::GetKeyDown(engine::KeyCode::D)) {
        m_PageScrolleView->Delete(this);
    } else if (engine::Input::GetKeyDown(engine::KeyCode::T)) {
        if (engine::Ref<TestGroupItem> copy = MakeCopy()) m_PageScrolleView->InsertToTail(copy.Get());
    } else if (engine::Input::GetKeyDown(engine::KeyCode::S)) {
        PageItem* last = m_PageScrolleView->GetPage(m_PageScrolleView->PageCount() - 1);
        if (last && !last->isEmpty()) m_PageScrolleView->Delete(last->GroupAt(last->Count() - 1));
    }
}

}  // namespace dirudu
