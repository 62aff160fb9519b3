#pragma once

#include "vexa/widgets/management/recorder_control.h"

/// The control block of the Yarrel camera's main FPGA, with the state of its LANC remote control. That has two
/// recording flags and two start/stop flags. The plain getters tell whether either is set and the "Diag" ones give
/// each; all four count only success itself and give false after any other status.
class VexaYarrelControlWidget : public vexa::PcieRecorderControl {
 public:
  VexaYarrelControlWidget() : PcieRecorderControl(VEXA_Feature_YarrelControlWidget, {}, /*readStatus=*/true) {}

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  QazStatus SetLANCRecordingState(bool recording);
  QazStatus GetLANCRecordingState(bool& recording);
  QazStatus SetLANCRecordingStateDiag(bool first, bool second);
  QazStatus GetLANCRecordingStateDiag(bool& first, bool& second);

  QazStatus ResetLANCStartStopState();
  QazStatus GetLANCStartStopState(bool& active);
  QazStatus GetLANCStartStopStateDiag(bool& first, bool& second);

  /// Kept for the client in a persistent register.
  QazStatus SetLANCLastStartState(bool started);
  QazStatus GetLANCLastStartState(bool& started);

 private:
  vexa::RegisterBank mPersistentBank;
};
