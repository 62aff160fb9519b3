/*
 * Gives the hooks neutral defaults, so that a model overrides only what it simulates: a read
 * passes its value through, and a message goes on to the board.
 */
#include "sim/model.h"

#include "sim/board.h"

namespace vexa::sim {

Model::~Model() = default;

uint32_t Model::OnRead(const RegisterRead& read) { return read.value; }

void Model::OnWrite(const RegisterWrite&) {}

void Model::OnTransfer(const Transfer&) {}

void Model::OnInterrupt(uint64_t) {}

void Model::OnInterruptWait(uint64_t) {}

std::optional<QazStatus> Model::OnMessage(Message&) { return std::nullopt; }

void Model::OnClientClosed(ClientId) {}

void Model::Watch(uint32_t first, uint32_t count) { mBoard.AddWatch(*this, first, count); }

}  // namespace vexa::sim
