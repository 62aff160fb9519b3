#pragma once

#include <locale>
#include <string>

namespace vexa::test {

// Sets the client's locale, C and C++, to one that writes a decimal comma for as long as the object lives, and puts
// the earlier one back. `Available()` is false where the machine has no such locale.
class CommaLocale {
 public:
  CommaLocale();
  ~CommaLocale();
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Available() const { return mAvailable; }

 private:
  bool mAvailable = false;
  std::string mPreviousC;
  std::locale mPreviousCpp;
};

}  // namespace vexa::test
