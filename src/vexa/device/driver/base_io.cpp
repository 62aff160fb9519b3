/*
 * Keeps the identity of one board and answers the transport operations with failure, so a derived
 * transport must override those it supports. The identity comes from a discovery record through
 * Initialize, or from the table below through SetDeviceType. Both write the name and description,
 * so the later call wins.
 */
#include "vexa/device/driver/base_io.h"

#include "vexa/common/table.h"

namespace {

struct BoardKind {
  _VexaDeviceType type;
  const char* name;
  const char* description;
};

// Searched by type, so the order of the rows carries no meaning. VEXA_DeviceType_Unknown has no
// row and takes the fallback texts. Several kinds share a description, so it cannot serve to tell
// boards apart.
constexpr BoardKind kBoardKinds[] = {
    {VEXA_DeviceType_Virtual, "Virtual", "virtual test device (no hardware)"},
    {VEXA_DeviceType_Quib, "Quib", "Quib SDI IO"},
    {VEXA_DeviceType_Tamsel, "Tamsel", "Tamsel SDI IO"},
    {VEXA_DeviceType_Pelsk, "Pelsk", "Frame Sync"},
    {VEXA_DeviceType_Gorrin, "Gorrin", "Gorrin DCI 4K Image Media Block"},
    {VEXA_DeviceType_BrackelPPC, "BrackelPPC", "Tapeless Recorder"},
    {VEXA_DeviceType_Brackel, "Brackel", "Tapeless Recorder"},
    {VEXA_DeviceType_Sorvent, "Sorvent", "Tapeless Recorder"},
    {VEXA_DeviceType_YarrelPPC, "YarrelPPC", "4K Production Camera"},
    {VEXA_DeviceType_Yarrel, "Yarrel", "4K Production Camera"},
    {VEXA_DeviceType_Velm, "Velm", "Frame Sync"},
    {VEXA_DeviceType_Dunmo, "Dunmo", "Frame Sync"},
    {VEXA_DeviceType_Ombrin, "Ombrin", "Frame Sync"},
    {VEXA_DeviceType_Femu, "Femu", "Frame Sync"},
    {VEXA_DeviceType_Glaw, "Glaw", "Frame Sync"},
    {VEXA_DeviceType_Ostrander, "Ostrander", "Tapeless Recorder"},
};

}  // namespace

VexaBaseIO::~VexaBaseIO() = default;

// Leaves mDeviceType as it was, although the record has a type too; only SetDeviceType changes it.
QazStatus VexaBaseIO::Initialize(const DeviceInformationType& record) {
  mName = record.name;
  mInstance = record.instance;
  mDescription = record.description;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaBaseIO::Open() { return QAZ_STATUS_FAIL; }

QazStatus VexaBaseIO::Close() { return QAZ_STATUS_FAIL; }

bool VexaBaseIO::IsOpen() const { return false; }

void VexaBaseIO::SetDeviceType(_VexaDeviceType type) {
  const BoardKind* kind = vexa::FindRow(kBoardKinds, &BoardKind::type, type);
  // The type is stored even when no row matches: an unlisted 99 reads back as 99, with the name
  // "Unknown". The instance is not touched.
  mDeviceType = type;
  mName = kind ? kind->name : "Unknown";
  mDescription = kind ? kind->description : "Device not found";
}

_VexaDeviceType VexaBaseIO::GetDeviceType() const { return mDeviceType; }

std::string VexaBaseIO::GetDeviceName() const { return mName; }

uint32_t VexaBaseIO::GetDeviceInstance() const { return mInstance; }

std::string VexaBaseIO::GetDeviceDescription() const { return mDescription; }

bool VexaBaseIO::IsNetwork() const { return false; }

QazStatus VexaBaseIO::SendVexaMessage(_VexaMessageHeader*) { return QAZ_STATUS_FAIL; }

QazStatus VexaBaseIO::SendAccessMessage(_VexaAccessMessageHeader*, int) { return QAZ_STATUS_FAIL; }
