#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "sim/board.h"

namespace vexa::test {

/// ExpectEveryFailureReported for a sequence that checks what it reads or waits for what it wrote. A message answered
/// 1 counts as done, but the board does not carry it out and a read gives the driver's 0, so the sequence may then
/// take the path that such an answer leads to. Runs the operation once with no failure, once with each message
/// answered 1, once more without failure, and then with each message failed, which must be reported; gives what each
/// message answered 1 made of the operation, in message order.
inline std::vector<QazStatus> ExpectEveryFailureReportedAndAnswerTo1s(sim::Board& board,
                                                                      const std::function<QazStatus()>& operation) {
  const size_t start = board.MessageCount();
  EXPECT_EQ(operation(), QAZ_STATUS_SUCCESS) << "with no message failed";
  const size_t messages = board.MessageCount() - start;
  std::vector<QazStatus> answers;
  for (size_t message = 0; message < messages; ++message) {
    board.FailMessage(message, sim::Failure::Status(static_cast<QazStatus>(1)));
    answers.push_back(operation());
    board.ClearFailures();
  }
  EXPECT_EQ(operation(), QAZ_STATUS_SUCCESS) << "with no message failed, after the answers of 1";
  for (size_t message = 0; message < messages; ++message) {
    for (const sim::Failure failure : {sim::Failure::Transport(), sim::Failure::Status(QAZ_STATUS_DISABLED)}) {
      board.FailMessage(message, failure);
      EXPECT_EQ(operation(), failure.Result()) << "with message " << message << " of " << messages << " failed";
      board.ClearFailures();
    }
  }
  return answers;
}

}  // namespace vexa::test
