// The frames of the two plots: a grid of 21 vertical and 21 horizontal lines
// over the plotting rectangle, axis letters and captions along the left edge.
#pragma once

// The travelling-wave animation's, drawn into the viewport the animation has
// set, over the previous frame; the total wave's caption while it is shown.
void gestwindow1();
// The standing-wave envelope's: sets its own viewport and clears the page on
// a light cyan background, which turns black again when the frame is done.
void gestwindow2();
