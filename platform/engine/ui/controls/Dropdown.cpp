/*
 * Keeps a list of options with one chosen index, mirrors that option into a caption text and
 * image, and opens a pick list on a left click. Show activates the template on its own high-sorted
 * canvas, puts a transparent click catcher under it and builds one toggle per option. A toggle
 * change reaches OnSelectItem, which turns the toggle's place in m_Items into the new value and
 * closes the list. Hide and OnDisable both tear down through RemoveList. m_Items and m_Blocker
 * together form the open state that IsExpanded reads.
 */
#include "engine/ui/controls/Dropdown.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

namespace {

// The list sorts above everything of its canvas; the blocker just below it.
constexpr int kListSortingOrder = 30000;

// Returns the first component with that name, or an empty ref, which lets Show treat an item's
// label and image as optional.
template <class T>
Ref<T> FindNamed(const Ref<SceneObject>& root, const std::string& childName)
{
    for (const auto& c : root->GetComponentsInChildren<T>(true))
        if (c && c->name() == childName)
            return c;
    return Ref<T>();
}

// Picks the first canvas in the parent list that is a root or sorts on its own, and falls back to
// the last one found. An empty result makes Show give up.
Ref<Canvas> RootCanvasOf(const Component& c)
{
    auto canvases = c.GetComponentsInParent<Canvas>(false);
    if (canvases.empty())
        return Ref<Canvas>();
    for (const auto& canvas : canvases)
        if (canvas->isRootCanvas() || canvas->overrideSorting())
            return canvas;
    return canvases.back();
}

} // namespace

void Dropdown::SetTemplate(const Ref<RectTransform>& value)
{
    m_Template = value;
    if (m_Template)
        m_Template->sceneObject()->SetActive(false);
}

void Dropdown::SetCaptionText(const Ref<Text>& value)
{
    m_CaptionText = value;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(const Ref<Image>& value)
{
    m_CaptionImage = value;
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<OptionData> value)
{
    m_Options = std::move(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& values)
{
    m_Options.insert(m_Options.end(), values.begin(), values.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const auto& t : texts)
        m_Options.push_back(OptionData{t, Ref<Sprite>()});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Ref<Sprite>>& images)
{
    for (const auto& i : images)
        m_Options.push_back(OptionData{std::string(), i});
    RefreshShownValue();
}

// Resets the index along with the options and raises no value event.
void Dropdown::ClearOptions()
{
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback)
{
    // An unchanged value ends here without an event, so picking the option already chosen just
    // closes the list.
    if (value == m_Value || m_Options.empty())
        return;
    // With three options, 7 becomes 2 and -1 becomes 0.
    m_Value = std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
    RefreshShownValue();
    if (sendCallback)
        m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::RefreshShownValue()
{
    // Stays default-built when there are no options, which blanks the caption text and switches
    // the caption image off.
    OptionData shown;
    if (!m_Options.empty())
        shown = m_Options[static_cast<std::size_t>(std::clamp(m_Value, 0, static_cast<int>(m_Options.size()) - 1))];
    if (m_CaptionText)
        m_CaptionText->SetText(shown.text);
    if (m_CaptionImage) {
        m_CaptionImage->SetSprite(shown.image);
        m_CaptionImage->SetEnabled(static_cast<bool>(shown.image));
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left)
        return;
    Show();
}

void Dropdown::Show()
{
    // The IsExpanded test keeps a second Show from creating another blocker and losing the
    // reference to the first.
    if (!IsActive() || !IsInteractable() || IsExpanded())
        return;
    if (!m_Template) {
        Debug::LogError("The dropdown template is not assigned: " + name());
        return;
    }
    // Tested before anything is created or activated, so a failed Show leaves no blocker behind.
    if (m_ItemTemplate.empty() || !Templates::Exists(m_ItemTemplate)) {
        Debug::LogError("The dropdown item template is not valid: " + m_ItemTemplate);
        return;
    }
    Ref<Canvas> root = RootCanvasOf(*this);
    if (!root)
        return;

    Ref<SceneObject> list = m_Template->sceneObject();
    // The canvas and raycaster stay on the template after the list closes, so later calls find
    // them and add nothing.
    Ref<Canvas> listCanvas = list->GetComponent<Canvas>();
    if (!listCanvas)
        listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingLayerID(root->sortingLayerID());
    listCanvas->SetSortingOrder(kListSortingOrder);
    if (!list->GetComponent<GraphicRaycaster>())
        list->AddComponent<GraphicRaycaster>();

    // The blocker covers the root canvas under the list and closes it when clicked.
    Ref<RectTransform> blockerRect;
    {
        Ref<SceneObject> blocker = SceneObject::Create("Blocker", root->transform());
        blockerRect = blocker->AddComponent<RectTransform>();
        // Opposite corner anchors with a zero size delta stretch the blocker over the whole parent
        // rectangle.
        blockerRect->SetAnchorMin(Vector2(0, 0));
        blockerRect->SetAnchorMax(Vector2(1, 1));
        blockerRect->SetSizeDelta(Vector2());
        Ref<Canvas> c = blocker->AddComponent<Canvas>();
        c->SetOverrideSorting(true);
        c->SetSortingLayerID(root->sortingLayerID());
        c->SetSortingOrder(kListSortingOrder - 1);
        blocker->AddComponent<GraphicRaycaster>();
        // Alpha zero keeps the image invisible while still giving the button a graphic that can be
        // hit.
        blocker->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0));
        Ref<Dropdown> self(this);
        blocker->AddComponent<Button>()->onClick().AddListener([self] {
            if (self)
                self->Hide();
        });
        m_Blocker = blocker;
    }

    list->SetActive(true);
    Ref<RectTransform> content = m_Content ? m_Content : m_Template;
    m_Items.clear();
    float itemHeight = 0.0f;
    for (std::size_t i = 0; i < m_Options.size(); ++i) {
        Ref<SceneObject> itemObject = Templates::Instantiate(m_ItemTemplate, content->transform());
        Ref<Toggle> toggle = itemObject ? itemObject->GetComponent<Toggle>() : Ref<Toggle>();
        if (!toggle) {
            Debug::LogError("The dropdown item template has no Toggle at its root: " + m_ItemTemplate);
            if (itemObject)
                Object::DestroyImmediate(itemObject);
            continue;
        }
        itemObject->SetName("Item " + std::to_string(i) + ": " + m_Options[i].text);
        if (Ref<Text> label = FindNamed<Text>(itemObject, "Item Label"))
            label->SetText(m_Options[i].text);
        if (Ref<Image> image = FindNamed<Image>(itemObject, "Item Image")) {
            image->SetSprite(m_Options[i].image);
            image->SetEnabled(static_cast<bool>(m_Options[i].image));
        }
        // Set without notifying, and before the listener is added, because a change event here
        // would select the item and close the half-built list.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
        Ref<Dropdown> self(this);
        toggle->onValueChanged().AddListener([self, toggle](bool) {
            if (self)
                self->OnSelectItem(toggle);
        });
        // Items stack from the top of the content.
        Ref<RectTransform> rt = toggle->transform().As<RectTransform>();
        if (rt) {
            // Read before the anchors move, since a vertically stretched item would change height
            // with them. For height 20, pivot 0.5 and i = 2 the position is -40 - 10 = -50, which
            // puts the item's top edge at -40.
            itemHeight = rt->rect().height;
            rt->SetAnchorMin(Vector2(rt->anchorMin().x, 1.0f));
            rt->SetAnchorMax(Vector2(rt->anchorMax().x, 1.0f));
            rt->SetAnchoredPosition(
                Vector2(rt->anchoredPosition().x, -itemHeight * static_cast<float>(i) - itemHeight * (1.0f - rt->pivot().y)));
        }
        m_Items.push_back(toggle);
    }
    // Only a separate content rectangle is resized; the template keeps its own size when it holds
    // the items itself.
    if (content != m_Template && content) {
        Vector2 size = content->sizeDelta();
        size.y = itemHeight * static_cast<float>(m_Items.size());
        content->SetSizeDelta(size);
    }
    if (m_Value >= 0 && m_Value < static_cast<int>(m_Items.size()))
        m_Items[static_cast<std::size_t>(m_Value)]->Select();
}

// Runs for a toggle going off as well as on. Clicking the chosen item switches it off, so it is
// switched on again without an event before its index is applied.
void Dropdown::OnSelectItem(const Ref<Toggle>& toggle)
{
    if (!toggle)
        return;
    if (!toggle->isOn())
        toggle->SetIsOnWithoutNotify(true);
    auto it = std::find(m_Items.begin(), m_Items.end(), toggle);
    if (it != m_Items.end())
        SetValue(static_cast<int>(it - m_Items.begin()));
    Hide();
}

// The shown list's items and blocker go; the template hides again.
void Dropdown::RemoveList()
{
    // m_Items is emptied before the items are destroyed, so the loop works on a copy and the
    // member never lists destroyed items.
    auto items = m_Items;
    m_Items.clear();
    for (const auto& item : items)
        if (item)
            Object::Destroy(item->sceneObject());
    if (m_Template)
        m_Template->sceneObject()->SetActive(false);
    if (m_Blocker)
        Object::Destroy(m_Blocker);
    m_Blocker = Ref<SceneObject>();
}

void Dropdown::Hide()
{
    RemoveList();
    // Takes the selection back from the list item that had it, unless the dropdown is no longer
    // active.
    if (IsActive())
        Select();
}

void Dropdown::OnDisable()
{
    // Calls RemoveList and not Hide, as a dropdown being disabled should not select itself.
    RemoveList();
    Selectable::OnDisable();
}

} // namespace engine
