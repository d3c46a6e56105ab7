#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ScrollViewOptimizationTool;

// An item view of a recycling list: the component on the root of the list's item template. The
// list's fill action hands it one data item at a time (through the view's own UpdateUI).
class IScrollViewItem : public engine::Behaviour {
public:
    // The decimal text of the index last handed to the view.
    virtual const std::string& Name() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual engine::Ref<engine::RectTransform> rectTransform() = 0;
    virtual bool isShow() const = 0;
    // The data index last shown.
    virtual int DataIndex() const = 0;
    // The view is being recycled: drop what it holds for its old index.
    virtual void Recover() = 0;
    // The view has been made in this list's pool.
    virtual void Init(ScrollViewOptimizationTool& scrollView) = 0;
};

}  // namespace dirudu
