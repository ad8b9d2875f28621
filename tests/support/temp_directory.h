// A new, empty directory for one test, on Linux and on Windows alike.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// A fresh directory under the system's temporary folder whose name starts with `prefix`;
// empty when none could be made.
inline std::filesystem::path MakeTempDirectory(const std::string& prefix) {
  static std::mt19937_64 random{std::random_device{}()};
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) return {};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path dir = base / (prefix + std::to_string(random() % 1000000000));
    if (std::filesystem::create_directory(dir, error)) return dir;
  }
  return {};
}
