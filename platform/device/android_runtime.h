#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/event.h"

namespace device {

// Pixel insets of the display.
struct Insets {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const Insets&) const = default;
};

// Free space of a file system as the Android runtime reports it.
struct FolderSpace {
  std::int32_t block_size = 0;
  std::int32_t available_blocks = 0;
};

struct Locale {
  std::string country;   // e.g. "KR"
  std::string language;  // e.g. "ko"
};

// The device's forms of dates and times for its region and the user's
// choices, as patterns of the custom date-time form ("dddd, MMMM d, yyyy").
struct DateForm {
  std::string long_date;
  std::string short_date;
  std::string long_time;
  bool operator==(const DateForm&) const = default;
};

// The calls game code makes into the Android runtime and the product's plug-in.
class AndroidRuntime {
 public:
  virtual ~AndroidRuntime() = default;

  // The API level of the device ("SDK_INT").
  virtual int SdkInt() const = 0;
  // The safe insets of the display cut-out in the window's current insets; none without one.
  virtual std::optional<Insets> DisplayCutout() const = 0;

  // The window's flags under `mask`, the decor view's system-UI visibility, and the bar colours
  // (ARGB).
  virtual void SetWindowFlags(std::uint32_t flags, std::uint32_t mask) = 0;
  virtual void SetSystemUiVisibility(std::uint32_t visibility) = 0;
  virtual void SetStatusBarColor(std::uint32_t argb) = 0;
  virtual void SetNavigationBarColor(std::uint32_t argb) = 0;

  // Whether the app's notifications are allowed.
  virtual bool IsCheckAlram() = 0;
  // Opens the system page of the app's notification settings.
  virtual void OpenAppNotiSetting() = 0;

  virtual FolderSpace StatFs(const std::string& path) const = 0;
  // None when the device gives no locale.
  virtual std::optional<Locale> DefaultLocale() const = 0;
  // How the device writes dates and times.
  virtual DateForm DefaultDateForm() const = 0;

  // The window's insets changed (rotation, a cut-out appearing); carries the new cut-out insets.
  engine::Event<const std::optional<Insets>&> WindowInsetsApplied;
};

// A device that reports what a test set and records the window settings game code sends.
// Defaults: API level 33, no cut-out, notifications allowed, 4 GiB free, locale KR / ko,
// dates written "dddd, MMMM d, yyyy" and "MM/dd/yyyy", times "HH:mm:ss".
class HeadlessAndroidRuntime final : public AndroidRuntime {
 public:
  // The last values sent and how many times each kind was sent.
  struct Window {
    std::uint32_t flags = 0;
    std::uint32_t flags_mask = 0;
    std::uint32_t system_ui_visibility = 0;
    std::uint32_t status_bar_color = 0;
    std::uint32_t navigation_bar_color = 0;
    int flag_sends = 0;
    int visibility_sends = 0;
    int status_bar_color_sends = 0;
    int navigation_bar_color_sends = 0;
  };

  int SdkInt() const override { return sdk_int_; }
  std::optional<Insets> DisplayCutout() const override { return cutout_; }
  void SetWindowFlags(std::uint32_t flags, std::uint32_t mask) override;
  void SetSystemUiVisibility(std::uint32_t visibility) override;
  void SetStatusBarColor(std::uint32_t argb) override;
  void SetNavigationBarColor(std::uint32_t argb) override;
  bool IsCheckAlram() override { return notifications_allowed_; }
  void OpenAppNotiSetting() override { ++notification_setting_opens_; }
  FolderSpace StatFs(const std::string& path) const override { return folder_space_; }
  std::optional<Locale> DefaultLocale() const override { return locale_; }
  DateForm DefaultDateForm() const override { return date_form_; }

  void SetSdkInt(int level) { sdk_int_ = level; }
  // The device reports new window insets with this cut-out.
  void ChangeDisplayCutout(std::optional<Insets> cutout);
  void SetNotificationsAllowed(bool allowed) { notifications_allowed_ = allowed; }
  void SetFolderSpace(FolderSpace space) { folder_space_ = space; }
  void SetDefaultLocale(std::optional<Locale> locale) { locale_ = std::move(locale); }
  void SetDefaultDateForm(DateForm form) { date_form_ = std::move(form); }

  const Window& window() const { return window_; }
  int notification_setting_opens() const { return notification_setting_opens_; }

 private:
  int sdk_int_ = 33;
  std::optional<Insets> cutout_;
  bool notifications_allowed_ = true;
  FolderSpace folder_space_{4096, 1 << 20};
  std::optional<Locale> locale_ = Locale{"KR", "ko"};
  DateForm date_form_{"dddd, MMMM d, yyyy", "MM/dd/yyyy", "HH:mm:ss"};
  Window window_;
  int notification_setting_opens_ = 0;
};

}  // namespace device
