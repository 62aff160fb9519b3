#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/board.h"
#include "sim/loopback.h"
#include "vexa/device/driver/device_information.h"

namespace vexa::sim {

/// A networked box, on a loopback address that it picks by itself so that any number can run side by side:
///
///     VexaSetAccessKey(key);
///     sim::NetworkBox box;
///     sim::Board& board = box.AddBoard(VEXA_DeviceType_Femu);
///     factory.AddIP(box.Address());
///
/// It answers discovery, admits the clients that hold this process's access key, and carries out their frames on its
/// boards. A message that a board fails with Failure::Transport() ends that client's connection. Every operation may be
/// called from any thread.
class NetworkBox {
 public:
  /// Discovery gives `description` as the `host` of each board's key.
  explicit NetworkBox(std::string description = "Simulated box");
  ~NetworkBox();
  NetworkBox(const NetworkBox&) = delete;
  NetworkBox& operator=(const NetworkBox&) = delete;

  /// The board takes the next instance number and lives as long as the box. Discovery finds only the first sixteen, and
  /// has no word for a Virtual, Quib, Brackel or Yarrel board; those are opened by their Record.
  Board& AddBoard(uint32_t deviceType);

  /// In dotted decimal.
  std::string Address() const;

  /// Of the peer service; 0 if the system refused the box its sockets.
  uint16_t Port() const;

  /// What a transport or VexaDeviceFactory::CreateDevice needs to reach one of the boards without a search.
  DeviceInformationType Record(const Board& board) const;

  /// Hangs up on every client, as a restart of the peer service would.
  void DropConnections();

 private:
  Board* BoardAt(uint64_t instance) const;
  std::vector<uint8_t> Inventory() const;
  void AnswerQueries(const std::stop_token& stop) const;
  Board* Admit(const Socket& client) const;
  void Serve(const Socket& client) const;

  const std::string mDescription;
  mutable std::mutex mMutex;
  std::vector<std::unique_ptr<Board>> mBoards;
  const Endpoint mDiscovery;
  TcpServer mService;
  std::jthread mResponder;
};

}  // namespace vexa::sim
