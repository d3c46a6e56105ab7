#pragma once

#include <array>
#include <random>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "home/icons/pages/GroupBase.h"

namespace dirudu {

class PageScrolleView;

// A coloured block of the page view test scene: a random width of three, its first/last flag
// shown as text, and keys that act on the pages while the pointer is over it (I inserts a copy
// after it, D deletes it, T appends a copy, S deletes the last block of the last page).
class TestGroupItem : public GroupBase, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    engine::Ref<engine::TextMesh> flagTxt;
    engine::Ref<engine::MeshRenderer> image;
    std::array<float, 3> widths{0.2f, 0.3f, 0.4f};
    engine::Ref<dirudu::PageScrolleView> m_PageScrolleView;
    bool isHover = false;

    // The random source of every block, so that a run can repeat itself.
    static std::mt19937& Generator();

    float Width() const override { return m_Width; }
    void SetWidth(float width) override;
    float Height() const override { return m_Height; }
    void SetHeight(float height) override;
    void Fade(float alpha) override;
    void Random();
    // The text the flags give: "First", "Last" or "None".
    const char* FlagText() const;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void Update() override;

private:
    // A randomised copy made from the template.
    engine::Ref<TestGroupItem> MakeCopy() const;

    float m_Width = 0.0f;
    float m_Height = 0.0f;
};

}  // namespace dirudu
