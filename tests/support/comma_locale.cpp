#include "tests/support/comma_locale.h"

#include <clocale>
#include <cstdio>
#include <stdexcept>

namespace vexa::test {

CommaLocale::CommaLocale() : mPreviousC(std::setlocale(LC_ALL, nullptr)), mPreviousCpp(std::locale()) {
  // The tests' own compiled copy comes first (LOCPATH); the others are what a machine may have installed.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"}) {
    try {
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
      continue;
    }
    char text[8] = "";
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    mAvailable = std::string(text) == "0,5";
    if (mAvailable) return;
  }
  std::locale::global(mPreviousCpp);
  std::setlocale(LC_ALL, mPreviousC.c_str());
}

CommaLocale::~CommaLocale() {
  if (!mAvailable) return;
  std::locale::global(mPreviousCpp);
  std::setlocale(LC_ALL, mPreviousC.c_str());
}

}  // namespace vexa::test
