// Localisation: a text lookup in the current language, and a language switch that refreshes the
// texts of a view's worth of targets.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/localization/LanguageKey.h"
#include "ui/localization/Localization.h"
#include "ui/localization/TextLocalizationTarget.h"
#include <DiruduSourceDir.h>

namespace {

// Takes the assets from the source tree's path instead of leaving the host its default folder;
// both benchmarks build their host from this.
engine::HostOptions ShippedAssets() {
    engine::HostOptions options;
    options.assetsFolder = std::string(DIRUDU_SOURCE_DIR) + "/assets";
    return options;
}

void BM_GetText(benchmark::State& state) {
    engine::Host host(ShippedAssets());
    dirudu::Localization::Reset();
    dirudu::Localization::SetLanguage("en");
    const auto& keys = dirudu::LanguageKey::All;
    std::size_t i = 0;
    for (auto _ : state) {
        // Consuming the text's size keeps the compiler from dropping the lookup.
        benchmark::DoNotOptimize(dirudu::Localization::GetText(keys[i]).size());
        // Steps through every key in turn, so the time is an average over the whole table, not one
        // key's cost.
        i = (i + 1) % keys.size();
    }
    dirudu::Localization::Reset();
}
BENCHMARK(BM_GetText);

// Switches between English and Chinese with this many text targets registered.
void BM_SetLanguage(benchmark::State& state) {
    engine::Host host(ShippedAssets());
    dirudu::Localization::Reset();
    dirudu::Localization::SetLanguage("zh");
    const auto& keys = dirudu::LanguageKey::All;
    for (int i = 0; i < state.range(0); ++i) {
        engine::Ref<engine::SceneObject> label = engine::SceneObject::Create("Label");
        // Kept inactive until its key is assigned, so the target never becomes active without one.
        label->SetActive(false);
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>();
        // Keys repeat once they run out: with 150 keys, target 150 would get key 0 again.
        label->AddComponent<dirudu::TextLocalizationTarget>()->languageKey = keys[static_cast<std::size_t>(i) % keys.size()];
        label->SetActive(true);
    }
    dirudu::Localization::SetLanguage("en");  // both tables loaded and cached
    // Matches the language just set, so the first pass switches to Chinese and every pass is a
    // real change.
    bool english = true;
    for (auto _ : state) {
        english = !english;
        dirudu::Localization::SetLanguage(english ? "en" : "zh");
    }
    // Counts refreshed targets, not switches: 10 iterations over 200 targets give 2,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Runs while the host still lives, as the host is destroyed only on return.
    dirudu::Localization::Reset();
}
BENCHMARK(BM_SetLanguage)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
