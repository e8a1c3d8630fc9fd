/*
 * Stands in for real screenshots by writing a fixed picture into the application's data folder and
 * noting its name with the current engine. The name is checked first, then the file is written,
 * and only a successful write is recorded.
 */
#include "platform/engine/screen_capture.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 67> kPlaceholderPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0x3a, 0x7e, 0x9b, 0x55, 0x00,
    0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x68, 0x00, 0x00, 0x00, 0x82, 0x00, 0x81,
    0xda, 0x45, 0x08, 0x3b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

struct CaptureState : EngineService {
  std::vector<std::string> captured;
};

// A name that stays inside the data folder.
bool IsPlainFileName(const std::string& name) {
  // A slash would lead into another folder, and an embedded NUL would cut the name short in system
  // calls.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

bool ScreenCapture::CaptureScreenshot(const std::string& filename) {
  if (!IsPlainFileName(filename)) return false;
  const std::filesystem::path folder = Application::persistentDataPath();
  std::error_code ec;
  // The error code keeps this from throwing; if the folder can't be made, opening the file fails
  // below.
  std::filesystem::create_directories(folder, ec);
  // An existing file of the same name is overwritten, though its name is then listed twice.
  std::ofstream out(folder / filename, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(kPlaceholderPng.data()), kPlaceholderPng.size());
  // Flushing pushes out buffered bytes, so a failed open or write shows up here.
  if (!out.flush()) return false;
  Engine::Current().Service<CaptureState>().captured.push_back(filename);
  return true;
}

std::vector<std::string> ScreenCapture::captured() { return Engine::Current().Service<CaptureState>().captured; }

std::span<const std::uint8_t> ScreenCapture::PlaceholderPng() { return kPlaceholderPng; }

}  // namespace engine
