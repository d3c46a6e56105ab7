#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "ui/components/IComponent.h"

namespace dirudu {

// The base of a view component that its owner opens, closes and feeds. Opening and closing switch
// the component's object on and off and then tell the derived view; the base's hooks do nothing.
// Main thread.
class UIComponentBase : public engine::Behaviour, public IComponent {
public:
    void FeedData(const std::any& data) override { (void)data; }
    virtual void Open();
    virtual void OnOpen() {}
    virtual void Close();
    virtual void OnClose() {}
    // Sets the object's active state, then OnOpen when shown or OnClose when hidden.
    void Show(bool isShow);
    // Whether the component's object is active.
    bool IsShow() const;

    void Awake() override { OnCreate(); }

protected:
    // Runs once when the component is created.
    virtual void OnCreate() {}
};

}  // namespace dirudu
