#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "home/dialogs/DialogContainer.h"

namespace dirudu {

namespace dialog_detail {
// The container given, else the default one; none, logged, without either.
engine::Ref<DialogContainer> ContainerOrDefault(const engine::Ref<DialogContainer>& container);
// The dialog template "Views/Dialogs/" + name under the container's anchor, inactive; none, logged
// with its path, when there is no such template or it builds nothing.
engine::Ref<engine::SceneObject> InstantiateView(const std::string& name, const engine::Ref<DialogContainer>& container);
// A template without the dialog's component: logged, and its view destroyed.
void RefuseView(const engine::Ref<engine::SceneObject>& view, const std::string& name);
}  // namespace dialog_detail

// The base of every dialog's Builder: makes the dialog's view from its template and hands the
// dialog to a container. T names its template by its class name.
template <class T>
class BaseDialogBuilder {
public:
    virtual ~BaseDialogBuilder() = default;

    // Creates the dialog and adds it to the container (the default one when none is given); none
    // without a container or a template.
    virtual engine::Ref<T> Create(engine::Ref<DialogContainer> container = nullptr) { return Create(container, true); }

    virtual engine::Ref<T> Create(engine::Ref<DialogContainer> container, bool autoAdd) {
        m_Container = dialog_detail::ContainerOrDefault(container);
        if (!m_Container) return nullptr;
        if (m_PrefabName.empty()) m_PrefabName = T::ClassName;
        engine::Ref<engine::SceneObject> view = dialog_detail::InstantiateView(m_PrefabName, m_Container);
        if (!view) return nullptr;
        engine::Ref<T> dialog = view->GetComponent<T>();
        if (!dialog) {
            dialog_detail::RefuseView(view, m_PrefabName);
            return nullptr;
        }
        dialog->SetContainer(m_Container);
        if (autoAdd) m_Container->Add(dialog);
        return dialog;
    }

protected:
    std::string m_PrefabName;
    // The container the last Create found, for the builders that add after filling.
    engine::Ref<DialogContainer> m_Container;
};

// The settings most builders take: the message, how long the dialog stays, its priority and label.
// TBuilder is the builder's own class, so that these setters chain with its own.
template <class TBuilder>
class DialogBuilderSettings {
public:
    TBuilder& SetMessage(std::string message) {
        m_Message = std::move(message);
        return static_cast<TBuilder&>(*this);
    }
    // 0 or less: it never closes itself.
    TBuilder& SetAliveTimeout(float seconds) {
        m_AliveTimeout = seconds;
        return static_cast<TBuilder&>(*this);
    }
    TBuilder& SetPriority(DialogPriority priority) {
        m_Priority = priority;
        return static_cast<TBuilder&>(*this);
    }
    TBuilder& SetLabel(std::string label) {
        m_Label = std::move(label);
        return static_cast<TBuilder&>(*this);
    }

protected:
    explicit DialogBuilderSettings(float aliveTimeout = 0.0f) : m_AliveTimeout(aliveTimeout) {}
    ~DialogBuilderSettings() = default;

    std::string m_Message;
    float m_AliveTimeout;
    DialogPriority m_Priority = DialogPriority::PRIORITY_0;
    std::string m_Label;
};

}  // namespace dirudu
