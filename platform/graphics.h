// The graphics screen as the plots see it: 640x350 pixels, 16 colours, two
// pages, shown in a window. Coordinates run right and down from the current
// viewport's top-left corner.
#pragma once

// Opens the screen (driver 9, mode 1; the path is not used): page 0 active,
// visible and black, viewport the whole screen, position (0, 0), drawing
// colour 15, palette entry 0 black. The same state every time it is called.
// When no window can be opened the failure shows at the next operation.
void initgraph(int driver, int mode, const char* path);

// Palette entry 0 shows colour c: every colour-0 pixel changes at once.
void setbkcolor(int colour);
// Colour of line and outtext.
void setcolor(int colour);
// Origin at (left, top); with clip = 1 nothing is drawn outside the rectangle,
// its edges included in it. Position to (0, 0).
void setviewport(int left, int top, int right, int bottom, int clip);
// Whole active page to colour 0; position to (0, 0); viewport kept.
void cleardevice();
// Solid one-pixel line in the drawing colour, both end points drawn, clipped.
void line(int x1, int y1, int x2, int y2);
// One pixel, clipped; outside the screen nothing happens.
void putpixel(int x, int y, int colour);
// Current position.
void moveto(int x, int y);
// 8x8 characters, top-left at the position, clipped pixel by pixel; the
// position advances 8 pixels a character.
void outtext(const char* text);
// Page drawn on, page shown (0 or 1).
void setactivepage(int page);
void setvisualpage(int page);
// Back to text: the window is hidden and the terminal, the screen again, is
// cleared in its own colours.
void restorecrtmode();

// Whether the animation also draws the total wave, the sum of its direct and
// reflected waves: false when the program starts; the window's T key turns
// it over, for the rest of the run.
bool totalwave();
void settotalwave(bool shown);

// Shows the visible page as one finished frame and holds it until
// 1/per_second after the previous such frame, handling the window meanwhile
// without using the processor. Once frames are paced the window shows only
// them, until the next key wait or page change. The window's Pause key
// freezes here until the next key press, which only releases the pause.
void showframe(int per_second);
