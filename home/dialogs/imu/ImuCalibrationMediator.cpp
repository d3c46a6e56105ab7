/*
 * Finds the calibration page on the view object once, at construction, and drives it from bus
 * events between OnRegister and OnRemove. The bus is remembered on registering, so the listeners
 * are removed from the same one. If the view object has no such page, the events do nothing.
 */
#include "home/dialogs/imu/ImuCalibrationMediator.h"

#include "engine/core/SceneObject.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/imu/UICompImuCalibration.h"

namespace dirudu {

// The base class is initialised first, from the still intact parameter; the move into the member
// comes after it, so the body must read m_ViewObject and not viewObject.
ImuCalibrationMediator::ImuCalibrationMediator(engine::Ref<engine::SceneObject> viewObject)
    : mvc::Mediator(NAME, viewObject), m_ViewObject(std::move(viewObject)) {
    if (m_ViewObject) m_UIComp = m_ViewObject->GetComponent<UICompImuCalibration>();
}

void ImuCalibrationMediator::OnRegister() {
    m_Bus = EventCenter::Instance();
    if (!m_Bus) return;
    m_Bus->AddEventListener(Constant::Event_ImuCalibration_Start, EventCenter::Handler(this, &ImuCalibrationMediator::OnStart));
    m_Bus->AddEventListener(Constant::Event_ImuCalibration_Stop, EventCenter::Handler(this, &ImuCalibrationMediator::OnStop));
}

void ImuCalibrationMediator::OnRemove() {
    if (!m_Bus) return;
    // The handler is built anew, so its object and method must be the ones given in OnRegister for
    // the bus to match the listener.
    m_Bus->RemoveEventListener(Constant::Event_ImuCalibration_Start, EventCenter::Handler(this, &ImuCalibrationMediator::OnStart));
    m_Bus->RemoveEventListener(Constant::Event_ImuCalibration_Stop, EventCenter::Handler(this, &ImuCalibrationMediator::OnStop));
    m_Bus = nullptr;
}

void ImuCalibrationMediator::OnStart(const std::any&, const EventCenter::Args&) {
    if (!m_UIComp) return;
    m_UIComp->Open();
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("s_imu_calibration_enty_click");
}

void ImuCalibrationMediator::OnStop(const std::any&, const EventCenter::Args&) {
    // A page that is not open has no menus to give back.
    if (m_UIComp && m_UIComp->IsShow()) m_UIComp->Close();
}

}  // namespace dirudu
