#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace dirudu {

// The base of everything that stands on an icon page: its place in the groups model and on the
// pages, its size along the cylinder and upright (metres), and the first and last flags its
// page writes on every layout. Main thread.
class GroupBase : public engine::Behaviour {
public:
    using OnSizeChanged = std::function<void(GroupBase* group)>;

    // The holding page's size handler; one handler only.
    OnSizeChanged onSizeChanged;
    int Index = -100;
    int pageIndex = -1;
    bool IsFirstInPage = false;
    bool IsLastInPage = false;

    virtual std::string ID() const { return m_ID; }
    virtual void SetID(const std::string& id) { m_ID = id; }
    virtual std::string Name() const { return m_Name; }
    virtual void SetName(const std::string& name) { m_Name = name; }
    virtual float Width() const { return m_Width; }
    virtual void SetWidth(float width) { m_Width = width; }
    virtual float Height() const { return m_Height; }
    virtual void SetHeight(float height) { m_Height = height; }
    virtual void Fade(float alpha) { (void)alpha; }

    // Tells the holding page that the size changed.
    void RaiseSizeChanged() {
        if (onSizeChanged) onSizeChanged(this);
    }

private:
    std::string m_ID;
    std::string m_Name;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
};

}  // namespace dirudu
