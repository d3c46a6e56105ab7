#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's sorting layers, back to front. A layer has a stable id and a value, its
// position in the order ("Default" is id 0). Renderers and canvases name a layer by id;
// draw order and raycast order compare values.
struct SortingLayer {
    int id = 0;
    std::string name;
    int value = 0;

    // Replaces the layer list with these names in order; "Default" is kept (first when missing),
    // ids of names already known stay the same.
    static void Define(const std::vector<std::string>& namesInOrder);
    static std::vector<SortingLayer> layers();
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    static bool IsValid(int id);
};

} // namespace engine
