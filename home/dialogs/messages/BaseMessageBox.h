#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace dirudu {

// An entry of the inbox as the manager numbers and opens it.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Open() = 0;
};

// One entry of the inbox, a component on the entry's object under the panel's content. An entry
// that has been opened counts as read. Main thread.
class BaseMessageBox : public engine::Behaviour, public IMessageBox {
public:
    int Id() const override { return m_Id; }
    void SetId(int id) override { m_Id = id; }
    bool IsOpen() const override { return m_IsOpen; }

    // Runs when the entry first becomes active.
    void Start() override { OnFirstRun(); }
    // Shows or hides the entry's object.
    virtual void SetObjState(bool isShow);
    void Open() override { m_IsOpen = true; }
    virtual void Close() { m_IsOpen = false; }

    // The pushed message's id; empty for other entries.
    std::string MsgId;

protected:
    virtual void OnFirstRun() {}

    int m_Id = 0;
    bool m_IsOpen = false;
};

}  // namespace dirudu
