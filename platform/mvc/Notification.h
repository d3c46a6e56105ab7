#pragma once

#include <any>
#include <string>

namespace mvc {

// A named message with an optional body of any type and an optional type text.
class Notification {
public:
    explicit Notification(std::string name, std::any body = {}, std::string type = {});

    const std::string& Name() const { return m_Name; }
    const std::any& Body() const { return m_Body; }
    const std::string& Type() const { return m_Type; }
    void SetBody(std::any body) { m_Body = std::move(body); }
    void SetType(std::string type) { m_Type = std::move(type); }

    // The body viewed as T, or null when there is no body or it holds another type.
    template <class T>
    const T* BodyAs() const { return std::any_cast<T>(&m_Body); }

    std::string ToString() const;

private:
    std::string m_Name;
    std::any m_Body;
    std::string m_Type;
};

} // namespace mvc
