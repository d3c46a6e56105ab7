#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/text/TypeName.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/subsystems/ISubsystemDescriptor.h"

namespace dirudu {

template <class TSubsystem = void>
class IntegratedSubsystemDescriptor;

// The base of the SDK's descriptors: the subsystem made from it, once made.
template <>
class IntegratedSubsystemDescriptor<void> : public ISubsystemDescriptor {
public:
    ISubsystem* Create() override { return nullptr; }
    ISubsystem* subsystem() const { return m_Subsystem.load(); }
    void SetSubsystem(ISubsystem* value) { m_Subsystem.store(value); }

private:
    std::atomic<ISubsystem*> m_Subsystem{nullptr};
};

// A descriptor of one subsystem class. Whichever descriptor of an id asks first makes the
// subsystem (TSubsystem's constructor takes the descriptor); every descriptor of that id gets the
// same one afterwards, from any thread. A constructor that throws is logged and the failure
// reaches the caller.
template <class TSubsystem>
class IntegratedSubsystemDescriptor : public IntegratedSubsystemDescriptor<void> {
public:
    TSubsystem* Create() override {
        std::lock_guard lock(Lock());
        auto& made = m_SubsystemDict();
        const std::string key = id();
        auto found = made.find(key);
        if (found == made.end()) {
            std::unique_ptr<TSubsystem> created;
            try {
                created = std::make_unique<TSubsystem>(static_cast<typename TSubsystem::Descriptor*>(this));
            } catch (...) {
                ZVDebugger::Error("Get the instance of Class({0}) faild.", TypeFullName<TSubsystem>());
                throw;
            }
            SetSubsystem(created.get());
            found = made.emplace(key, std::move(created)).first;
        }
        return found->second.get();
    }

private:
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static std::map<std::string, std::unique_ptr<TSubsystem>>& m_SubsystemDict() {
        static std::map<std::string, std::unique_ptr<TSubsystem>> dict;
        return dict;
    }
};

}  // namespace dirudu
