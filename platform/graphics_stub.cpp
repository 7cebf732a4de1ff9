// Placeholder graphics, replaced by the in-memory screen and the window.
#include "platform/graphics.h"
#include "platform/window.h"
// Gives each drawing call an empty body, so a program linked with it runs without drawing
// anything, and showframe returns at once instead of pacing frames.
void initgraph(int, int, const char*) {}
void setbkcolor(int) {}
void setcolor(int) {}
void setviewport(int, int, int, int, int) {}
void cleardevice() {}
void line(int, int, int, int) {}
void putpixel(int, int, int) {}
void moveto(int, int) {}
void outtext(const char*) {}
void setactivepage(int) {}
void setvisualpage(int) {}
void restorecrtmode() {}
void showframe(int) {}
namespace window { void install() {} void hide() {} void shutdown() {} }
