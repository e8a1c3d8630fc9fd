#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Pictures of the screen saved as files, kept per engine. Nothing is drawn
// headless: each capture is recorded and a placeholder picture is written in
// its place, so the caller finds a real image file where it asked for one.
struct ScreenCapture {
  // Saves the screen as `filename` in the application's data folder
  // (persistentDataPath), made when missing. False when the name is not a
  // plain file name (no folders) or the file cannot be written.
  static bool CaptureScreenshot(const std::string& filename);
  // The names saved so far, oldest first.
  static std::vector<std::string> captured();
  // What a headless capture holds: a PNG of one grey pixel.
  static std::span<const std::uint8_t> PlaceholderPng();
};

}  // namespace engine
