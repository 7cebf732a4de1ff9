/*
 * Forwards each call to the installed window's operations and keeps the state both sides read: the
 * files on offer, the hold and the full-screen wish. Showing or hiding the display drops the offer
 * and the hold, so they must be given again after show(); full screen lasts. Operations a window
 * may lack are tested for null, while show, hide, shutdown, drawn, follow and frame must be set.
 */
#include "display.h"

namespace display {
namespace {
const Display* installed = nullptr;  // nullptr: the screen is in memory only
const SaveFile* files = nullptr;     // what S saves, `file_count` of them
int file_count = 0;
bool whole_screen = false;           // full screen asked for
bool holding = false;                // the picture is held (holdframes)
}  // namespace

void install(const Display* d) { installed = d; }

bool show() {
  // Cleared before the window is asked, so neither survives even when it fails to open.
  file_count = 0;
  holding = false;
  return installed == nullptr || installed->show();
}

const char* failure() { return installed && installed->failure ? installed->failure() : nullptr; }

void hide() {
  file_count = 0;
  holding = false;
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

void help(const std::string* lines, int count) {
  if (installed && installed->help) installed->help(lines, count);
}

void values(const std::string& text) {
  if (installed && installed->values) installed->values(text);
}

void notice(const std::string& text) {
  if (installed && installed->notice) installed->notice(text);
}

bool screenshot(Saved& saved) {
  if (!installed || !installed->screenshot) return false;
  saved = installed->screenshot();
  return true;
}

void pause() {
  if (installed && installed->pause) installed->pause();
}

bool save(Saved& saved) {
  // The count decides, not the pointer: show() and hide() leave files pointing at the old offer.
  if (file_count == 0 || !installed || !installed->save) return false;
  saved = installed->save(files, file_count);
  return true;
}

void offer(const SaveFile* offered_files, int count) {
  files = offered_files;
  file_count = offered_files ? count : 0;
}

const SaveFile* offered(int& count) {
  count = file_count;
  return files;
}

void setfullscreen(bool on) {
  // Stored first, since the window's operation takes no argument and follows what fullscreen()
  // says.
  whole_screen = on;
  if (installed && installed->fullscreen) installed->fullscreen();
}

bool fullscreen() { return whole_screen; }

void hold(bool on) { holding = on; }

bool held() { return holding; }

}  // namespace display
