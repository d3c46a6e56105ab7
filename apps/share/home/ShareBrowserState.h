#pragma once

#include <functional>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;

// What the share needs of the browser, which ranks above it and registers these: whether it
// shows its waterfall layout, closing a shared web window out of its layout, and the surround
// layout and browser state a guest's share window and the shared window's bars work with.
class ShareBrowserState {
public:
    using Query = std::function<bool()>;
    using CloseWindow = std::function<void(const engine::Ref<MovableWidget>& window)>;

    // The browser's layouts and flags; states are the browser's own values (free 0, waterfall 1,
    // around 2).
    class Browser {
    public:
        static constexpr int Freestyle = 0;
        static constexpr int Waterfall = 1;
        static constexpr int Around = 2;

        virtual ~Browser() = default;
        virtual int State() const = 0;
        virtual void SetState(int state) = 0;
        virtual int LastStateBeforeWaterfall() const = 0;
        virtual void SetOpeningWeb(bool opening) = 0;
        virtual bool OneWebMax() const = 0;
        virtual void SetOneWebMax(bool max) = 0;
        // The surround layout's operations; nothing (or -1 and none) without the layout.
        virtual int GetBlankPosIndex() const = 0;
        virtual engine::Ref<engine::Transform> GetTransformByIndex(int index) const = 0;
        virtual void MoveToFrontPos(bool usingGravity) = 0;
        virtual void OpenNewWeb(const engine::Ref<MovableWidget>& window, int index) = 0;
        virtual void EnterLayout(const engine::Ref<MovableWidget>& window) = 0;
        virtual void CloseWebInLayout(const engine::Ref<MovableWidget>& window) = 0;
        virtual void EnterAroundLayout(bool immediate) = 0;
        virtual void AllWidgetBeChild() = 0;
        virtual engine::Ref<engine::Transform> LayoutTransform() const = 0;
        virtual void HidePlusDisplay() = 0;
        virtual void AvoidMaxWidget(const engine::Ref<MovableWidget>& window) = 0;
        virtual void RefreshAddBtnDisplay() = 0;
        // The share tip of a web window's bar; false when the window's bar is not a web bar.
        virtual bool ShareTipState(const engine::Ref<MovableWidget>& window, bool state) = 0;
        // The browser's display-mode toggle under parent, switching window; none without one.
        virtual engine::Ref<engine::Transform> MakeModeToggle(const engine::Ref<engine::Transform>& parent,
                                                              const engine::Ref<MovableWidget>& window) = 0;
    };

    static void Register(Query inWaterfall);
    // False while nothing is registered.
    static bool InWaterfall();
    static void RegisterCloseWeb(CloseWindow close);
    // Logged and ignored while nothing is registered.
    static void CloseWeb(const engine::Ref<MovableWidget>& window);
    static void RegisterBrowser(std::shared_ptr<Browser> browser);
    // None while no browser is registered.
    static Browser* Get();
};

}  // namespace dirudu
