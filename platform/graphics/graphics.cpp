// The graphics services over the one in-memory screen and its window.
#include "graphics.h"

#include "console.h"
#include "screen.h"
#include "display.h"
#include "ending.h"
#include "messages.h"
#include "nodisplay.h"
#include "report_file.h"

namespace {

bool not_opened = false;  // the last initgraph could not open the window

constexpr char kNoDisplay[] =
    "simlinea: nessuno schermo grafico disponibile: avviare il programma da una sessione "
    "grafica del desktop, oppure impostare DISPLAY (per esempio DISPLAY=:0)\n";

// Every operation but initgraph starts here: after a failed opening the
// program cannot draw. It says so in the report, where the graphics would
// have begun, and on standard error how to get a display (or what else kept
// the window from opening), then ends.
gfx::Screen& ready() {
  if (not_opened) platform::no_display();
  return gfx::screen();
}

}  // namespace

std::string platform::no_display_said() {
  print("\nBGI Error: Graphics not initialized (use 'initgraph')\n");
  const char* why = display::failure();
  return why ? why : kNoDisplay;
}

[[noreturn]] void platform::no_display() { platform::end(255, no_display_said()); }

void initgraph(int, int, const char*) {
  gfx::screen().reset();
  not_opened = !display::show();
}

void setbkcolor(int colour) {
  ready().setbkcolor(colour);
  display::drawn();
}

void setcolor(int colour) { ready().setcolor(colour); }

void setviewport(int left, int top, int right, int bottom, int clip) {
  ready().setviewport(left, top, right, bottom, clip);
}

void cleardevice() {
  ready().cleardevice();
  display::drawn();
}

void line(int x1, int y1, int x2, int y2) {
  ready().line(x1, y1, x2, y2);
  display::drawn();
}

void putpixel(int x, int y, int colour) {
  ready().putpixel(x, y, colour);
  display::drawn();
}

void putpixels(std::span<const gfx::Point> points, int colour) {
  ready().putpixels(points, colour);
  display::drawn();
}

void moveto(int x, int y) { ready().moveto(x, y); }

void outtext(const char* text) {
  ready().outtext(text);
  display::drawn();
}

void setactivepage(int page) { ready().setactivepage(page); }

void putpage(int page, const gfx::Page& pixels) {
  ready().putpage(page, pixels);
  display::drawn();
}

void setvisualpage(int page) {
  ready().setvisualpage(page);
  display::follow();
}

// Back to the text mode the run started in, its screen cleared: the window
// goes, the terminal loses its colours and is blanked.
void restorecrtmode() {
  ready();
  display::hide();
  textmode(2);
  clrscr();
}

void setsavefiles(const SaveFile* files, int count) { display::offer(files, count); }

const SaveFile* savefilesoffered(int& count) { return display::offered(count); }

void holdframes(bool on) { display::hold(on); }

void setfullscreen(int on) { display::setfullscreen(on != 0); }

void showframe(int per_second) {
  ready();
  display::frame(per_second);
}

void showhelp(const std::string* lines, int count) { display::help(lines, count); }

void shownotice(const std::string& text) { display::notice(text); }

void showvalues(const std::string& text) { display::values(text); }

void togglefullscreen() { display::setfullscreen(!display::fullscreen()); }

// What the user saved is part of the session: the report file lists it.
bool savescreen(Saved& saved) {
  const bool tried = display::screenshot(saved);
  report_file::saved(saved.paths);
  return tried;
}

void pauseframes() { display::pause(); }

bool savefiles(Saved& saved) {
  const bool tried = display::save(saved);
  report_file::saved(saved.paths);
  return tried;
}
