#pragma once

#include <array>
#include <cstdint>

#include "qaz/status.h"

/// Finds things in a sink's 256-byte EDID: the CTA-861 extension, its data blocks and its short audio descriptors.
///
/// A derived class supplies the bytes with GetEDIDRegister. Nothing is cached and no checksum is verified. An index is
/// the number of a byte within its block; a search gives 0, and succeeds, when there is nothing to find. Occurrences
/// count from 0.
class VexaEDIDReader {
 public:
  enum VEXA_EDID_ExtensionTag : int32_t {
    VEXA_EDID_ExtensionTag_CEA861 = 2,
  };

  enum VEXA_CEA861_DataBlockTag : int32_t {
    VEXA_CEA861_DataBlockTag_Any = 0,
    VEXA_CEA861_DataBlockTag_Audio = 1,
    VEXA_CEA861_DataBlockTag_Video = 2,
    VEXA_CEA861_DataBlockTag_VendorSpecific = 3,
    VEXA_CEA861_DataBlockTag_SpeakerAllocation = 4,
    VEXA_CEA861_DataBlockTag_VESADisplayTransferCharacteristic = 5,
    VEXA_CEA861_DataBlockTag_Extended = 7,
  };

  enum VEXA_CEA861_DataBlockExtendedTag : int32_t {
    VEXA_CEA861_DataBlockExtendedTag_VideoCapability = 0,
    VEXA_CEA861_DataBlockExtendedTag_VendorSpecificVideo = 1,
    VEXA_CEA861_DataBlockExtendedTag_VESADisplayDevice = 2,
    VEXA_CEA861_DataBlockExtendedTag_VESAVideoTiming = 3,
    VEXA_CEA861_DataBlockExtendedTag_HDMIVideo = 4,
    VEXA_CEA861_DataBlockExtendedTag_Colorimetry = 5,
    VEXA_CEA861_DataBlockExtendedTag_VideoFormatPreference = 13,
    VEXA_CEA861_DataBlockExtendedTag_YCbCr420Video = 14,
    VEXA_CEA861_DataBlockExtendedTag_YCbCr420CapabilityMap = 15,
    VEXA_CEA861_DataBlockExtendedTag_MiscellaneousAudio = 16,
    VEXA_CEA861_DataBlockExtendedTag_VendorSpecificAudio = 17,
    VEXA_CEA861_DataBlockExtendedTag_HDMIAudio = 18,
    VEXA_CEA861_DataBlockExtendedTag_None = 255,
  };

  enum VEXA_CEA861_AudioFormat : int32_t {
    VEXA_CEA861_AudioFormat_Any = 0,  ///< As a result: none was found.
    VEXA_CEA861_AudioFormat_LPCM = 1,
    VEXA_CEA861_AudioFormat_AC3 = 2,
    VEXA_CEA861_AudioFormat_MPEG1 = 3,
    VEXA_CEA861_AudioFormat_MP3 = 4,
    VEXA_CEA861_AudioFormat_MPEG2 = 5,
    VEXA_CEA861_AudioFormat_AAC = 6,
    VEXA_CEA861_AudioFormat_DTS = 7,
    VEXA_CEA861_AudioFormat_ATRAC = 8,
    VEXA_CEA861_AudioFormat_OneBit = 9,
    VEXA_CEA861_AudioFormat_EnhancedAC3 = 10,
    VEXA_CEA861_AudioFormat_DTSHD = 11,
    VEXA_CEA861_AudioFormat_MAT = 12,
    VEXA_CEA861_AudioFormat_DST = 13,
    VEXA_CEA861_AudioFormat_WMAPro = 14,
    VEXA_CEA861_AudioFormat_Extended = 15,
  };

  /// A short audio descriptor. Rates are in kHz, rounded down.
  struct VexaDisplayIDAudioFormatDescriptor {
    VEXA_CEA861_AudioFormat format = VEXA_CEA861_AudioFormat_Any;
    uint8_t maxChannels = 0;
    bool rate192 = false;
    bool rate176 = false;
    bool rate96 = false;
    bool rate88 = false;
    bool rate48 = false;
    bool rate44 = false;
    bool rate32 = false;
    bool lpcm24 = false;  ///< The sample sizes are false for any format but L-PCM.
    bool lpcm20 = false;
    bool lpcm16 = false;
    uint8_t byte3 = 0;  ///< Its meaning depends on the format.
  };

  virtual ~VexaEDIDReader();

  /// Reads byte `reg` (0 to 127) of block 0 or 1. Any other is QAZ_STATUS_BAD_PARAM.
  virtual QazStatus GetEDIDRegister(uint8_t block, uint8_t reg, uint8_t& value) = 0;
  /// Reads consecutive bytes, but none beyond the end of the block. A `first` beyond it means the last byte.
  virtual QazStatus ReadEDIDRegisters(uint8_t block, uint8_t first, uint32_t count, uint8_t* buffer);

  virtual QazStatus GetEDIDNumExtensions(uint8_t& count);
  /// 1 if that block carries `tag`, else 0. A number of extensions that cannot be read counts as none.
  virtual QazStatus GetBlockNumberForExtension(VEXA_EDID_ExtensionTag tag, uint8_t& block);
  virtual QazStatus GetEDIDExtensionTag(uint8_t block, uint8_t& tag);
  virtual QazStatus GetEDIDExtensionRevision(uint8_t block, uint8_t& revision);
  /// This one also takes the base block.
  virtual QazStatus GetEDIDExtensionChecksumReg(uint8_t block, uint8_t& checksum);

  /// `length` leaves out the header byte. A failure gives the tag Any, no extended tag and a length of 128.
  virtual QazStatus GetCEA861DataBlockHeader(uint8_t block, uint8_t index, VEXA_CEA861_DataBlockTag& tag,
                                             VEXA_CEA861_DataBlockExtendedTag& extendedTag, uint8_t& length);
  /// `extendedTag` counts only with the tag Extended. `length` is written only on a match.
  virtual QazStatus GetCEA861IndexForDataBlock(uint8_t block, VEXA_CEA861_DataBlockTag tag,
                                               VEXA_CEA861_DataBlockExtendedTag extendedTag, uint8_t occurrence,
                                               uint8_t& index, uint8_t& length);
  virtual QazStatus GetCEA861IndexForHDMIVendorSpecificDataBlock(uint8_t block, uint8_t& index);

  /// Occurrences are counted through all audio data blocks.
  virtual QazStatus GetCEA861IndexForShortAudioDescriptor(uint8_t block, VEXA_CEA861_AudioFormat format,
                                                          uint8_t occurrence, uint8_t& index);
  /// Block 0 stands for the CTA-861 extension. Without a descriptor to give, only its format is written, as Any.
  virtual QazStatus GetCEA861ShortAudioDescriptor(VEXA_CEA861_AudioFormat format, uint8_t occurrence,
                                                  VexaDisplayIDAudioFormatDescriptor& descriptor, uint8_t block);

 protected:
  using IEEECode = std::array<uint8_t, 3>;  ///< Least significant byte first, as the EDID holds it.

  VexaEDIDReader() = default;
  VexaEDIDReader(const VexaEDIDReader&) = default;
  VexaEDIDReader& operator=(const VexaEDIDReader&) = default;

  /// Replaces a `block` of 0 by the number of the CTA-861 extension, if there is one.
  QazStatus ResolveCEA861Block(uint8_t& block);
  /// The index before which the data blocks end. It is also written, as if the block named none, after a failure.
  QazStatus GetDataBlockEnd(uint8_t block, uint8_t& end);
  /// GetCEA861IndexForDataBlock, except that `index` is left alone if the walk reaches the end without a match.
  QazStatus WalkDataBlocks(uint8_t block, VEXA_CEA861_DataBlockTag tag, VEXA_CEA861_DataBlockExtendedTag extendedTag,
                           uint8_t occurrence, uint8_t& index, uint8_t& length);
  QazStatus FindVendorSpecificDataBlock(uint8_t block, const IEEECode& code, uint8_t& index);
  /// The channels of a sink with basic audio: two, or as many as its best L-PCM descriptor has. After a failure,
  /// the most found so far.
  QazStatus GetMaxLPCMChannels(uint8_t block, uint8_t& channels);
};
