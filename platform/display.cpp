/*
 * Passes screen calls on to the one installed Display, kept by pointer, so it must outlive its
 * use; with none, show() still succeeds and the rest do nothing.
 */
#include "platform/display.h"

namespace display {
namespace {
const Display* installed = nullptr;  // nullptr: the screen is in memory only
}  // namespace

void install(const Display* d) { installed = d; }

bool show() { return installed == nullptr || installed->show(); }

void hide() {
  if (installed) installed->hide();
}

void shutdown() {
  if (installed) installed->shutdown();
}

void drawn() {
  if (installed) installed->drawn();
}

void follow() {
  if (installed) installed->follow();
}

void frame(int per_second) {
  if (installed) installed->frame(per_second);
}

}  // namespace display
