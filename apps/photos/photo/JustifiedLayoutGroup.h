#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace dirudu::photo {

// Lays pictures of any proportions out in justified rows: one height per row, the row's pictures
// filling the width together. Rows are computed only as far as the list has been scrolled, item
// views exist only for rows in sight (the adapter makes and takes them), and rows dropped below the
// viewport go to a pool. Its own height is the computed rows plus an estimate of the rest.
// Main thread.
class JustifiedLayoutGroup : public engine::LayoutGroup {
public:
    enum class PlaceEnum { TOP = 0, BOTTOM = 1 };

    // One picture's size in pixels.
    class IItemInfo {
    public:
        virtual ~IItemInfo() = default;
        virtual int Width() const = 0;
        virtual int Height() const = 0;
    };

    // A view the adapter made for a picture; the adapter's user owns it.
    class IItemView {
    public:
        virtual ~IItemView() = default;
        virtual engine::Ref<engine::RectTransform> RectTransform() const = 0;
        virtual float UnscaledWidth() const = 0;
        virtual float UnscaledHeight() const = 0;
        virtual void SetRectTransformSize(float width, float height) = 0;
    };

    class Row {
    public:
        Row(engine::Ref<engine::RectTransform> viewport, float preferredHeight, engine::Vector2 spacing);

        std::vector<const IItemInfo*> m_Items;
        // Filled and emptied by the adapter as the row comes into and leaves sight.
        std::vector<IItemView*> m_Views;
        int ItemStartIndex = 0;
        float UnscaledWidth = 0.0f;
        engine::Vector2 TopLeft;
        float PreferredHeight = 0.0f;
        float ScaleRatio = 1.0f;
        engine::Vector2 Spacing;
        engine::Ref<engine::RectTransform> Viewport;

        float Height() const { return PreferredHeight * ScaleRatio; }
        bool IsEmpty() const { return m_Views.empty(); }
        // World corners of the first view; zero without views.
        engine::Vector3 WorldTopLeft() const;
        engine::Vector3 WorldBottomLeft() const;

        void Add(const IItemInfo* itemInfo, float rowPreferredHeight, bool addToFront);
        bool IsFull() const;
        void Rescale();
        void Reset();
    };

    class IAdapter {
    public:
        virtual ~IAdapter() = default;
        virtual void OnRowBecomeInvisible(Row& row, PlaceEnum place) = 0;
        virtual void OnRowBecomeVisible(Row& row, PlaceEnum place) = 0;
        // Null out of range.
        virtual const IItemInfo* GetItemInfo(int i) const = 0;
        virtual int Size() const = 0;
        virtual void OnValueChanged(float value) = 0;
    };

    static constexpr int MAX_ROWS_UP_FRONT = 10000;

    float rowPreferredHeight = 200.0f;
    engine::Vector2 spacing{10.0f, 10.0f};
    int estmiatedColumnsPerRow = 4;
    engine::Ref<engine::RectTransform> interiorViewport;
    engine::Ref<engine::RectTransform> exteriorViewport;
    bool enableRowRecycling = true;

    void SetAdapter(std::shared_ptr<IAdapter> adapter) { m_Adapter = std::move(adapter); }
    // Drops every row and lays the adapter's items out again from the top, then scrolls to value.
    void Init(float value);
    // After any movement of the content: rows in sight get views, rows out of sight lose them.
    void OnScroll();
    void SetValue(float v);
    // The first row in sight whose top lies at or below v of the total height.
    const Row* GetRowByValue(float v) const;
    void InitAllRows();

    float Value = 0.0f;
    float LayoutContentHeight = 0.0f;
    float LayoutContentEstimatedMarginBottom() const;
    float LayoutTotalHeight() const { return LayoutContentEstimatedMarginBottom() + LayoutContentHeight; }

    const std::vector<std::unique_ptr<Row>>& Rows() const { return m_Rows; }
    int RowSlideStart() const { return m_RowSlideStart; }
    int RowSlideEnd() const { return m_RowSlideEnd; }
    int ItemSlideEnd() const { return m_ItemSlideEnd; }
    std::size_t PoolSize() const { return m_RowPool.size(); }

    static float GetWorldTopLeftCorner(const engine::Ref<engine::RectTransform>& rect, float* x = nullptr);
    static float GetWorldBottomLeftCorner(const engine::Ref<engine::RectTransform>& rect, float* x = nullptr);
    static int Clamp(int v, int a, int b) { return v < a ? a : (v > b ? b : v); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Row* TryAddRow(int itemStart, int& itemNext);
    void SetRowLayout(Row& row, engine::Vector2 leftTop);
    void SetNextRowLayout(Row& row, const Row* prevRow);
    void SetPrevRowLayout(Row& row, const Row* nextRow);
    void RecycleRow(int i);
    Row* RowAt(int i) const;
    void FitHeight();

    std::vector<std::unique_ptr<Row>> m_Rows;
    // A stack: taking and giving back rows allocates nothing once it has grown.
    std::vector<std::unique_ptr<Row>> m_RowPool;
    int m_RowSlideStart = 0;
    int m_RowSlideEnd = 0;
    int m_ItemSlideEnd = 0;
    int m_ImagesSize = 100;
    float m_FittedHeight = -1.0f;
    std::shared_ptr<IAdapter> m_Adapter;
};

}  // namespace dirudu::photo
