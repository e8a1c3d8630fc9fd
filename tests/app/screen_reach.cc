#include "tests/app/screen_reach.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/headless_road.h"
#include "platform/device/services.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_interfaces.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "src/core/android_safe_area.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_base.h"
#include "src/webview/canvas_web_view.h"

namespace zarvo::vrell::testing {

namespace {

using app::road::kFingerSize;

engine::Rect ScreenRect(engine::ui::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return engine::Rect::MinMaxRect(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                                  std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
}

// Whether `inner` lies in `outer`, to half a pixel.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
         inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// The part of `rect` that `view` shows.
engine::Rect Seen(const engine::Rect& rect, const engine::Rect& view) {
  const float xMin = std::max(rect.xMin(), view.xMin());
  const float yMin = std::max(rect.yMin(), view.yMin());
  return engine::Rect(xMin, yMin, std::max(0.0f, std::min(rect.xMax(), view.xMax()) - xMin),
                      std::max(0.0f, std::min(rect.yMax(), view.yMax()) - yMin));
}

std::string RectText(const engine::Rect& rect) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)-(%.0f, %.0f)", rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
  return text;
}

// The object holds something a finger presses: a control, a row or an
// image that takes a click itself, or a page while it shows. A scroll view
// is dragged, not pressed.
// A page that shows: it takes the touches in its frame.
bool ShownPage(const engine::GameObject& object) {
  const auto* page = object.GetComponent<Common::CanvasWebView>();
  return page != nullptr && page->isActiveAndEnabled() && page->webView() != nullptr && page->webView()->IsVisible();
}

bool Pressable(const engine::GameObject& object) {
  if (ShownPage(object)) return true;
  for (const auto& component : object.components()) {
    if (component->destroyed() || !component->isActiveAndEnabled()) continue;
    if (const auto* control = dynamic_cast<const engine::ui::Selectable*>(component.get())) {
      if (control->IsInteractable()) return true;
      continue;
    }
    if (dynamic_cast<const engine::ui::IPointerClickHandler*>(component.get()) != nullptr) return true;
  }
  return false;
}

void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
  if (!object.activeInHierarchy()) return;
  if (Pressable(object)) out.push_back(&object);
  for (engine::Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

// The nearest scroll view above the object whose view clips it.
engine::ui::ScrollRect* ListOf(engine::GameObject& object) {
  for (engine::Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
    if (auto* scroll = t->gameObject().GetComponent<engine::ui::ScrollRect>()) return scroll;
  }
  return nullptr;
}

// Scrolls the list so that the row's rect stands in its view, as a finger
// would drag it there.
void ScrollIntoView(engine::ui::ScrollRect& list, engine::ui::RectTransform& row) {
  engine::ui::RectTransform* content = list.content();
  engine::ui::RectTransform* view = list.viewport();
  if (view == nullptr) view = dynamic_cast<engine::ui::RectTransform*>(&list.transform());
  if (content == nullptr || view == nullptr) return;
  const engine::Rect seen = ScreenRect(*view);
  const engine::Rect at = ScreenRect(row);
  engine::Vector2 shift = engine::Vector2::zero();
  if (list.vertical()) shift.y = seen.center().y - at.center().y;
  if (list.horizontal()) shift.x = seen.center().x - at.center().x;
  // The shift is in screen pixels, the content moves in its parent's units.
  const engine::Vector3 unit = content->parent() != nullptr ? content->parent()->lossyScale() : engine::Vector3::one();
  if (unit.x > 0) shift.x /= unit.x;
  if (unit.y > 0) shift.y /= unit.y;
  content->set_anchoredPosition(content->anchoredPosition() + shift);
}

// The screen pixels per reference pixel of the canvas the object is drawn on.
float ScaleOf(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    for (const auto* canvas : t->gameObject().GetComponents<engine::ui::Canvas>()) {
      if (canvas->enabled()) return canvas->scaleFactor();
    }
  }
  return 1.0f;
}

// The rect of `row` in the local space of the list's content.
engine::Rect InContent(engine::ui::RectTransform& content, engine::ui::RectTransform& row) {
  const auto corners = row.GetWorldCorners();
  const engine::Vector3 low = content.InverseTransformPoint(corners[0]);
  const engine::Vector3 high = content.InverseTransformPoint(corners[2]);
  return engine::Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                                  std::max(low.y, high.y));
}

// Whether `inner` stands under `outer` in the tree.
bool Within(const engine::GameObject& inner, const engine::GameObject& outer) {
  for (const engine::Transform* t = inner.transform().parent(); t != nullptr; t = t->parent()) {
    if (&t->gameObject() == &outer) return true;
  }
  return false;
}

// Whether two rects share more than a pixel's width along both axes.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  constexpr float kSlack = 1.0f;
  if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0) return false;
  return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > kSlack &&
         std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > kSlack;
}

bool FillsScreen(const engine::Rect& rect) {
  return Inside(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                             static_cast<float>(engine::Screen::height())),
                rect);
}

}  // namespace

const std::vector<Phone>& Phones() {
  static const std::vector<Phone> phones = {
      {.name = "16x9", .width = 1920, .height = 1080, .cutout = {}},
      {.name = "wide", .width = 2400, .height = 1080, .cutout = {.left = 110}},
      {.name = "wide_right", .width = 2400, .height = 1080, .cutout = {.right = 110}},
      // A 4:3 tablet: taller than the reference, so the layout gains margins
      // above and below.
      {.name = "tablet", .width = 2048, .height = 1536, .cutout = {}},
      // Renders at half its display, as many phones do to save power.
      {.name = "small",
       .width = 1200,
       .height = 540,
       .displayWidth = 2400,
       .displayHeight = 1080,
       .cutout = {.left = 81}},
  };
  return phones;
}

bool ScreenReachTest::Reach(ScreenCase::From from) {
  switch (from) {
    case ScreenCase::From::Title:
      return true;
    case ScreenCase::From::Lobby:
      return ReachLobby();
    case ScreenCase::From::World:
      return ReachLobby() && SignInOnPage() && ReachWorld() && WorldLoadEnded() && PutTheGreetingAway();
  }
  return false;
}

void ScreenReachTest::UsePhone(const Phone& phone, bool portrait) {
  auto& android = device::Services::Headless().android;
  android.SetSdkInt(30);
  device::Insets cutout = phone.cutout;
  if (portrait) cutout = {.left = 0, .top = std::max(phone.cutout.left, phone.cutout.right), .right = 0, .bottom = 0};
  android.ChangeDisplayCutout(cutout);
  int width = phone.width;
  int height = phone.height;
  int displayWidth = phone.displayWidth > 0 ? phone.displayWidth : width;
  int displayHeight = phone.displayHeight > 0 ? phone.displayHeight : height;
  if (portrait) {
    std::swap(width, height);
    std::swap(displayWidth, displayHeight);
  }
  engine::Screen::SetResolution(width, height, true);
  AndroidSafeArea::SetDisplaySize(displayWidth, displayHeight);
  RunFor(2);
}

std::vector<ControlReach> ScreenReachTest::Check(engine::GameObject& root) {
  std::vector<engine::GameObject*> controls;
  Collect(root, controls);
  const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height()));
  const engine::Rect safe = AndroidSafeArea::safeArea();
  std::vector<ControlReach> found;
  // Per control, its list and its rect in that list's content, where rows
  // are compared with one another whatever the list's scroll.
  std::vector<engine::ui::ScrollRect*> lists;
  std::vector<engine::Rect> inContent;
  std::vector<engine::GameObject*> checked;
  for (engine::GameObject* control : controls) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&control->transform());
    if (rect == nullptr) continue;
    engine::ui::ScrollRect* list = ListOf(*control);
    if (list != nullptr) {
      ScrollIntoView(*list, *rect);
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*static_cast<engine::ui::RectTransform*>(
          &root.transform()));
    }
    ControlReach reach{control->transform().Path(), ScreenRect(*rect), {}, {}, {}};
    const engine::ui::TouchProbe probe = engine::ui::EventSystem::current().Probe(*control);
    reach.point = probe.point;
    const engine::Rect bounds = list != nullptr && list->viewport() != nullptr ? ScreenRect(*list->viewport()) : screen;
    reach.shown = list != nullptr ? Seen(reach.rect, bounds) : Seen(reach.rect, screen);
    const float factor = ScaleOf(*control);
    const engine::Vector2 size = reach.rect.size() / factor;
    if (!probe.reaches()) {
      reach.miss = probe.miss;
    } else if (!FillsScreen(reach.rect) && !Inside(reach.rect, bounds)) {
      reach.miss = "it stands out of " + std::string(list != nullptr ? "its list's view " : "the screen ") +
                   RectText(bounds) + " at " + RectText(reach.rect);
    } else if (!FillsScreen(reach.rect) && !ShownPage(*control) && !Inside(reach.shown, safe)) {
      // A list row counts where its view shows it. A page keeps its own
      // content clear of the cut-out, as a phone's pages do.
      reach.miss = "it stands in the cut-out, out of the safe area " + RectText(safe) + " at " + RectText(reach.rect);
    } else if (size.x < kFingerSize - 0.5f || size.y < kFingerSize - 0.5f) {
      char text[96];
      std::snprintf(text, sizeof text, "it is %.0f x %.0f, less than a finger's %.0f x %.0f", size.x, size.y,
                    kFingerSize, kFingerSize);
      reach.miss = text;
    }
    lists.push_back(list);
    inContent.push_back(list != nullptr && list->content() != nullptr ? InContent(*list->content(), *rect)
                                                                       : engine::Rect());
    checked.push_back(control);
    found.push_back(std::move(reach));
  }
  // Two controls that overlap where both show: a finger on the shared part
  // presses one of them, maybe not the one its player meant. A backdrop that
  // fills the screen lies under everything, and a control inside the one it
  // belongs to is part of it.
  for (std::size_t i = 0; i < found.size(); ++i) {
    for (std::size_t j = i + 1; j < found.size(); ++j) {
      if (FillsScreen(found[i].rect) || FillsScreen(found[j].rect)) continue;
      if (Within(*checked[i], *checked[j]) || Within(*checked[j], *checked[i])) continue;
      const bool sameList = lists[i] != nullptr && lists[i] == lists[j];
      const engine::Rect a = sameList ? inContent[i] : found[i].shown;
      const engine::Rect b = sameList ? inContent[j] : found[j].shown;
      if (!Overlaps(a, b)) continue;
      for (auto [mine, other] : {std::pair{i, j}, std::pair{j, i}}) {
        if (found[mine].miss.empty()) {
          found[mine].miss = "it overlaps " + found[other].path + " at " + RectText(found[other].rect);
        }
      }
    }
  }
  return found;
}

void ScreenReachTest::Draw(const std::string& file, const std::vector<ControlReach>& controls) {
  std::filesystem::create_directories("screen_reach");
  std::ofstream svg("screen_reach/" + file + ".svg");
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  const engine::Rect safe = AndroidSafeArea::safeArea();
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width / 2 << "\" height=\"" << height / 2
      << "\" viewBox=\"0 0 " << width << ' ' << height << "\" font-family=\"sans-serif\" font-size=\"18\">\n";
  svg << "<rect width=\"" << width << "\" height=\"" << height << "\" fill=\"#f4f4f4\" stroke=\"#000\"/>\n";
  // Screen y grows up, the drawing's down.
  const auto top = [height](const engine::Rect& rect) { return height - rect.yMax(); };
  svg << "<rect x=\"" << safe.xMin() << "\" y=\"" << top(safe) << "\" width=\"" << safe.width << "\" height=\""
      << safe.height << "\" fill=\"none\" stroke=\"#88f\" stroke-dasharray=\"12 6\"/>\n";
  for (const ControlReach& control : controls) {
    const char* colour = control.miss.empty() ? "#2a2" : "#d22";
    const std::string label = control.path.substr(control.path.rfind('/') + 1);
    svg << "<g><title>" << control.path << (control.miss.empty() ? "" : ": " + control.miss) << "</title>";
    svg << "<rect x=\"" << control.rect.xMin() << "\" y=\"" << top(control.rect) << "\" width=\""
        << control.rect.width << "\" height=\"" << control.rect.height << "\" fill=\"" << colour
        << "\" fill-opacity=\"0.12\" stroke=\"" << colour << "\"/>";
    svg << "<circle cx=\"" << control.point.x << "\" cy=\"" << height - control.point.y << "\" r=\"5\" fill=\""
        << colour << "\"/>";
    svg << "<text x=\"" << control.rect.xMin() + 4 << "\" y=\"" << top(control.rect) + 20 << "\" fill=\"" << colour
        << "\">" << label << "</text></g>\n";
  }
  svg << "</svg>\n";
}

engine::GameObject* ScreenReachTest::OpenUi(Common::Ui_Type type) {
  Ui::UiBase* ui = Ui::UiRoot::inst ? Ui::UiRoot::inst->GetOpenUi(type) : nullptr;
  return ui != nullptr && ui->gameObject().activeInHierarchy() ? &ui->gameObject() : nullptr;
}

std::vector<ScreenCase> AllScreenCases() {
  std::vector<ScreenCase> all;
  for (auto* group : {&LoginScreenCases, &FrameScreenCases, &WorldScreenCases, &TownScreenCases,
                      &FishingScreenCases, &QuestScreenCases, &AccountScreenCases, &EconomyScreenCases,
                      &SocialScreenCases}) {
    for (ScreenCase& screen : group()) all.push_back(std::move(screen));
  }
  return all;
}

engine::GameObject* Shown(const std::string& path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }

bool InTheWorld(ScreenReachTest& test) {
  static const std::string kHud = app::road::kHud;
  static const std::string kSlides = "uiParentPopup/Pop_Slider";
  if (!test.RunUntil([] { return Shown(kHud) && app::road::Standing() && Idle(); })) return false;
  if (Shown(kSlides) && !ScreenReachTest::Tap(kSlides + "/btn_Close")) return false;
  return test.RunUntil([] { return !Shown(kSlides) && Idle(); });
}

}  // namespace zarvo::vrell::testing
