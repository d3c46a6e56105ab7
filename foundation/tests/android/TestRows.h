#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/android/natives/RowDescriptor.h"

namespace dirudu::testing {

// The row class of the selection examples: Id, DisplayName and the boolean Visible.
struct PhotoRow {
    static constexpr const char* RowClassName = "PhotoRow";
    int32_t Id = 0;
    std::string DisplayName;
    bool Visible = false;

    static void DescribeRow(RowBuilder<PhotoRow>& row)
    {
        row.Property("Id", &PhotoRow::Id, DataTablePropertyAttribute("_id"))
            .Property("DisplayName", &PhotoRow::DisplayName, DataTablePropertyAttribute("_display_name"))
            .Property("Visible", &PhotoRow::Visible, DataTablePropertyAttribute("visible"));
    }
};

// A row with every supported reader type and one unmarked property.
struct WideRow {
    static constexpr const char* RowClassName = "WideRow";
    int32_t Id = 0;
    int64_t BucketId = 0;
    std::string Name;
    double Latitude = 0;
    float Ratio = 0;
    bool Hidden = false;

    static void DescribeRow(RowBuilder<WideRow>& row)
    {
        row.Property("Id", &WideRow::Id, DataTablePropertyAttribute("_id"))
            .Property("BucketId", &WideRow::BucketId)
            .Property("Name", &WideRow::Name, DataTablePropertyAttribute("name"))
            .Property("Latitude", &WideRow::Latitude)
            .Property("Ratio", &WideRow::Ratio)
            .Property("Hidden", &WideRow::Hidden);
    }
};

// Rows of a settings table: integer id and two texts.
struct SettingRow {
    static constexpr const char* RowClassName = "SettingRow";
    int32_t id = 0;
    std::string name;
    std::string value;

    static void DescribeRow(RowBuilder<SettingRow>& row)
    {
        row.Property("id", &SettingRow::id, DataTablePropertyAttribute("_id"))
            .Property("name", &SettingRow::name)
            .Property("value", &SettingRow::value);
    }
};

// A property type no converter supports.
struct TaggedRow {
    static constexpr const char* RowClassName = "TaggedRow";
    int32_t Id = 0;
    std::vector<int> Tags;

    static void DescribeRow(RowBuilder<TaggedRow>& row)
    {
        row.Property("Id", &TaggedRow::Id, DataTablePropertyAttribute("_id")).Property("Tags", &TaggedRow::Tags);
    }
};

// Rows of the test provider's photo table as read; Width is unmarked.
struct GalleryRow {
    static constexpr const char* RowClassName = "GalleryRow";
    int32_t Id = 0;
    std::string DisplayName;
    bool Visible = false;
    int32_t Width = 0;

    static void DescribeRow(RowBuilder<GalleryRow>& row)
    {
        row.Property("Id", &GalleryRow::Id, DataTablePropertyAttribute("_id"))
            .Property("DisplayName", &GalleryRow::DisplayName, DataTablePropertyAttribute("_display_name"))
            .Property("Visible", &GalleryRow::Visible, DataTablePropertyAttribute("visible"))
            .Property("Width", &GalleryRow::Width);
    }
};

// The same rows as written: the content-values converter writes only 32-bit integers and texts.
struct NewPhoto {
    static constexpr const char* RowClassName = "NewPhoto";
    int32_t Id = 0;
    std::string DisplayName;
    int32_t Visible = 1;
    int32_t Width = 100;

    static void DescribeRow(RowBuilder<NewPhoto>& row)
    {
        row.Property("Id", &NewPhoto::Id, DataTablePropertyAttribute("_id"))
            .Property("DisplayName", &NewPhoto::DisplayName, DataTablePropertyAttribute("_display_name"))
            .Property("Visible", &NewPhoto::Visible, DataTablePropertyAttribute("visible"))
            .Property("Width", &NewPhoto::Width);
    }
};

} // namespace dirudu::testing
