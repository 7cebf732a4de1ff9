#include "costantilinea.h"

#include "console.h"
#include "datilinea.h"
#include "grandezze.h"
#include "pagina.h"
#include "ritocchi.h"

namespace {

using pagina::Turno;

// The prompts: the unit each value is asked in, and what it may be.
const NumberPrompt& kR = pagina::domande::R;
const NumberPrompt& kC = pagina::domande::C;
const NumberPrompt& kG = pagina::domande::G;
const NumberPrompt& kL = pagina::domande::L;
const NumberPrompt& kF = pagina::domande::F;
const NumberPrompt& kLunghezza = pagina::domande::lunghezza;

bool resistenza(DatiLinea& d, Turno t) {
  print("  RESISTENZA KILOMETRICA R (da 5 a 30 OHM/Km)\n");
  print(" (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n");
  print("  ZIONE LUNGO LA LINEA) :");
  if (!pagina::leggi(d.digitati.resistenzak, d.usati.resistenzak, kR, t)) return false;
  print("\n");
  return true;
}

bool capacita(DatiLinea& d, Turno t) {
  print("  CAPACITA'  KILOMETRICA C (da 40 a 60 nF/Km):");
  if (!pagina::leggi(d.digitati.capacitak, d.usati.capacitak, kC, t)) return false;
  print("\n");
  return true;
}

bool conduttanza(DatiLinea& d, Turno t) {
  print("  CONDUTTANZA KILOMETRICA G (da 1e-4 a 1 µS/Km)\n");
  print(" (INSERIRE 100000 PER EVIDENZIARE L'ATTENUA-\n");
  print("  ZIONE LUNGO LA LINEA) :");
  if (!pagina::leggi(d.digitati.conduttanzak, d.usati.conduttanzak, kG, t)) return false;
  print("\n");
  return true;
}

bool induttanza(DatiLinea& d, Turno t) {
  print("  INDUTTANZA KILOMETRICA  L:(da 0.3  a 0.4 mH/Km):");
  if (!pagina::leggi(d.digitati.induttanzak, d.usati.induttanzak, kL, t)) return false;
  print("\n");
  print("\n");
  // Before the frequency only the lossless line's velocity is known: the
  // exact one, w/beta, depends on the frequency.
  if (d.modello == Modello::esatto) {
    print("  LA VELOCITA' DI FASE SENZA PERDITE V = 1/√(LC) %f (km/s)\n", pagina::f(velocitafase(d.usati) * 0.001));
  } else {
    print("  LA VELOCITA' DI FASE VALE V = 1/√(LC) %f (km/s)\n", pagina::f(velocitafase(d.usati) * 0.001));
  }
  print("\n");
  return true;
}

// Beyond a ratio of 0.2 the student is told how far the line is from the
// model's, with the exact Zo and beta, and from which frequency on the model
// holds: here, where a frequency or other constants can still be chosen.
void avvisolimiti(const Ingressi& u) {
  const std::optional<LimitiModello> m = limitimodello(u);
  if (!m) return;
  print("  ATTENZIONE: A QUESTA FREQUENZA LA LINEA NON E' A BASSE PERDITE\n");
  print("  (R/ωL = %.3g, G/ωC = %.3g)\n", pagina::e(m->rl), pagina::e(m->gc));
  print("  Zo ESATTA = %f %+f j (OHM)\n", pagina::f(m->Zo.real()), pagina::f(m->Zo.imag()));
  print("  BETA ESATTA = %e (rad/m)\n", pagina::e(m->beta));
  print("  IL MODELLO SEMPLIFICATO VALE PER F > %.3g Hz\n", pagina::e(m->Fmin));
}

// The exact model's constants at the frequency just typed: the phase
// velocity w/beta, Zo both ways, whether the line distorts, and that no
// low-loss assumption is made.
void costantiesatte(const Ingressi& u, const Costanti& k) {
  print("  LA VELOCITA' DI FASE A QUESTA FREQUENZA V = ω/β %f (km/s)\n", pagina::f(k.Vf * 0.001));
  print("  L'IMPEDENZA CARATTERISTICA Zo VALE %f %+f j (OHM)\n", pagina::f(k.Zo.real()),
        pagina::f(k.Zo.imag()));
  print("  MODULO DI Zo %f (OHM), FASE DI Zo %f °\n", pagina::f(modulo(k.Zo.real(), k.Zo.imag())),
        pagina::f(argomento(k.Zo.real(), k.Zo.imag())));
  const Distorsione dist = distorsione(u);
  print("  R/L = %e (1/s), G/C = %e (1/s)\n", pagina::e(dist.rl), pagina::e(dist.gc));
  if (dist.nondistorcente) print("  LINEA NON DISTORCENTE: R/L = G/C ENTRO L'1 %%\n");
  else print("  LINEA CHE DISTORCE: R/L E G/C DIFFERISCONO DI PIU' DELL'1 %%\n");
  print("  MODELLO ESATTO: NESSUNA IPOTESI DI BASSE PERDITE\n");
}

bool frequenza(DatiLinea& d, Turno t) {
  print("  FREQUENZA, F (Hz):");
  if (!pagina::leggi(d.digitati.F, d.usati.F, kF, t)) return false;
  print("\n");
  const Costanti& k = d.risultati.costanti = costanti(d.usati, d.modello);
  print("  LA COSTANTE DI ATTENUAZIONE ALFA VALE %e (/m):\n", pagina::e(k.alfa));
  print("\n");
  print("  LA COSTANTE DI FASE BETA VALE %e (rad/m)\n", pagina::e(k.beta));
  if (d.modello == Modello::esatto) {
    costantiesatte(d.usati, k);
    print("\n");
    print("  LA LUNGHEZZA D'ONDA LAMBDA = 2π/β VALE:%f (m)\n", pagina::f(k.lambda));
  } else {
    avvisolimiti(d.usati);
    print("\n");
    print("  LA LUNGHEZZA D'ONDA LAMBDA VALE:%f (m)\n", pagina::f(k.lambda));
  }
  print("\n");
  return true;
}

bool lunghezzalinea(DatiLinea& d, Turno t) {
  print("  LUNGHEZZA DELLA LINEA ESPRESSA IN LAMBDA (<=10):");
  if (!pagina::leggi(d.digitati.num_onde, d.usati.num_onde, kLunghezza, t)) return false;
  if (d.modello == Modello::esatto) {
    print("\n");
    print("  LA LUNGHEZZA DELLA LINEA VALE %f (m)\n", pagina::f(lunghezza(d.usati, d.risultati.costanti)));
  }
  return true;
}

constexpr pagina::Passo kPassi[] = {resistenza, capacita, conduttanza, induttanza, frequenza, lunghezzalinea};
constexpr int kUltimo = sizeof kPassi / sizeof kPassi[0] - 1;

// From prompt `da` to the page's end: its last prompt, then the pause.
void finepagina(DatiLinea& d, int da) {
  pagina::percorri(kPassi, kUltimo + 1, da, d.percorso.costanti, d, false);
  print("  PREMERE INVIO PER CONTINUARE\n");
  print("\n");
  pagina::pausa();
}

}  // namespace

void costantilinea(DatiLinea& d) {
  clrscr();
  d.percorso = Percorso{};  // a new pass: nothing answered yet
  // After values changed in the window, each prompt has its final value
  // ready, for Enter to accept.
  if (d.proposti) {
    const Ingressi& t = d.digitati;
    for (const double* campo : {&t.resistenzak, &t.capacitak, &t.conduttanzak, &t.induttanzak, &t.F, &t.num_onde,
                                &t.Rc, &t.Xc, &t.Vc, &t.Ic}) {
      offernumber(*campo, ritocchi::testo(*campo).c_str());
    }
  }
  print("\n");
  print("  INSERIRE I VALORI DELLE COSTANTI PRIMARIE\n");
  finepagina(d, 0);
}

void ripresacostanti(DatiLinea& d) { finepagina(d, kUltimo); }
