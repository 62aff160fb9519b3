#pragma once

#include <cstdint>
#include <vector>

#include "sim/model.h"

namespace vexa::sim {

/// The DNx block as its bring-up sees it: the decoder's reset is done at once, and both coders take table loads. No
/// picture is coded.
///
/// The end of a load sets the done bit of each channel, until that has been read or the control word is written again.
class DnxCodec : public Model {
 public:
  DnxCodec(Board& board, uint32_t base);

  /// What the table port was sent during the last load.
  std::vector<uint32_t> DecoderTableWords() const;
  std::vector<uint32_t> EncoderTableWords() const;

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;

 private:
  struct Coder {
    uint32_t control = 0;
    uint32_t tablePort = 0;
    uint32_t doneChannels = 0;
    std::vector<uint32_t> tableWords = {};
  };

  const uint32_t mBase;
  Coder mDecoder;
  Coder mEncoder;
};

}  // namespace vexa::sim
