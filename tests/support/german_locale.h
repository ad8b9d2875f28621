// A German numeric locale (decimal comma) for the tests that show it does not reach files and
// texts. On Linux, where the machine has none, one is generated with localedef into a scratch
// directory; on Windows the C library knows it by name.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef _WIN32
constexpr const char* kGermanLocale = "German_Germany.1252";
#else
constexpr const char* kGermanLocale = "de_DE.UTF-8";
#endif

// Sets the category to the German locale; returns 1 when it is in force. `scratch` is a
// directory the generated locale may be put in.
inline int UseGermanLocale(int category, const std::filesystem::path& scratch) {
  if (std::setlocale(category, kGermanLocale) != nullptr) return 1;
#ifdef _WIN32
  (void)scratch;
  return 0;
#else
  std::filesystem::create_directories(scratch);
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + (scratch / kGermanLocale).string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return 0;
  setenv("LOCPATH", scratch.c_str(), 1);
  return std::setlocale(category, kGermanLocale) != nullptr ? 1 : 0;
#endif
}

// Back to the "C" locale, and no generated locales searched.
inline void ForgetGermanLocale() {
  std::setlocale(LC_ALL, "C");
#ifndef _WIN32
  unsetenv("LOCPATH");
#endif
}
