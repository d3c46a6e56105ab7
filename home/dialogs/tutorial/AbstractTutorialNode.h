#pragma once

#include <map>
#include <memory>
#include <string>

#include "home/dialogs/tutorial/TutorialConfigs.h"

namespace dirudu {

// One step of a tutorial item. A node is created with the other nodes of its item, entered when
// it becomes the running node, receives triggers and per-frame calls while it runs, completes by
// setting isDone and is exited when its item ends. Its record's Param and Events are JSON objects
// of strings ("'" standing for '"').
class AbstractTutorialNode : public std::enable_shared_from_this<AbstractTutorialNode> {
public:
    using ParamMap = std::map<std::string, std::string>;

    // Throws when Param or Events is not such an object; the node is then not created.
    // `className` is the node kind's full class name, the tag of its log lines.
    AbstractTutorialNode(TutorialNodeInfo info, std::string className);
    virtual ~AbstractTutorialNode() = default;
    AbstractTutorialNode(const AbstractTutorialNode&) = delete;
    AbstractTutorialNode& operator=(const AbstractTutorialNode&) = delete;

    virtual void OnEnter();
    virtual void Complete();
    virtual void OnTrigger(const std::string& param);
    virtual void OnUpdate() {}
    virtual void OnExit();

    // Hands the tip and tipsduration to the tips viewer; nothing for an empty id.
    void ShowTips(const std::string& id) const;

    const TutorialNodeInfo& GuideInfo() const { return m_GuideInfo; }
    const ParamMap& ParamDict() const { return m_ParamDict; }

    bool isDone = false;
    bool showSkipBtns = true;
    bool autoMoveToNext = true;
    float tipsduration = 3.0f;

protected:
    const std::string& ClassName() const { return m_ClassName; }
    void RunEvents(const char* point) const;

    std::string m_ClassName;
    TutorialNodeInfo m_GuideInfo;
    ParamMap m_ParamDict;
    ParamMap m_EventDict;
    // Whether Param gave a map (an empty Param gives none).
    bool m_HasParams = false;
};

}  // namespace dirudu
