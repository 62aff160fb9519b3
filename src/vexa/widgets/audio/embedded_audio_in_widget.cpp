/*
 * Sets and reads the audio de-embedders of the SDI inputs. The methods that take a source first
 * ask FindBank for the registers of its de-embedder, then work on that bank with fields defined
 * for the first one. The register index is built over the same banks and spacing, with names that
 * count the inputs from 1.
 */
#include "vexa/widgets/audio/embedded_audio_in_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/widgets/audio/embedded_audio_in_registers.h"

using namespace vexa;
using namespace vexa::embedded_audio_in;

namespace {

bool IsStandardDefinition(const VexaVideoConfiguration* configuration) {
  return VexaInternalTransport(configuration).IsVideoPixelRateSD();
}

}  // namespace

QazStatus VexaEmbeddedAudioInWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_EmbeddedAudioInWidget);
}

QazStatus VexaEmbeddedAudioInWidget::FindBank(VexaAudioSource source, RegisterBank& bank, bool needsLinks) {
  uint32_t index = 0;
  VEXA_TRY(EncodeSource(source, index));
  // The map's index is tested before it is used as an offset. Index 3 has links and moves the bank
  // by 24 registers; index 2 has none and is refused if they are needed.
  if (index >= kBanks || (needsLinks && !HasLinks(index))) return QAZ_STATUS_BAD_PARAM;
  return Assign(bank, mBank.Moved(index * kBankSize));
}

QazStatus VexaEmbeddedAudioInWidget::SetSourceConfiguration(VexaAudioSource source,
                                                            VexaVideoConfiguration* configuration) {
  RegisterBank bank;
  VEXA_TRY(FindBank(source, bank));
  return bank.Write(kStandardDefinition, IsStandardDefinition(configuration));
}

QazStatus VexaEmbeddedAudioInWidget::VerifySourceConfiguration(VexaAudioSource source,
                                                               VexaVideoConfiguration* configuration, bool& matches) {
  RegisterBank bank;
  VEXA_TRY(FindBank(source, bank));
  bool standardDefinition = false;
  VEXA_TRY(bank.Read(kStandardDefinition, standardDefinition));
  return Assign(matches, standardDefinition == IsStandardDefinition(configuration));
}

QazStatus VexaEmbeddedAudioInWidget::SetSourceLink(VexaAudioSource source, VexaEmbeddedAudioInLinkSelector link) {
  RegisterBank bank;
  VEXA_TRY(FindBank(source, bank, /*needsLinks=*/true));
  return bank.Write(kLinkB, link == VEXA_EmbeddedAudioInLink_B);
}

QazStatus VexaEmbeddedAudioInWidget::GetSourceLink(VexaAudioSource source, VexaEmbeddedAudioInLinkSelector& link) {
  RegisterBank bank;
  VEXA_TRY(FindBank(source, bank, /*needsLinks=*/true));
  return bank.Read(kLinkB, link);
}

QazStatus VexaEmbeddedAudioInWidget::GetGroupsPresent(VexaAudioSource source, bool* groups) {
  RegisterBank bank;
  VEXA_TRY(FindBank(source, bank));
  // Comes after the source check, so a source that cannot be found gives its own status even with
  // a null array.
  if (groups == nullptr) return QAZ_STATUS_NULL;
  uint32_t status = 0;
  // One read serves all four flags, so they belong to the same moment. Anything but success itself
  // returns here and leaves the array untouched.
  VEXA_TRY_EXACT(bank.Exact().Read(kStatus, status));
  for (uint32_t group = 0; group < kGroups; ++group) groups[group] = GroupPresent(group).Unpack(status) != 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaEmbeddedAudioInWidget::BuildRegisterIndex() {
  for (uint32_t bank = 0; bank < kBanks; ++bank) {
    const uint32_t input = bank + 1;
    // Bank 3 gives ControlSDI4 at register 24 and, further down, StatusSDI4 at register 25.
    Describe(kControl.Moved(bank * kBankSize).Named(Format("ControlSDI%u", input).c_str()),
             {kStandardDefinition.Named(Format("SDI%uSDHD", input).c_str())});
    if (HasLinks(bank)) {
      // Input 2 has its own names for the two links; the other even inputs share one list.
      DescribeField(kLinkB.Named(Format("SDI%uLinkBSel", input).c_str()).Values(input == 2 ? kLinksOfSdi2 : kLinks));
    }

    Describe(kStatus.Moved(bank * kBankSize).Named(Format("StatusSDI%u", input).c_str()));
    for (uint32_t group = 0; group < kGroups; ++group) {
      DescribeField(GroupPresent(group).Named(Format("SDI%uGrp%uPresent", input, group + 1).c_str()));
    }
  }
  return QAZ_STATUS_SUCCESS;
}
