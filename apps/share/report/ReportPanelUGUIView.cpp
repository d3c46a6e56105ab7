/*
 * Builds the report panel as a tree of scene objects and runs its controls. BuildView, registered
 * as a template, creates the objects and fills the view's public references; Initialize then sets
 * texts and limits, attaches the listeners and leaves submit off. From there a toggle change
 * recomputes submit through RefreshCommit, typing refreshes the counter, and Update hides the
 * placeholder while the field has focus. GetOptions reads the toggles' object names, so the names
 * CreateOptionItem assigns are what it returns.
 */
#include "apps/share/report/ReportPanelUGUIView.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/FontStyle.h"
#include "framework/uikit/LocalizedText.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/laser/LaserRaycastTarget.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;

const Color kGray(0.6f, 0.62f, 0.66f, 1.0f);

// Code points of UTF-8 text; a broken sequence counts as one byte each.
std::vector<std::uint32_t> CodePoints(const std::string& text) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0xE4 >> 4 is 0xE, so three bytes. A stray
        // continuation byte such as 0x80 matches none of the patterns and falls to 1.
        const int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 1;
        // The mask keeps the payload bits of the lead byte. For E4 B8 AD it is 0xFF >> 4 = 0x0F,
        // which leaves 4; the loop then shifts in 0x38 and 0x2D and arrives at 0x4E2D.
        std::uint32_t point = length == 1 ? byte : byte & (0xFF >> (length + 1));
        // Tested before the loop, so a sequence cut off by the end of the text is never read past
        // it.
        bool whole = i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            whole = (next & 0xC0) == 0x80;
            point = (point << 6) | (next & 0x3F);
        }
        if (!whole) {
            // Only one byte is consumed, so the bytes after a broken lead are decoded afresh. The
            // value pushed is at most 0xFF and therefore counts in CaculateCount.
            points.push_back(byte);
            ++i;
            continue;
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

Ref<engine::Text> TextAt(const std::string& name, const Ref<Transform>& parent, const Vector2& position, const Vector2& size, int fontSize,
                         const Color& color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    Ref<engine::Text> text = engine::NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetColor(color);
    // Texts stay out of raycasts, so the pointer hits the button, option or field behind them.
    text->SetRaycastTarget(false);
    return text;
}

Ref<engine::Image> ImageAt(const std::string& name, const Ref<Transform>& parent, const Vector2& position, const Vector2& size,
                           const Color& color) {
    Ref<engine::Image> image = engine::NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

Ref<engine::Button> ButtonAt(const std::string& name, const Ref<Transform>& parent, const Vector2& position, const Color& color) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {200, 56}, color);
    Ref<engine::Button> button = face->sceneObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(face);
    // Initialize finds this child by the name "Text" to set the caption, so the name must stay.
    TextAt("Text", face->transform(), {0, 0}, {200, 56}, 24, Color::white);
    face->sceneObject()->AddComponent<ARInteractiveItem>();
    return button;
}

// The panel's layout in the canvas's thousandth space: title, question, two columns of four
// reasons, the free text with its counter, cancel and submit.
Ref<SceneObject> BuildView() {
    constexpr float width = 760.0f;
    constexpr float height = 620.0f;
    Ref<SceneObject> root = SceneObject::Create("ReportViewComponent");
    // The view is added before its controls exist. Its references are filled as each control is
    // made, and nothing is wired until Initialize.
    Ref<ReportPanelUGUIView> view = root->AddComponent<ReportPanelUGUIView>();
    Ref<SceneObject> canvas = SceneObject::Create("Canvas", root->transform());
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->AddComponent<engine::GraphicRaycaster>();
    canvas->AddComponent<CanvasRaycastTarget>();
    // At 0.001 the 760 by 620 layout measures 0.76 by 0.62 in the root's space.
    canvas->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    const Ref<Transform> at = canvas->transform();
    ImageAt("Bg", at, {0, 0}, {width, height}, Color(0.12f, 0.13f, 0.16f, 0.96f));
    view->titleTxt = TextAt("Title", at, {0, 270}, {700, 50}, 30, Color::white);
    view->questionTxt = TextAt("Question", at, {0, 220}, {700, 40}, 22, kGray);
    Ref<engine::RectTransform> options = engine::NewRect("Options", at, {0, 80}, {700, 220});
    view->optionsParent = options;
    for (int i = 0; i < 8; ++i) {
        // Even indexes go left and odd ones right, and i / 2 is the row: option 5 lands at x 175,
        // y 80 - 2 * 52 = -24. The step of 52 leaves a gap of 6 between boxes 46 high.
        const Vector2 position(i % 2 == 0 ? -175.0f : 175.0f, 80.0f - static_cast<float>(i / 2) * 52.0f);
        Ref<engine::Image> box = ImageAt("Option" + std::to_string(i), options, position, {330, 46}, Color(0.2f, 0.21f, 0.25f, 1));
        Ref<engine::Image> check = ImageAt("Checkmark", box->transform(), {-140, 0}, {26, 26}, Color(0.2f, 0.45f, 0.95f, 1));
        check->SetRaycastTarget(false);
        // CreateOptionItem looks the label up by this name.
        TextAt("Label", box->transform(), {20, 0}, {260, 46}, 20, kGray, engine::TextAnchor::MiddleLeft);
        Ref<engine::Toggle> toggle = box->sceneObject()->AddComponent<engine::Toggle>();
        toggle->SetTargetGraphic(box);
        toggle->SetGraphic(check);
        box->sceneObject()->AddComponent<ARInteractiveItem>();
    }
    Ref<engine::Image> field = ImageAt("AdditionalInput", at, {0, -150}, {700, 110}, Color(0.92f, 0.93f, 0.95f, 1));
    Ref<engine::Text> typed = TextAt("Text", field->transform(), {0, 0}, {680, 100}, 20, Color::black, engine::TextAnchor::UpperLeft);
    view->placeholderTxt = TextAt("Placeholder", field->transform(), {0, 0}, {680, 100}, 20, Color(0.4f, 0.4f, 0.45f, 1),
                                  engine::TextAnchor::UpperLeft);
    view->additionalInput = field->sceneObject()->AddComponent<engine::InputField>();
    view->additionalInput->SetTextComponent(typed);
    view->additionalInput->SetPlaceholder(view->placeholderTxt);
    view->additionalInput->SetTargetGraphic(field);
    field->sceneObject()->AddComponent<LaserRaycastTarget>();
    view->countTxt = TextAt("Count", at, {300, -220}, {140, 30}, 18, kGray, engine::TextAnchor::MiddleRight);
    view->closeBtn = ButtonAt("CancelBtn", at, {-120, -270}, Color(0.32f, 0.33f, 0.37f, 1));
    view->commitBtn = ButtonAt("CommitBtn", at, {120, -270}, Color(0.2f, 0.45f, 0.95f, 1));
    return root;
}

}  // namespace

void ReportPanelUGUIView::RegisterTemplate() { engine::Templates::Register(TemplatePath, BuildView); }

// Each control is tested before use, so a view that lacks some still sets up the rest. Meant to
// run once per view: listeners are added and none removed here, so a second call would attach them
// twice.
void ReportPanelUGUIView::Initialize(const std::vector<std::string>& options) {
    if (additionalInput) {
        additionalInput->SetCharacterLimit(m_InputMaxCount);
        additionalInput->SetInteractable(true);
        if (const Ref<LaserRaycastTarget> laser = additionalInput->sceneObject()->GetComponent<LaserRaycastTarget>())
            laser->targetType = LaserRaycastTarget::TargetTypeEnum::Editable;
    }
    if (titleTxt) titleTxt->SetText(LocalizedText::GetText("share_report_title"));
    if (questionTxt) questionTxt->SetText(LocalizedText::GetText("share_report_question"));
    if (placeholderTxt) placeholderTxt->SetText(LocalizedText::GetText("share_report_input_tip"));
    const auto label = [](const Ref<engine::Button>& button, const char* key) {
        if (!button) return;
        if (const Ref<Transform> text = button->transform()->Find("Text"))
            if (const Ref<engine::Text> shown = text->sceneObject()->GetComponent<engine::Text>()) shown->SetText(LocalizedText::GetText(key));
    };
    label(closeBtn, "common_cancel");
    label(commitBtn, "share_report_submit");
    CreateOptionItem(options);

    // CreateOptionItem has just switched the toggles off without notifying, so RefreshCommit has
    // not run and submit must be disabled here.
    if (commitBtn) commitBtn->SetInteractable(false);
    if (const Ref<ARInteractiveItem> item = CommitItem()) {
        // The interactive item is switched together with the button, here and in RefreshCommit, so
        // the two agree on whether submit is available.
        item->SetEnabled(false);
        Ref<ReportPanelUGUIView> self(this);
        item->OnHover.Subscribe([self] {
            if (!self || !self->commitBtn) return;
            // The running tween is stopped first; otherwise a quick move in and out would leave
            // two tweens writing the same scale.
            self->m_CommitScale.Kill();
            self->m_CommitScale = tween::Scale(self->commitBtn->transform(), 1.2f, 0.2f);
        });
        item->OnOut.Subscribe([self] {
            if (!self || !self->commitBtn) return;
            self->m_CommitScale.Kill();
            self->m_CommitScale = tween::Scale(self->commitBtn->transform(), 1.0f, 0.2f);
        });
    }
    if (additionalInput) {
        Ref<ReportPanelUGUIView> self(this);
        additionalInput->onValueChanged().AddListener([self](const std::string& text) {
            if (self) self->CaculateCount(text);
        });
    }
    // The listener hears only later changes, so the starting count, 0/300 for an empty field, is
    // shown here.
    CaculateCount(additionalInput ? additionalInput->text() : std::string());
}

// Pairs toggles with reasons by position: the nth child that has a toggle gets the nth name and
// the nth option's text. Children without a toggle use up no index, and toggles beyond the table
// are left alone. The resulting table order of optionsTgl is what GetOptions and HasAdditionalInfo
// build on.
void ReportPanelUGUIView::CreateOptionItem(const std::vector<std::string>& options) {
    optionsTgl.clear();
    if (!optionsParent) return;
    std::size_t index = 0;
    for (int child = 0; child < optionsParent->childCount() && index < std::size(kReasonNames); ++child) {
        const Ref<SceneObject> object = optionsParent->GetChild(child)->sceneObject();
        const Ref<engine::Toggle> toggle = object->GetComponent<engine::Toggle>();
        if (!toggle) continue;
        // Replaces the build name, so "Option1" becomes "sexy". Renaming the object later would
        // change what GetOptions returns.
        object->SetName(kReasonNames[index]);
        toggle->SetIsOnWithoutNotify(false);
        optionsTgl.push_back(toggle);
        Ref<engine::Text> labelText;
        if (const Ref<Transform> labelObject = object->transform()->Find("Label")) {
            labelText = labelObject->sceneObject()->GetComponent<engine::Text>();
            // With fewer options than names, the remaining toggles keep their label text but still
            // work and report their name.
            if (labelText && index < options.size()) labelText->SetText(LocalizedText::GetText(options[index]));
        }
        Ref<ReportPanelUGUIView> self(this);
        if (const Ref<ARInteractiveItem> item = object->GetComponent<ARInteractiveItem>()) {
            item->OnHover.Subscribe([labelText] {
                if (!labelText) return;
                labelText->SetColor(Color::white);
                labelText->SetFontStyle(engine::FontStyle::Bold);
            });
            item->OnOut.Subscribe([labelText, toggle] {
                // A reason that is on keeps its highlight when the pointer leaves.
                if (!labelText || (toggle && toggle->isOn())) return;
                labelText->SetColor(kGray);
                labelText->SetFontStyle(engine::FontStyle::Normal);
            });
        }
        toggle->onValueChanged().AddListener([self, labelText, toggle](bool on) {
            if (toggle) {
                engine::ColorBlock colors = toggle->colors();
                colors.normalColor = on ? Color::white : kGray;
                toggle->SetColors(colors);
            }
            // Only switching on touches the label. After switching off it stays white and bold
            // until the next OnOut, which finds the toggle off and turns it grey.
            if (on && labelText) {
                labelText->SetColor(Color::white);
                labelText->SetFontStyle(engine::FontStyle::Bold);
            }
            if (self) self->RefreshCommit();
        });
        ++index;
    }
}

void ReportPanelUGUIView::RefreshCommit() {
    // Several reasons can be on at once, so all toggles are asked, not just the one that changed:
    // switching off one of two must leave submit enabled.
    const bool any = IsAnyToggleOn();
    if (commitBtn) commitBtn->SetInteractable(any);
    if (const Ref<ARInteractiveItem> item = CommitItem()) item->SetEnabled(any);
}

Ref<ARInteractiveItem> ReportPanelUGUIView::CommitItem() const {
    return commitBtn ? commitBtn->sceneObject()->GetComponent<ARInteractiveItem>() : nullptr;
}

std::string ReportPanelUGUIView::GetOptions() const {
    std::string names;
    // The comma goes in front of every name but the first: with the second and last reasons on,
    // the result is "sexy,other". With none on it is empty.
    for (const Ref<engine::Toggle>& toggle : optionsTgl)
        if (toggle && toggle->isOn()) names += (names.empty() ? "" : ",") + toggle->sceneObject()->name();
    return names;
}

bool ReportPanelUGUIView::IsAnyToggleOn() const {
    return std::any_of(optionsTgl.begin(), optionsTgl.end(), [](const Ref<engine::Toggle>& toggle) { return toggle && toggle->isOn(); });
}

// Looks at the last toggle found, which is "other" only when all eight were there. An empty list
// gives false.
bool ReportPanelUGUIView::HasAdditionalInfo() const { return !optionsTgl.empty() && optionsTgl.back() && optionsTgl.back()->isOn(); }

int ReportPanelUGUIView::CaculateCount(const std::string& text) {
    int count = 0;
    // Characters outside both ranges are skipped, so the counter can show less than was typed:
    // "ab" followed by U+4E2D counts 3, while U+1F600 adds nothing.
    for (const std::uint32_t point : CodePoints(text))
        if ((point >= 0x4E00 && point <= 0x9FA5) || point <= 0xFF) ++count;
    count = std::clamp(count, 0, m_InputMaxCount);
    if (countTxt) countTxt->SetText(std::to_string(count) + "/" + std::to_string(m_InputMaxCount));
    return count;
}

void ReportPanelUGUIView::Update() {
    if (!additionalInput) return;
    const bool focused = additionalInput->isFocused();
    // Acts only when focus changes, not on each frame. m_LastFocused starts as false, which
    // matches a placeholder that starts out visible.
    if (focused != m_LastFocused && placeholderTxt) placeholderTxt->sceneObject()->SetActive(!focused);
    m_LastFocused = focused;
}

void ReportPanelUGUIView::OnDestroy() {
    // Stops the scale tween so that it does not go on writing to a button that is being destroyed.
    m_CommitScale.Kill();
    if (OnDestoryEvent) {
        // Moved to a local and cleared before the call, so the handler runs at most once and may
        // reassign OnDestoryEvent without destroying the function that is executing.
        const std::function<void()> event = std::move(OnDestoryEvent);
        OnDestoryEvent = nullptr;
        event();
    }
}

}  // namespace dirudu
