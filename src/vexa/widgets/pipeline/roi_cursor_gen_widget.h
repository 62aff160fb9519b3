#pragma once

#include "vexa/device/widget.h"

class VexaVideoConfiguration;

enum VexaROICursorGen_ROIEnable : int32_t {
  VEXA_ROICursorGen_ROIEnable_Unknown = 0,
  VEXA_ROICursorGen_ROIEnable_Off = 1,
  VEXA_ROICursorGen_ROIEnable_On = 2,
};

enum VexaROICursorGen_VideoTransport : int32_t {
  VEXA_ROICursorGen_VideoTransport_Unknown = 0,
  VEXA_ROICursorGen_VideoTransport_Progressive = 1,
  VEXA_ROICursorGen_VideoTransport_Interlaced = 2,  ///< Or PsF.
};

enum VexaROICursorGen_VideoFieldDominance : int32_t {
  VEXA_ROICursorGen_VideoFieldDominance_Unknown = 0,
  VEXA_ROICursorGen_VideoFieldDominance_Upper = 1,
  VEXA_ROICursorGen_VideoFieldDominance_Lower = 2,
};

enum VexaROICursorGen_CursorMode : int32_t {
  VEXA_ROICursorGen_CursorMode_Unknown = 0,
  VEXA_ROICursorGen_CursorMode_Off = 1,
  VEXA_ROICursorGen_CursorMode_Thin = 2,
  VEXA_ROICursorGen_CursorMode_Medium = 3,
  VEXA_ROICursorGen_CursorMode_Thick = 4,
};

/// Holds a rectangular region of interest of the picture, and marks it with a cursor.
class VexaROICursorGenWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// These setters give QAZ_STATUS_RANGE for Unknown and for an unlisted value.
  virtual QazStatus SetROIEnable(VexaROICursorGen_ROIEnable enable);
  virtual QazStatus GetROIEnable(VexaROICursorGen_ROIEnable& enable);
  virtual QazStatus SetVideoTransport(VexaROICursorGen_VideoTransport transport);
  virtual QazStatus GetVideoTransport(VexaROICursorGen_VideoTransport& transport);
  virtual QazStatus SetVideoFieldDominance(VexaROICursorGen_VideoFieldDominance dominance);
  virtual QazStatus GetVideoFieldDominance(VexaROICursorGen_VideoFieldDominance& dominance);
  virtual QazStatus SetROICursorMode(VexaROICursorGen_CursorMode mode);
  virtual QazStatus GetROICursorMode(VexaROICursorGen_CursorMode& mode);

  /// The blanking lines in front of each field, limited to 63.
  virtual QazStatus SetNumLinesVBlanking_F1(uint16_t lines);
  virtual QazStatus GetNumLinesVBlanking_F1(uint16_t& lines);
  virtual QazStatus SetNumLinesVBlanking_F2(uint16_t lines);
  virtual QazStatus GetNumLinesVBlanking_F2(uint16_t& lines);

  /// Sets the transport, the field dominance and the blanking lines for the configuration's format.
  virtual QazStatus SetVideoConfiguration(const VexaVideoConfiguration* configuration);

  /// The region is written as it is given, and is not checked against the raster.
  virtual QazStatus SetROI(uint16_t firstPixel, uint16_t lastPixel, uint16_t firstLine, uint16_t lastLine);
  virtual QazStatus GetROI(uint16_t& firstPixel, uint16_t& lastPixel, uint16_t& firstLine, uint16_t& lastLine);
  virtual QazStatus SetROIFirstHPixel(uint16_t pixel);
  virtual QazStatus GetROIFirstHPixel(uint16_t& pixel);
  virtual QazStatus SetROILastHPixel(uint16_t pixel);
  virtual QazStatus GetROILastHPixel(uint16_t& pixel);
  virtual QazStatus SetROIFirstVLine(uint16_t line);
  virtual QazStatus GetROIFirstVLine(uint16_t& line);
  virtual QazStatus SetROILastVLine(uint16_t line);
  virtual QazStatus GetROILastVLine(uint16_t& line);
};
