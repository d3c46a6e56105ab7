/*
 * Finds, adds and removes icon bundles in the app list's stored bundles when that model is alive
 * and offers them, else in a list of its own. Lookup, label numbering, adding and removal all
 * reach the list through GetAllBundleInfos, so they share one rule for which list is in use. A new
 * bundle gets a numbered localized label and a random name.
 */
#include "home/icons/bundles/BundleInfoProxy.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <random>

#include "framework/applist/AppInfoProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/uikit/LocalizedText.h"
#include "mvc/Facade.h"

namespace dirudu {

BundleInfoProxy::BundleInfoProxy() : mvc::Proxy(NAME) {}

void BundleInfoProxy::OnRegister() {
    // The frame's app list is the only one registered; the icon facade holds none.
    if (m_AppInfoProxy.expired()) m_AppInfoProxy = FacadeRefer::FrameFacade()->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME);
}

// The list is chosen anew on each call, so take the reference for one operation rather than keep
// it; changes made through it land in the chosen list itself.
std::vector<BundleInfo>& BundleInfoProxy::GetAllBundleInfos() {
    if (std::shared_ptr<AppInfoProxy> apps = m_AppInfoProxy.lock())
        if (std::vector<BundleInfo>* stored = apps->StoredBundleInfos()) return *stored;
    return m_BundleInfos;
}

// The result points into the list, so it must not be used after a bundle is added or removed; null
// when no name matches.
BundleInfo* BundleInfoProxy::GetBundleInfo(const std::string& name) {
    std::vector<BundleInfo>& bundles = GetAllBundleInfos();
    auto it = std::find_if(bundles.begin(), bundles.end(), [&](const BundleInfo& bundle) { return bundle.name == name; });
    return it == bundles.end() ? nullptr : &*it;
}

BundleInfo* BundleInfoProxy::GetBundleInfo(const std::vector<std::string>& packageNames) {
    std::vector<BundleInfo>& bundles = GetAllBundleInfos();
    auto it = std::find_if(bundles.begin(), bundles.end(), [&](const BundleInfo& bundle) { return bundle.Equals(packageNames); });
    return it == bundles.end() ? nullptr : &*it;
}

// Packages that already match a bundle give that bundle back unchanged, its label and name kept.
BundleInfo& BundleInfoProxy::AddBundleInfo(const std::vector<std::string>& packageNames) {
    if (BundleInfo* existing = GetBundleInfo(packageNames)) return *existing;
    BundleInfo bundle;
    bundle.label = CalculateBundleLabel();
    bundle.name = NewBundleName();
    bundle.packageNames = packageNames;
    std::vector<BundleInfo>& bundles = GetAllBundleInfos();
    bundles.push_back(std::move(bundle));
    return bundles.back();
}

// Goes one past the largest number in use and leaves gaps unfilled: with the prefix "Folder ",
// labels "Folder 1" and "Folder 3" give "Folder 4", and no numbered label gives "Folder 1".
std::string BundleInfoProxy::CalculateBundleLabel() {
    const std::string prefix = LocalizedText::GetText(DEFAULT_NAME_KEY) + " ";
    // 64 bits: a label renamed to the largest 32-bit number still has a next one.
    std::int64_t largest = 0;
    for (const BundleInfo& bundle : GetAllBundleInfos()) {
        if (!bundle.label.starts_with(prefix)) continue;
        const char* first = bundle.label.data() + prefix.size();
        const char* last = bundle.label.data() + bundle.label.size();
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        // The number must fill the whole rest of the label, so "Folder 2b" is passed over.
        if (error == std::errc() && end == last && first != last) largest = std::max(largest, value);
    }
    return prefix + std::to_string(largest + 1);
}

void BundleInfoProxy::RemoveBundleInfo(const std::string& name) {
    std::vector<BundleInfo>& bundles = GetAllBundleInfos();
    auto it = std::find_if(bundles.begin(), bundles.end(), [&](const BundleInfo& bundle) { return bundle.name == name; });
    if (it != bundles.end()) bundles.erase(it);
}

std::string BundleInfoProxy::NewBundleName() {
    // One generator per thread, seeded at its first use, needs no lock.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 8) {
        const std::uint64_t word = random();
        for (int j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // A random (version 4, variant 1) identifier.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char digits[] = "0123456789abcdef";
    std::string name = NAME_PREFIX;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 group the hex digits 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) name += '-';
        name += digits[bytes[i] >> 4];
        name += digits[bytes[i] & 0x0F];
    }
    return name;
}

}  // namespace dirudu
