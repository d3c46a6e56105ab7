// Justified rows in a 590 x 300 viewport of world units equal to layout units.
#include "apps/photos/photo/JustifiedLayoutGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/ui/RectTransform.h"

namespace dirudu::photo {
namespace {

using engine::Ref;
using Group = JustifiedLayoutGroup;

struct Picture : Group::IItemInfo {
    Picture(int w, int h) : w(w), h(h) {}
    int Width() const override { return w; }
    int Height() const override { return h; }
    int w, h;
};

// Holds the item's own size apart from its rect, so a test can read what the layout wrote to the
// rect. SetRectTransformSize is a no-op here, so sizes seen on the rect did not come through it.
struct View : Group::IItemView {
    Ref<engine::RectTransform> rect;
    float w = 0, h = 0;
    Ref<engine::RectTransform> RectTransform() const override { return rect; }
    float UnscaledWidth() const override { return w; }
    float UnscaledHeight() const override { return h; }
    void SetRectTransformSize(float, float) override {}
};

// Makes a view per item of a row in sight and takes them back when it leaves.
class Adapter : public Group::IAdapter {
public:
    // The pictures are moved in and the vector is not changed afterwards, which keeps the pointers
    // handed out by GetItemInfo valid for the adapter's lifetime.
    Adapter(std::vector<Picture> pictures, Ref<engine::Transform> content)
        : m_Pictures(std::move(pictures)), m_Content(std::move(content)) {}
    void OnRowBecomeInvisible(Group::Row& row, Group::PlaceEnum) override {
        for (Group::IItemView* view : row.m_Views) {
            // The downcast holds because the views in a row were put there by OnRowBecomeVisible,
            // which makes nothing but View objects.
            auto* own = static_cast<View*>(view);
            own->rect->sceneObject()->SetActive(false);
            m_Pool.push_back(own);
        }
        // Counted before the clear below; the other way round the size would be 0 and live would
        // never fall.
        live -= static_cast<int>(row.m_Views.size());
        row.m_Views.clear();
    }
    void OnRowBecomeVisible(Group::Row& row, Group::PlaceEnum) override {
        for (const Group::IItemInfo* info : row.m_Items) {
            View* view = nullptr;
            // A pooled view is taken from the back and switched on again; a new scene object is
            // made only when the pool is empty.
            if (!m_Pool.empty()) {
                view = m_Pool.back();
                m_Pool.pop_back();
                view->rect->sceneObject()->SetActive(true);
            } else {
                // The unique_ptr keeps a View at a fixed address while this vector grows, so the
                // raw pointers in rows and in the pool stay good.
                m_Views.push_back(std::make_unique<View>());
                view = m_Views.back().get();
                view->rect = engine::SceneObject::Create("Item", m_Content)->AddComponent<engine::RectTransform>();
            }
            view->w = static_cast<float>(info->Width());
            view->h = static_cast<float>(info->Height());
            row.m_Views.push_back(view);
        }
        // Counts items, which equals the views just pushed as long as the row came in with no
        // views. OnRowBecomeInvisible leaves it that way.
        live += static_cast<int>(row.m_Items.size());
    }
    const Group::IItemInfo* GetItemInfo(int i) const override {
        // An index outside 0 to Size() - 1 yields null rather than an out-of-range read.
        return i >= 0 && i < Size() ? &m_Pictures[static_cast<std::size_t>(i)] : nullptr;
    }
    int Size() const override { return static_cast<int>(m_Pictures.size()); }
    void OnValueChanged(float value) override { values.push_back(value); }

    int live = 0;
    std::vector<float> values;

private:
    std::vector<Picture> m_Pictures;
    Ref<engine::Transform> m_Content;
    std::vector<std::unique_ptr<View>> m_Views;
    std::vector<View*> m_Pool;
};

class JustifiedLayoutGroupTest : public ::testing::Test {
protected:
    // The content hangs under the viewport and is as wide as it, 590, with a height of 0 to begin
    // with. The same rect serves as interior and exterior viewport, so rows have no margin around
    // the visible area in which they would be kept.
    void SetUp() override {
        m_Viewport = engine::SceneObject::Create("Viewport")->AddComponent<engine::RectTransform>();
        m_Viewport->SetSizeDelta({590, 300});
        Ref<engine::SceneObject> content = engine::SceneObject::Create("Content", m_Viewport);
        content->AddComponent<engine::RectTransform>();
        m_Group = content->AddComponent<Group>();
        m_Group->rectTransform()->SetSizeDelta({590, 0});
        m_Group->interiorViewport = m_Viewport;
        m_Group->exteriorViewport = m_Viewport;
        m_Group->rowPreferredHeight = 150;
    }
    std::shared_ptr<Adapter> Fill(std::vector<Picture> pictures) {
        auto adapter = std::make_shared<Adapter>(std::move(pictures), m_Group->transform());
        m_Group->SetAdapter(adapter);
        m_Group->Init(0);
        return adapter;
    }
    // A positive y moves the content up, so y is the distance scrolled down the list.
    void ScrollTo(float y) {
        m_Group->rectTransform()->SetAnchoredPosition({0, y});
        m_Group->OnScroll();
    }
    // RowSlideStart and RowSlideEnd form a half-open range of indices into Rows(): with 0 and 2
    // the tops of rows 0 and 1 are returned.
    std::vector<float> Tops() const {
        std::vector<float> tops;
        for (int i = m_Group->RowSlideStart(); i < m_Group->RowSlideEnd(); ++i)
            tops.push_back(m_Group->Rows()[static_cast<std::size_t>(i)]->TopLeft.y);
        return tops;
    }

    engine::Host m_Host;
    Ref<engine::RectTransform> m_Viewport;
    Ref<Group> m_Group;
};

TEST_F(JustifiedLayoutGroupTest, RowsFillTheWidthAndAShortLastRowKeepsThePreferredHeight) {
    struct Case {
        std::vector<Picture> pictures;
        float preferred;
        float unscaled;
        float ratio;
        bool full;
    };
    // Three 400 x 300 pictures are 200 wide each at height 150, 600 together; two gaps of 10 leave
    // 570 of the 590, hence 570 / 600 = 0.95. The single 1000 x 100 picture has no gap to
    // subtract, so it shrinks by 590 / 1500. Rows that do not reach the width keep a ratio of 1.
    for (const Case& c : std::vector<Case>{
             {{{400, 300}, {400, 300}, {400, 300}}, 150, 600, 0.95f, true},
             {{{100, 100}}, 150, 150, 1.0f, false},
             {{{1000, 100}}, 150, 1500, 590.0f / 1500.0f, true},
             {{{2, 3}}, 3, 2, 1.0f, false},
             {{{5, 2}}, 1, 2, 1.0f, false},  // 2.5 rounds to the even 2
         }) {
        Group::Row row(m_Viewport, c.preferred, {10, 10});
        // The row is given the address of the picture in the case table, which outlives the row.
        for (const Picture& picture : c.pictures) row.Add(&picture, c.preferred, false);
        row.Rescale();
        EXPECT_FLOAT_EQ(row.UnscaledWidth, c.unscaled);
        EXPECT_FLOAT_EQ(row.ScaleRatio, c.ratio) << c.unscaled;
        EXPECT_EQ(row.IsFull(), c.full) << c.unscaled;
    }

    // A picture wider than the viewport after two small ones closes their row.
    std::shared_ptr<Adapter> adapter = Fill({{100, 100}, {100, 100}, {2000, 100}, {100, 100}});
    // The two squares take 150 each and leave room, so the 2000 x 100 picture, 3000 wide at height
    // 150, still joins them and fills row 0. Item 3 then starts row 1.
    ASSERT_EQ(m_Group->Rows().size(), 2u);
    EXPECT_EQ(m_Group->Rows()[0]->m_Items.size(), 3u);
    EXPECT_EQ(m_Group->Rows()[1]->ItemStartIndex, 3);
    EXPECT_FLOAT_EQ(m_Group->Rows()[1]->Height(), 150.0f) << "the short last row is not stretched";
    const Ref<engine::RectTransform> last = m_Group->Rows()[1]->m_Views[0]->RectTransform();
    EXPECT_FLOAT_EQ(last->anchoredPosition().x, 0.0f) << "left-aligned";
    EXPECT_FLOAT_EQ(last->sizeDelta().x, 150.0f);
}

TEST_F(JustifiedLayoutGroupTest, ScrollingAwayAndBackShowsTheSameRowsAtTheSamePlaces) {
    std::shared_ptr<Adapter> adapter = Fill(std::vector<Picture>(60, Picture(400, 300)));
    // Rows of three at 142.5; the third, wholly below the 300 of the viewport, is dropped again.
    EXPECT_EQ(m_Group->RowSlideEnd(), 2);
    EXPECT_EQ(adapter->live, 6);
    // Scaled by 0.95 a row is 142.5 high; with the gap of 10 the second starts at 152.5. A third
    // would start at 305, past the viewport's 300.
    EXPECT_EQ(Tops(), (std::vector<float>{0.0f, 152.5f}));
    ASSERT_FALSE(adapter->values.empty());
    EXPECT_FLOAT_EQ(m_Group->Value, 0.0f);

    // One jump of several viewports adds and hides several rows in one call.
    ScrollTo(1000);
    // Rows repeat every 152.5, so at 1000 row 5 has ended at 905 and row 6, from 915 to 1057.5, is
    // the first still in sight. The checks leave some slack around that.
    EXPECT_GT(m_Group->RowSlideStart(), 3);
    EXPECT_LE(m_Group->RowSlideEnd() - m_Group->RowSlideStart(), 4);
    // Three views per visible row shows that the rows jumped over gave theirs back.
    EXPECT_EQ(adapter->live, 3 * (m_Group->RowSlideEnd() - m_Group->RowSlideStart()));
    EXPECT_GT(m_Group->Value, 0.0f);
    const float height = m_Group->LayoutTotalHeight();
    EXPECT_GT(height, m_Group->LayoutContentHeight) << "the rest is estimated";

    ScrollTo(0);
    EXPECT_EQ(m_Group->RowSlideStart(), 0);
    EXPECT_EQ(Tops(), (std::vector<float>{0.0f, 152.5f}));
    EXPECT_EQ(adapter->live, 6);
    EXPECT_EQ(m_Group->Rows().size(), 2u) << "rows below the viewport went back to the pool";
    EXPECT_GT(m_Group->PoolSize(), 0u);
}

TEST_F(JustifiedLayoutGroupTest, AnEmptyListHasNoRowsAndReportsNoValue) {
    std::shared_ptr<Adapter> adapter = Fill({});
    EXPECT_TRUE(m_Group->Rows().empty());
    // With no items the adapter is not told a value at all, not even 0.
    EXPECT_TRUE(adapter->values.empty());
    EXPECT_EQ(m_Group->GetRowByValue(0.5f), nullptr);

    // Content shorter than the viewport scrolls nowhere: the value is 0, not a division by zero.
    adapter = Fill({{400, 300}});
    // A 400 x 300 picture makes one row 150 high in a viewport of 300. The second Fill swaps the
    // adapter on the same group, and its Init reports exactly once.
    ASSERT_EQ(adapter->values.size(), 1u);
    EXPECT_FLOAT_EQ(adapter->values[0], 0.0f);
}

}  // namespace
}  // namespace dirudu::photo
