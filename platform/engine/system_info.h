#pragma once

#include <string>

namespace engine {

// The device, kept per engine; a generic Android phone unless set. The unique
// identifier is drawn at random when first read.
struct SystemInfo {
  static std::string deviceModel();
  static void set_deviceModel(std::string model);
  static std::string deviceUniqueIdentifier();
  static void set_deviceUniqueIdentifier(std::string identifier);
  static std::string operatingSystem();
  static void set_operatingSystem(std::string system);
  // In megabytes.
  static int systemMemorySize();
  static void set_systemMemorySize(int megabytes);
};

}  // namespace engine
