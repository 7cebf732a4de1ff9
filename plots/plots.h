// The graphics plots, drawn from the report's results.
#pragma once

void gestwindow1();  // frame of the travelling-wave animation, the total's line while shown
void gestwindow2();  // frame of the standing-wave envelope
void ondeplot();     // the animation, until a key; then plotnodi
void plotnodi();     // the standing-wave envelope, then one key read
