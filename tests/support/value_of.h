#pragma once

#include <gtest/gtest.h>

#include <type_traits>

#include "qaz/status.h"

namespace vexa::test {

/// What a getter of a value type gives, expecting it to succeed: `ValueOf(transport,
/// &VexaVideoTransport::GetVideoWidth)`.
template <typename Class, typename Value>
Value ValueOf(const std::type_identity_t<Class>& object, QazStatus (Class::*getter)(Value&) const) {
  Value value{};
  EXPECT_EQ((object.*getter)(value), QAZ_STATUS_SUCCESS);
  return value;
}

}  // namespace vexa::test
