#pragma once

#include <string>
#include <vector>

#include "engine/ui/UIEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Image;
class RectTransform;
class Sprite;
class Text;
class Toggle;

// A button that shows the chosen option and, when clicked, a list of all options to choose
// from. The list is the template rectangle (kept inactive until shown) whose content receives
// one item per option, built from the item template path (a template whose root carries a
// Toggle; its "Item Label" text and "Item Image" image show the option). A click outside the
// list closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };
    using DropdownEvent = UIEvent<int>;

    const Ref<RectTransform>& templateRect() const { return m_Template; }
    void SetTemplate(const Ref<RectTransform>& value);
    // Where the items go; the template itself when unset.
    const Ref<RectTransform>& content() const { return m_Content; }
    void SetContent(const Ref<RectTransform>& value) { m_Content = value; }
    const std::string& itemTemplate() const { return m_ItemTemplate; }
    void SetItemTemplate(std::string path) { m_ItemTemplate = std::move(path); }
    const Ref<Text>& captionText() const { return m_CaptionText; }
    void SetCaptionText(const Ref<Text>& value);
    const Ref<Image>& captionImage() const { return m_CaptionImage; }
    void SetCaptionImage(const Ref<Image>& value);

    const std::vector<OptionData>& options() const { return m_Options; }
    void SetOptions(std::vector<OptionData> value);
    void AddOptions(const std::vector<OptionData>& values);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<Ref<Sprite>>& images);
    void ClearOptions();

    int value() const { return m_Value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    DropdownEvent& onValueChanged() { return m_OnValueChanged; }

    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return !m_Items.empty() || static_cast<bool>(m_Blocker); }
    // The items of the open list, in option order.
    const std::vector<Ref<Toggle>>& items() const { return m_Items; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void RemoveList();
    void Set(int value, bool sendCallback);
    void OnSelectItem(const Ref<Toggle>& toggle);

    Ref<RectTransform> m_Template;
    Ref<RectTransform> m_Content;
    std::string m_ItemTemplate;
    Ref<Text> m_CaptionText;
    Ref<Image> m_CaptionImage;
    std::vector<OptionData> m_Options;
    int m_Value = 0;
    DropdownEvent m_OnValueChanged;
    std::vector<Ref<Toggle>> m_Items;
    Ref<SceneObject> m_Blocker;
};

} // namespace engine
