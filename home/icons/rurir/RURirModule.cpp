#include "home/icons/rurir/RURirModule.h"

#include <exception>
#include <random>

#include "android/AndroidIntentCallbackProxy.h"
#include "android/AndroidNativeInterface.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/serverconfig/ServerConfigRequest.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/icons/IntentListening.h"
#include "home/icons/rurir/RURirAppInfoProxy.h"
#include "home/icons/rurir/RURirIconTextureProxy.h"
#include "home/icons/rurir/RURirListCommands.h"

namespace dirudu {

namespace {

std::string RemoveAll(std::string text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

}  // namespace

void RURirModule::Load(const ModuleParameters& parameters) {
    m_Parameters = parameters;
    m_Facade = FacadeRefer::RURirFacade();
    m_Facade->RegisterProxy(std::make_shared<RURirIconTextureProxy>());
    m_Facade->RegisterProxy(std::make_shared<RURirAppInfoProxy>());
}

void RURirModule::OnLoad() {
    ZVLogger::Info("[RURirModule] OnLoad");
    if (!m_Facade) m_Facade = FacadeRefer::RURirFacade();
    m_Facade->RegisterCommand<RURirAppsPullCommand>(Constant::Command_RURir_PullApps);
    m_Facade->RegisterCommand<RURirAppsSeachCommand>(Constant::Command_RURir_SearchApps);
    m_Facade->RegisterCommand<RURirClearCommand>(Constant::Command_RURir_Clear);
    if (m_IntentProxy) return;
    // The proxy stays with the Android side, past the module.
    m_IntentProxy = ListenToIntents(
        m_Life, [this](const std::string& name, const std::string& data) { OnIntent(name, data); }, m_IntentToken,
        "RURirModule");
}

RURirModule::~RURirModule() {
    if (m_IntentProxy) m_IntentProxy->RemoveOnIntentCallback(m_IntentToken);
}

void RURirModule::OnUnload() {
    ZVLogger::Info("[RURirModule] OnUnload");
    mvc::Facade::RemoveCore(NAME);
}

void RURirModule::OnIntent(const std::string& name, const std::string& data) {
    ZVLogger::Info("[RURir] RURirModule received:name:{0}, data:{1}", name, data);
    const std::string packageName = RemoveAll(data, "package:");
    std::string kind;
    if (name == "android.intent.action.PACKAGE_ADDED")
        kind = "PACKAGE_ADDED";
    else if (name == "android.intent.action.PACKAGE_REMOVED")
        kind = "PACKAGE_REMOVED";
    else if (name == "android.intent.action.PACKAGE_REPLACED")
        kind = "PACKAGE_REPLACED";
    else
        return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_RURirPackageChange, this, std::vector<std::string>{kind, packageName});
}

std::string RURirModule::GetRequestURL() {
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::int32_t> range(1, 2147483646);
    const auto encode = ServerConfigRequest::EncodeQueryValue;
    return SharedSettings::Domain() + URL_REQ_PATH +
           "?hardwareCode=" + std::to_string(ServerConfigRequest::DeviceTypeNumber("[RURirModule]")) +
           "&versionCode=" + encode(SharedSettings::VersionCode()) + "&countryCode=" + encode(SharedSettings::SimCountryIso()) +
           "&operatorCode=" + encode(SharedSettings::OperatorCode()) +
           "&operatorCountryCode=" + encode(SharedSettings::OperatorCountry()) +
           "&modelCode=" + encode(SharedSettings::PhoneModel()) + "&rand=" + std::to_string(range(engine));
}

}  // namespace dirudu
