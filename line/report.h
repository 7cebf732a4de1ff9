// The four pages of the text report, run in this order by every pass.
#pragma once

void costantilinea();  // primary constants: R, C, G, L, F, length; Vf, alfa, beta, lambda, Ro
void caricolinea();    // load: Rc, Xc, Vc; the load current
void ondecarico();     // reflection coefficient; incident and reflected waves
void potenzelinea();   // powers, losses, maxima, minima, standing-wave ratios
