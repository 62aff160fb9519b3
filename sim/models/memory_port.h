#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "sim/board.h"

namespace vexa::sim {

/// Words of memory behind an address register and a data register. They start as 0.
class MemoryPort : public Model {
 public:
  struct Layout {
    uint32_t addressRegister = 0;
    uint32_t dataRegister = 0;
    uint32_t addressMask = kAllBits;  ///< Adjacent bits; an address that advances wraps within them.
    bool advanceOnWrite = true;
    bool advanceOnRead = true;
  };

  MemoryPort(Board& board, const Layout& layout);

  uint32_t Word(uint32_t address) const;
  std::vector<uint32_t> Words(uint32_t first, uint32_t count) const;
  void SetWords(uint32_t first, const std::vector<uint32_t>& words);

  uint32_t OnRead(const RegisterRead& read) override;
  void OnWrite(const RegisterWrite& write) override;

 private:
  /// The address of this access.
  uint32_t TakeAddress(bool advance);

  const Layout mLayout;
  std::map<uint32_t, uint32_t> mWords;
};

}  // namespace vexa::sim
