#pragma once

#include <cstddef>

namespace zarvo::vrell::app {

// The web pages of a headless run: there is no browser, so every view the
// client makes finishes initialising at once, a page load finishes whenever
// the client waits for one, and the page returns from every script call on
// the next frame. Enough for the
// start-up flow to pass its page waits; what a page would post is up to a
// test or a script.
class HeadlessPages {
 public:
  // Plays the headless views of the current device services once a frame.
  static void Install();
  // One frame's worth: new views load, pending scripts return. Returns the
  // number of views seen.
  static std::size_t Play();
};

}  // namespace zarvo::vrell::app
