#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace dirudu {

// What makes two delegates the same listener: the same target object and the same function.
// A delegate made from a lambda or another callable gets an identity of its own, shared by
// its copies, so a stored delegate can be registered and later removed again.
class DelegateIdentity {
public:
    DelegateIdentity() = default;

    template <class F>
    static DelegateIdentity OfFunction(F* function) {
        DelegateIdentity identity(Kind::Function, nullptr);
        static_assert(sizeof(function) <= sizeof(identity.m_Function));
        std::memcpy(identity.m_Function.data(), &function, sizeof(function));
        return identity;
    }
    template <class M>
    static DelegateIdentity OfMember(const void* target, M method) {
        DelegateIdentity identity(Kind::Member, target);
        static_assert(sizeof(method) <= sizeof(identity.m_Function));
        std::memcpy(identity.m_Function.data(), &method, sizeof(method));
        return identity;
    }
    static DelegateIdentity Unique() {
        static std::atomic<std::uint64_t> s_Next{0};
        DelegateIdentity identity(Kind::Unique, nullptr);
        const std::uint64_t serial = ++s_Next;
        std::memcpy(identity.m_Function.data(), &serial, sizeof(serial));
        return identity;
    }

    bool IsEmpty() const { return m_Kind == Kind::Empty; }
    const void* Target() const { return m_Target; }
    bool operator==(const DelegateIdentity& other) const = default;

private:
    enum class Kind : std::uint8_t { Empty, Function, Member, Unique };
    DelegateIdentity(Kind kind, const void* target) : m_Kind(kind), m_Target(target) {}

    Kind m_Kind = Kind::Empty;
    const void* m_Target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_Function{};
};

template <class Signature>
class Delegate;

// A callable with an identity that removal can match, the way listeners of events and
// callback lists are added and removed.
//
//   Delegate<void(int)> a(this, &Widget::OnValue);      // same as any other (this, &Widget::OnValue)
//   Delegate<void(int)> b(&OnValueChanged);             // same as any other &OnValueChanged
//   Delegate<void(int)> c([](int) { ... });             // same only as its copies
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    Delegate(R (*function)(Args...)) {
        if (function != nullptr) {
            m_Function = function;
            m_Identity = DelegateIdentity::OfFunction(function);
        }
    }
    template <class C>
    Delegate(C* target, R (C::*method)(Args...))
        : m_Function([target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); }),
          m_Identity(DelegateIdentity::OfMember(target, method)) {}
    template <class C>
    Delegate(const C* target, R (C::*method)(Args...) const)
        : m_Function([target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); }),
          m_Identity(DelegateIdentity::OfMember(target, method)) {}
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F&& callable) : m_Function(std::forward<F>(callable)), m_Identity(DelegateIdentity::Unique()) {}

    explicit operator bool() const { return static_cast<bool>(m_Function); }
    R operator()(Args... args) const { return m_Function(std::forward<Args>(args)...); }

    const DelegateIdentity& Identity() const { return m_Identity; }
    // Same target object and same function.
    bool operator==(const Delegate& other) const { return m_Identity == other.m_Identity; }

private:
    std::function<R(Args...)> m_Function;
    DelegateIdentity m_Identity;
};

using Action = Delegate<void()>;

}  // namespace dirudu
