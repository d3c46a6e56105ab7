#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "foundation/singleton/DefaultValuePattern.h"
#include "foundation/singleton/IReference.h"
#include "foundation/text/TypeName.h"

namespace dirudu {

// A class as the pool sees it at run time: its identity, whether objects of it can be made
// and pooled, and how to make one.
class ReferenceType {
public:
    template <class T>
    static const ReferenceType* Of() {
        static const ReferenceType type(typeid(T), std::is_abstract_v<T>, std::is_base_of_v<IReference, T>,
                                        &Make<T>);
        return &type;
    }

    const std::type_info& Info() const { return *m_Info; }
    const std::string& FullName() const { return m_FullName; }
    bool IsAbstract() const { return m_IsAbstract; }
    bool IsReference() const { return m_IsReference; }
    // A new object made with its parameterless constructor; nothing for a class that cannot be
    // pooled.
    std::shared_ptr<IReference> Create() const { return m_Create ? m_Create() : nullptr; }

private:
    using Factory = std::shared_ptr<IReference> (*)();
    ReferenceType(const std::type_info& info, bool isAbstract, bool isReference, Factory create)
        : m_Info(&info), m_FullName(GetTypeFullName(info)), m_IsAbstract(isAbstract), m_IsReference(isReference),
          m_Create(create) {}

    template <class T>
    static std::shared_ptr<IReference> Make() {
        if constexpr (!std::is_abstract_v<T> && std::is_base_of_v<IReference, T> &&
                      std::is_default_constructible_v<T>) {
            return std::make_shared<T>();
        } else {
            return nullptr;
        }
    }

    const std::type_info* m_Info;
    std::string m_FullName;
    bool m_IsAbstract;
    bool m_IsReference;
    Factory m_Create;
};

// Per-class free lists of reusable objects. Acquire takes the oldest free object of the class
// (or makes a new one), Release clears an object and queues it again. Misuse raises
// exceptions. Safe from any thread once the pool exists.
class ReferencePool : public DefaultValuePattern<ReferencePool> {
public:
    class ReferenceCollection {
    public:
        explicit ReferenceCollection(const std::type_info& referenceType) : m_ReferenceType(referenceType) {}

        const std::type_info& ReferenceTypeInfo() const { return m_ReferenceType; }
        int AddReferenceCount() const { return m_AddReferenceCount.load(); }
        int AcquireReferenceCount() const { return m_AcquireReferenceCount.load(); }
        int ReleaseReferenceCount() const { return m_ReleaseReferenceCount.load(); }
        int UsingReferenceCount() const { return m_UsingReferenceCount.load(); }
        int Count() const;

        // The oldest free object, or a new one from `create`.
        std::shared_ptr<IReference> Acquire(const std::function<std::shared_ptr<IReference>()>& create);
        // Clears the object and queues it; an object already queued fails with
        // "the reference has been released".
        void Release(const std::shared_ptr<IReference>& reference);

    private:
        mutable std::mutex m_Lock;
        std::deque<std::shared_ptr<IReference>> m_References;
        const std::type_info& m_ReferenceType;
        std::atomic<int> m_AcquireReferenceCount{0};
        std::atomic<int> m_ReleaseReferenceCount{0};
        std::atomic<int> m_UsingReferenceCount{0};
        std::atomic<int> m_AddReferenceCount{0};
    };

    // Checks the class, then takes from its collection.
    std::shared_ptr<IReference> Acquire(const ReferenceType* type);
    template <class T>
    std::shared_ptr<T> Acquire() {
        static_assert(std::is_base_of_v<IReference, T> && !std::is_abstract_v<T>, "T must be a pooled class");
        return std::static_pointer_cast<T>(
            GetReferenceCollection(&typeid(T)).Acquire([] { return std::make_shared<T>(); }));
    }
    template <class T>
    std::shared_ptr<T> Acquire(const std::function<std::shared_ptr<T>()>& createFunc) {
        static_assert(std::is_base_of_v<IReference, T>, "T must be a pooled class");
        return std::static_pointer_cast<T>(GetReferenceCollection(&typeid(T)).Acquire([&createFunc] {
            if (!createFunc) throw std::invalid_argument("createFunc is invalid.");
            return std::shared_ptr<IReference>(createFunc());
        }));
    }

    // Checks the object's run-time class, then queues it in that class's collection.
    void Release(const std::shared_ptr<IReference>& reference);
    // Queues it in the collection of T.
    template <class T>
    void Release(const std::shared_ptr<T>& reference) {
        if (!reference) throw std::invalid_argument("reference is invalid");
        GetReferenceCollection(&typeid(T)).Release(reference);
    }

    int GetCount(const ReferenceType* type);
    // The collection of a class, made on first use; a missing class fails with
    // "referenceType is invalid".
    ReferenceCollection& GetReferenceCollection(const std::type_info* type);

private:
    static void CheckReferenceType(const ReferenceType* type);

    std::mutex m_CollectionsLock;
    std::map<std::type_index, std::unique_ptr<ReferenceCollection>> m_ReferenceCollections;
};

}  // namespace dirudu
