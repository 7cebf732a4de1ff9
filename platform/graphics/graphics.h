// The graphics screen as the plots see it: 640x350 pixels, 16 colours, two
// pages, shown in a window. Coordinates run right and down from the current
// viewport's top-left corner.
//
// Each drawing call does what the screen's method of the same name does, and
// its contract (clipping, end points, out-of-range values) is stated there
// once, in platform/screen.h. What is added here is the window and the ways
// out of the program:
// - after an initgraph that could not open a window (no display), every
//   other call here prints "BGI Error: Graphics not initialized (use
//   'initgraph')" between line ends, says on standard error how to get a
//   display, and ends the program with status 255;
// - while the window is open, a drawing call may handle its events, and
//   closing the window then ends the program with status 0, Ctrl-C typed in
//   it with status 130, as in a key read; the keys the program took are
//   only queued there, for its handler between frames.
#pragma once

#include <span>
#include <string>

#include "savefile.h"
#include "screen.h"

// Opens the screen (driver 9, mode 1; the path is not used) in the state of
// gfx::Screen::reset, the same every time it is called, and shows it in the
// window. A window that cannot be opened is noticed by the next call.
void initgraph(int driver, int mode, const char* path);

void setbkcolor(int colour);
void setcolor(int colour);
void setviewport(int left, int top, int right, int bottom, int clip);
void cleardevice();
void line(int x1, int y1, int x2, int y2);
void putpixel(int x, int y, int colour);
// The points one after another as putpixel draws each: one drawing call.
void putpixels(std::span<const gfx::Point> points, int colour);
void moveto(int x, int y);
void outtext(const char* text);
void setactivepage(int page);
void setvisualpage(int page);
// The whole of `page` becomes `pixels`, a picture drawn on a screen of its
// own (gfx::Screen::putpage).
void putpage(int page, const gfx::Page& pixels);
// Back to text: the window is hidden and the terminal, the screen again, is
// cleared in its own colours.
void restorecrtmode();

// With on != 0 the window shows the screen full size on the whole display,
// the picture scaled and letterboxed; 0 goes back to a window. Can be called
// before initgraph: the window then opens so. The window's F11 key switches
// between the two.
void setfullscreen(int on);

// From now until the screen goes back to text or is opened again,
// savefiles() saves these `count` files (kept by the caller).
void setsavefiles(const SaveFile* files, int count);
// The files on offer now, `count` of them (0: none).
const SaveFile* savefilesoffered(int& count);

// Shows the visible page as one finished frame and holds it until
// 1/per_second after the previous such frame, handling the window meanwhile
// without using the processor. Once frames are paced the window shows only
// them, until the next key wait or page change. The window's Pause key
// freezes here until the next key press, which only releases the pause.
void showframe(int per_second);

// The keys the window may keep for itself, as the window sees them: those
// that type no character. Letters are known by the characters they type.
// The arrows held with Shift are keys of their own.
enum class PhysicalKey {
  kNone, kF1, kF11, kF12, kPause,
  kLeft, kRight, kShiftLeft, kShiftRight, kHome, kEnd, kUp, kDown, kEnter, kBackspace, kEscape
};

// One key the program takes: the physical key, or the characters it types
// ("sS": both cases; "" for none). With `off` the binding keeps its place
// (its index) but the key is an ordinary one for now: a key that is the
// program's in some pictures only.
struct WindowKeyBinding {
  PhysicalKey key;
  const char* chars;
  bool off = false;         // for now an ordinary key, as if not taken
  bool ends_pause = false;  // pressed during a pause, it only ends the pause, as an ordinary key does
};

// From now on the window keeps the `count` keys of `bindings` (kept by the
// caller) for itself: a press of one, once however long it is held, is
// queued for the program's handler (setwindowhandler) and never given to the
// keyboard queue; it ends a pause only if its action does (or, marked
// `ends_pause`, it does nothing else then). A key the program does not take
// is an ordinary key, as is one whose binding is off; a binding that is off
// pressed by name (a page's button) is its first character typed. nullptr:
// none. Called again, the keys are those of the new `bindings` from then on.
void setwindowkeys(const WindowKeyBinding* bindings, int count);

// What the window queued for the program: kOwnKey, the index in the
// bindings of a key the program took; kHeldKey, a key pressed while the
// picture is held (holdframes), its code as getch gives it. A page's
// controls beside the picture (showvalues) add: kSlider, a slider moved,
// value = what << 12 | settled << 11 | position (what: the panel's row,
// settled: the slider let go); kTyped, a character typed into a value's
// field, value = what << 8 | character (13: Enter, which takes the field);
// kPointer, the pointer dragged over the picture, value = y << 10 | x in
// the page's pixels.
struct WindowEvent {
  enum Kind { kOwnKey, kHeldKey, kSlider, kTyped, kPointer } kind;
  int value;
};

// The program's handler, called with each queued event, in order, on the
// main thread, only between frames (at the end of showframe's wait, and
// while a frame is frozen: Pause, F1's box, a held picture) and in key
// waits; never inside a drawing call. nullptr: none, and no key is taken.
void setwindowhandler(void (*handle)(void* context, const WindowEvent& event), void* context);

// The name a keyboard gives `key`, as a browser's KeyboardEvent.key does:
// "F1", "F11", "F12", "Pause", "ArrowLeft", "Shift+ArrowLeft", "Home",
// "Enter"...; "" for kNone.
const char* physicalkeyname(PhysicalKey key);

// What the window can do for those keys' actions; with no window they do
// nothing but keep the setting of full screen.
// Shows F1's box with these `count` lines (kept by the caller) over the
// picture, which freezes until the next key press; that press only closes
// the box. The box holds 17 lines of 68 characters at most.
void showhelp(const std::string* lines, int count);
// Full screen if in a window, a window if full screen (setfullscreen).
void togglefullscreen();
// Saves the picture shown as simlinea-YYYYMMDD-HHMMSS.png in the current
// folder, never over another file, telling the user nothing: what happened
// is in `saved`, and the report file (console_report) lists the file saved.
// False, with nothing saved, when no window shows it.
bool savescreen(Saved& saved);
// The animation, or the drawing paced by showframe, freezes at its next
// frame until a key press, which only ends the pause; while frozen, ends it.
void pauseframes();
// Holds the picture shown: while on, until holdframes(false) or until the
// screen goes back to text or is opened again, the animation, or the
// drawing paced by showframe, freezes as under F1's box, and each key
// pressed in the window that the program did not take (setwindowkeys) is
// queued for the program as a kHeldKey event instead of being given to the
// keyboard queue. Keys from the terminal are queued as ever.
void holdframes(bool on);
// Saves the files setsavefiles offers in the current folder under one new
// name after this moment, telling the user nothing: what happened is in
// `saved`, and the report file lists the files saved. False, with nothing
// saved, when none are on offer.
bool savefiles(Saved& saved);
// Shows `text` (one line, printable ASCII) in a box at the bottom of the
// window for about two seconds, over the picture, never in the screen's
// pages nor in a picture F12 saves; a new one replaces it. With no window,
// nothing.
void shownotice(const std::string& text);
// What a window's controls beside the picture show, as the program words it
// (a page's sliders and fields, one line a value); "" hides them. With no
// such controls (the desktop's window), nothing.
void showvalues(const std::string& text);
