/*
 * Keeps one process-wide table of sorting layers behind a mutex and answers queries by scanning
 * it. Define rebuilds the list, while a separate record of the names seen so far keeps ids steady
 * from one rebuild to the next. Unknown ids and names give 0, the same answer as the default
 * layer, so a caller that must tell them apart asks IsValid about the id.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

struct Table {
    std::mutex mutex;
    std::vector<SortingLayer> layers{SortingLayer{0, "Default", 0}};
    int nextId = 1;
    // Unlike layers, this is not cleared by Define: a name that is dropped and later listed again
    // gets its old id back.
    std::vector<std::pair<std::string, int>> knownIds{{"Default", 0}};
};

Table& GetTable()
{
    static Table table;
    return table;
}

} // namespace

void SortingLayer::Define(const std::vector<std::string>& namesInOrder)
{
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    std::vector<std::string> names = namesInOrder;
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    t.layers.clear();
    for (const auto& name : names) {
        // A repeated name keeps its first place. Values come from the size of the list built so
        // far, so skipping leaves no gap.
        if (std::any_of(t.layers.begin(), t.layers.end(), [&](const SortingLayer& l) { return l.name == name; }))
            continue;
        int id = -1;
        for (const auto& [known, knownId] : t.knownIds)
            if (known == name)
                id = knownId;
        if (id < 0) {
            id = t.nextId++;
            t.knownIds.emplace_back(name, id);
        }
        t.layers.push_back(SortingLayer{id, name, static_cast<int>(t.layers.size())});
    }
    // Values count from the default layer, which stays 0.
    int defaultIndex = 0;
    for (const auto& l : t.layers)
        if (l.name == "Default")
            defaultIndex = l.value;
    // For "Back", "Default", "Front" the values 0, 1, 2 become -1, 0, 1. The index is copied out
    // beforehand because this loop also changes the default layer's own value.
    for (auto& l : t.layers)
        l.value -= defaultIndex;
}

std::vector<SortingLayer> SortingLayer::layers()
{
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    return t.layers;
}

int SortingLayer::GetLayerValueFromID(int id)
{
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    for (const auto& l : t.layers)
        if (l.id == id)
            return l.value;
    return 0;
}

int SortingLayer::GetLayerValueFromName(std::string_view name)
{
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    for (const auto& l : t.layers)
        if (l.name == name)
            return l.value;
    return 0;
}

int SortingLayer::NameToID(std::string_view name)
{
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    for (const auto& l : t.layers)
        if (l.name == name)
            return l.id;
    return 0;
}

std::string SortingLayer::IDToName(int id)
{
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    for (const auto& l : t.layers)
        if (l.id == id)
            return l.name;
    return std::string();
}

bool SortingLayer::IsValid(int id)
{
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    return std::any_of(t.layers.begin(), t.layers.end(), [&](const SortingLayer& l) { return l.id == id; });
}

} // namespace engine
