/*
 * Renders a notification as text, giving the body's implementation-defined type name rather than
 * its value, and null for a missing body or empty type.
 */
#include "mvc/Notification.h"

namespace mvc {

Notification::Notification(std::string name, std::any body, std::string type)
    : m_Name(std::move(name)), m_Body(std::move(body)), m_Type(std::move(type)) {}

std::string Notification::ToString() const {
    return "Notification Name: " + m_Name + "\nBody:" + (m_Body.has_value() ? m_Body.type().name() : "null") +
           "\nType:" + (m_Type.empty() ? "null" : m_Type);
}

} // namespace mvc
