#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/modules/Module.h"
#include "mvc/Facade.h"

namespace dirudu {

class AndroidIntentCallbackProxy;

// The catalogue of mixed-reality applications: its facade "RURirModule" holds the list and
// picture proxies and the list commands, and it turns the phone's package intents into
// "Event_RURirPackageChange". The frame module loads it; so does the first MR-lab window when it
// is not yet loaded, handing itself over as the one parameter.
class RURirModule : public Module {
public:
    static constexpr const char* NAME = "RURirModule";
    static constexpr const char* RURirAppName = "RURirWidgetContent";
    static constexpr const char* URL_REQ_PATH = "/api/dirudu/v1/isc/mr/entrance/check";

    RURirModule() = default;
    ~RURirModule() override;

    // The parameters of the load, kept as they were handed over.
    const ModuleParameters& Parameters() const { return m_Parameters; }
    const std::shared_ptr<mvc::Facade>& Facade() const { return m_Facade; }

    // The intent handler: strips "package:" from the data and announces additions, removals and
    // replacements of packages on the event bus.
    void OnIntent(const std::string& name, const std::string& data);

    // The entrance check's address; every query value is percent-encoded. Nothing sends it.
    static std::string GetRequestURL();

protected:
    void Load(const ModuleParameters& parameters) override;
    void OnLoad() override;
    void OnUnload() override;

private:
    ModuleParameters m_Parameters;
    std::shared_ptr<mvc::Facade> m_Facade;
    std::shared_ptr<AndroidIntentCallbackProxy> m_IntentProxy;
    engine::EventToken m_IntentToken = 0;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

}  // namespace dirudu
