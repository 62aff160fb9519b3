#pragma once

#include <cstdint>

enum VexaVideoColorSpace : int32_t {
  VEXA_VideoColorSpace_Unknown = 0,
  VEXA_VideoColorSpace_YUV601 = 1,
  VEXA_VideoColorSpace_YUV709 = 2,
  VEXA_VideoColorSpace_RGB = 3,
  VEXA_VideoColorSpace_XYZ = 4,
};

enum VexaVideoColorRange : int32_t {
  VEXA_VideoColorRange_Unknown = 0,
  VEXA_VideoColorRange_SMPTE = 1,  ///< 10-bit codes 64 to 940, chroma 64 to 960.
  VEXA_VideoColorRange_Full = 2,   ///< 10-bit codes 0 to 1023.
};

enum VexaVideoAspectRatio : int32_t {
  VEXA_VideoAspectRatio_Unknown = 0,  ///< Also that of the 2048 and 4096 wide images.
  VEXA_VideoAspectRatio_4x3 = 1,
  VEXA_VideoAspectRatio_16x9 = 2,
};

/// Chroma sampling. A fourth digit is the key channel.
enum VexaVideoSampling : int32_t {
  VEXA_VideoSampling_Unknown = 0,
  VEXA_VideoSampling_420 = 1,
  VEXA_VideoSampling_422 = 2,
  VEXA_VideoSampling_4204 = 3,
  VEXA_VideoSampling_4224 = 4,
  VEXA_VideoSampling_444 = 5,
  VEXA_VideoSampling_4444 = 6,
  VEXA_VideoSampling_Bayer = 7,
};

enum VexaVideoBitDepth : int32_t {
  VEXA_VideoBitDepth_Unknown = 0,
  VEXA_VideoBitDepth_8Bit = 1,
  VEXA_VideoBitDepth_10Bit = 2,
  VEXA_VideoBitDepth_12Bit = 3,
};

/// One channel of a picture that is carried in several. A single-channel picture is channel 1.
enum VexaVideoChannel : int32_t {
  VEXA_VideoChannel_None = 0,
  VEXA_VideoChannel_1 = 1,
  VEXA_VideoChannel_2 = 2,
  VEXA_VideoChannel_3 = 3,
  VEXA_VideoChannel_4 = 4,
};

enum VexaVideoColoremitry : int32_t {
  VEXA_VideoColoremitry_Unknown = 0,
  VEXA_VideoColoremitry_R601 = 1,
  VEXA_VideoColoremitry_R709 = 2,
  VEXA_VideoColoremitry_BT2020 = 3,
  VEXA_VideoColoremitry_BT2020CL = 4,  ///< BT.2020 with constant luminance.
  VEXA_VideoColoremitry_DCIP3 = 5,
};

/// The electro-optical transfer function.
enum VexaVideoEOTF : int32_t {
  VEXA_VideoEOTF_Unknown = 0,
  VEXA_VideoEOTF_PLG = 1,
  VEXA_VideoEOTF_HDR10 = 2,
  VEXA_VideoEOTF_HLG = 3,
  VEXA_VideoEOTF_TradSDR = 4,
  VEXA_VideoEOTF_TradHDR = 5,
};

/// The two-bit colorimetry code of the SMPTE ST 352 payload identifier.
enum VEXA_HDR_SDIPayLoadID : int32_t {
  VEXA_HDR_SDIPayLoadID_Rec709 = 0,
  VEXA_HDR_SDIPayLoadID_VANC = 1,  ///< Described by an ancillary packet.
  VEXA_HDR_SDIPayLoadID_Rec2020 = 2,
  VEXA_HDR_SDIPayLoadID_Unknown = 3,
};

/// The two-bit transfer characteristic code of the SMPTE ST 352 payload identifier.
enum VEXA_HDR_TransferCharacteristic : int32_t {
  VEXA_HDR_TransferCharacteristic_SDR = 0,
  VEXA_HDR_TransferCharacteristic_HLG = 1,
  VEXA_HDR_TransferCharacteristic_PQ = 2,
  VEXA_HDR_TransferCharacteristic_Unspecified = 3,
};

/// A client's colorimetry code for the HDMI AVI InfoFrame. The library carries it and gives no value a meaning.
enum VexaInfoFrameColorimetry : int32_t {
  VEXA_InfoFrameColorimetry_Unknown = 0,
};
