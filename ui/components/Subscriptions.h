#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

namespace dirudu {

// The event subscriptions a view makes on the objects it is wired to, dropped all at once when the
// view goes. An object destroyed before took its events with it and is skipped. Main thread.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    // Subscribes the handler to the owner's event member (an engine event or a UI control's
    // event); nothing for a missing owner.
    template <class Owner, class Base, class E, class Handler>
    void Add(const engine::Ref<Owner>& owner, E Base::*member, Handler&& handler) {
        static_assert(std::is_base_of_v<Base, Owner>, "the event is not the owner's");
        Owner* object = owner.Get();
        if (!object) return;
        E* event = &(object->*member);
        engine::Ref<Owner> held = owner;
        if constexpr (requires { event->AddListener(std::forward<Handler>(handler)); }) {
            const engine::EventToken token = event->AddListener(std::forward<Handler>(handler));
            m_Drops.push_back([held, event, token] {
                if (held) event->RemoveListener(token);
            });
        } else {
            const engine::EventToken token = event->Subscribe(std::forward<Handler>(handler));
            m_Drops.push_back([held, event, token] {
                if (held) event->Unsubscribe(token);
            });
        }
    }

    void Clear() {
        std::vector<std::function<void()>> drops = std::move(m_Drops);
        m_Drops.clear();
        for (const std::function<void()>& drop : drops) drop();
    }
    std::size_t Count() const { return m_Drops.size(); }

private:
    std::vector<std::function<void()>> m_Drops;
};

}  // namespace dirudu
