/*
 * Keeps a map of tiles by package name and lays out the object's children in centred rows.
 * UpdatePackages shows and removes tiles without arranging and then schedules a single arrangement
 * for the whole batch. The layout goes by the children themselves and not by the map, so a
 * repeated run puts right whatever has been added or taken away since.
 */
#include "home/icons/launcher/IconLayoutManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "home/icons/launcher/AndroidPackage.h"
#include "home/icons/launcher/AppInfoItem.h"
#include "tween/TransformTweens.h"

namespace dirudu {

engine::Ref<IconLayoutManager> IconLayoutManager::s_Instance;

engine::Ref<IconLayoutManager> IconLayoutManager::Instance() { return s_Instance; }

void IconLayoutManager::Awake() {
    // The manager that woke last is the one Instance returns.
    s_Instance = engine::Ref<IconLayoutManager>(this);
    InvokeRepeating("ArrangeIcons", [this] { ArrangeIcons(); }, 2.0f, 2.0f);
}

void IconLayoutManager::OnDestroy() {
    // A manager that a newer one has replaced must not clear the newer one's entry.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void IconLayoutManager::UpdatePackages(const std::vector<std::shared_ptr<AndroidPackage>>& installed,
                                       const std::vector<std::shared_ptr<AndroidPackage>>& uninstalled) {
    // Installed packages go first, so a package in both lists ends up removed.
    for (const std::shared_ptr<AndroidPackage>& package : installed)
        if (package) ShowIcon(*package, false);
    for (const std::shared_ptr<AndroidPackage>& package : uninstalled)
        if (package) RemoveIcon(*package, false);
    if (!installed.empty() || !uninstalled.empty()) Invoke("ArrangeIconsOnce", [this] { ArrangeIcons(); }, 0.1f);
}

void IconLayoutManager::ShowIcon(AndroidPackage& package, bool rearrange) {
    engine::Ref<AppInfoItem> icon = package.LoadIcon();
    // A package that gives no tile is left out of the map, and no arrangement follows.
    if (!icon) return;
    icon->transform()->SetParent(transform(), true);
    m_Icons[package.packageInfo().packageName] = icon;
    if (rearrange) ArrangeIcons();
}

void IconLayoutManager::RemoveIcon(AndroidPackage& package, bool rearrange) {
    m_Icons.erase(package.packageInfo().packageName);
    // Detached at once, so that the rows close up before the end of the frame destroys it.
    if (const engine::Ref<AppInfoItem>& icon = package.Icon()) icon->transform()->SetParent(nullptr, true);
    package.RemoveIcon();
    if (rearrange) ArrangeIcons();
}

// For index 6 of 7, row and column are both 1 and the row holds 2, so x = (1 - 1) * 2.7 + 1.35 =
// 1.35 and y = 2.5. A full row runs from -5.4 to 5.4.
engine::Vector3 IconLayoutManager::TilePosition(int index, int count) {
    const int row = index / ROW_LENGTH;
    const int column = index % ROW_LENGTH;
    // The last row holds the rest when it is not full.
    const int inRow = count % ROW_LENGTH != 0 && row == count / ROW_LENGTH ? count % ROW_LENGTH : ROW_LENGTH;
    float x = static_cast<float>(column - inRow / 2) * COLUMN_SPACING;
    // An even row has no middle tile, so it is shifted by half a column to stay centred.
    if (inRow % 2 == 0) x += COLUMN_SPACING / 2.0f;
    return {x, static_cast<float>(row) * ROW_SPACING, 0.0f};
}

void IconLayoutManager::ArrangeIcons() {
    const engine::Ref<engine::Transform> layout = transform();
    // Every child takes a place, in child order, whether or not it is in m_Icons.
    const int count = layout->childCount();
    for (int i = 0; i < count; ++i) tween::LocalMove(layout->GetChild(i), TilePosition(i, count), ARRANGE_DURATION);
}

}  // namespace dirudu
