/*
 * Turns the command line into a Command: either the options of a run, or a text and a status with
 * which main() ends at once. One table drives both the parsing and the line of usage:
 * read_options() looks up each argument in it and calls the entry's function, which stores the
 * result in an Options. The first mistake stops the reading and gives status 2; otherwise
 * finished() decides between running and printing the help or the version. Nothing is printed here
 * and the process is not ended here: the caller does both. The long help is a separate text that
 * does not follow the table.
 */
#include "options.h"

#include <string>

#ifndef SIMLINEA_VERSION
// Used when the build defines no version. A definition from the build should expand to a quoted
// string, since name_and_version() appends it to a std::string.
#define SIMLINEA_VERSION "0"
#endif

namespace {

// One entry of the table. An entry that leaves out the last field is shown in the usage, since
// in_usage starts as true.
struct Option {
  const char* name;   // "--help"
  char letter;        // 'h' for -h, or 0
  // Also decides the parsing: when it is set, read_options() demands a value, and when it is
  // nullptr, a value given with = is a mistake.
  const char* value;  // the value's name in the usage ("FILE"), or nullptr for none
  // A plain function pointer, so the lambdas in the table may capture nothing. It gets nullptr for
  // an option without a value, and otherwise a string that is never null, though it may be empty,
  // as after "--rapporto=".
  bool (*apply)(Options& options, const char* value);  // false for a value it does not take
  // In the one line of usage after a mistake: the options of a run's set-up.
  // The model, which the title page's M also switches, is told in --help.
  bool in_usage = true;
};

// The line's model by its name on the command line.
bool modello(Options& o, const char* v) {
  // The copy makes == compare the characters; on two char pointers it would compare addresses. The
  // match is exact, capitals included: "Esatto" is refused, and o.modello then keeps what it had.
  const std::string nome = v;
  if (nome == "esatto") o.modello = Modello::esatto;
  else if (nome == "semplificato") o.modello = Modello::semplificato;
  else return false;
  // Given twice, the option is applied twice, so the last model wins.
  return true;
}

// The order here is the order in the usage. The flags return the value of their own assignment,
// which is true, so they set the option and report success in one expression. A new entry is
// parsed and, unless it opts out, shown in the usage without further work, but its text in kHelp
// has to be written by hand.
const Option kOptions[] = {
    {"--help", 'h', nullptr, [](Options& o, const char*) { return o.help = true; }},
    {"--version", 0, nullptr, [](Options& o, const char*) { return o.version = true; }},
    {"--rapporto", 0, "FILE", [](Options& o, const char* v) {
       // Keeps the pointer, not a copy: it points into argv, which lasts as long as the program. A
       // value built in a local string would dangle here.
       o.rapporto = v;
       return true;
     }},
    {"--schermo-intero", 0, nullptr, [](Options& o, const char*) { return o.schermo_intero = true; }},
    {"--modello", 0, "esatto|semplificato", modello, false},
};

// A raw string: line breaks and spaces are printed as they stand, and the \n of the printf example
// stays a backslash and an n. A closing parenthesis followed at once by a double quote would end
// the text early.
constexpr char kHelp[] = R"(simlinea: simulazione di una linea di trasmissione in regime sinusoidale

Programma didattico di elettrotecnica. La linea ha impedenza caratteristica
resistiva, uguale alla resistenza interna del generatore: c'è una sola
riflessione, sul carico. Il programma chiede le costanti primarie della linea
(R, C, G, L per chilometro), la frequenza, la lunghezza in lunghezze d'onda,
il carico (Rc, Xc) e la tensione efficace sul carico (per un cortocircuito,
Rc e Xc nulli, la corrente efficace Ic; per un circuito aperto, aperto, inf o
∞ a Rc, e Xc non è chiesta); un valore che nessuna linea può avere
(una frequenza nulla, una lunghezza oltre 10 lunghezze d'onda, una resistenza
negativa...) è rifiutato e chiesto di nuovo. Stampa pagina per pagina
le grandezze della linea; poi mostra in una finestra grafica le onde diretta
(rossa) e riflessa (verde) che viaggiano lungo la linea e, a un tasto,
l'inviluppo delle onde stazionarie; Z mostra la linea sulla carta di Smith.
Un altro tasto ricomincia; e chiude la finestra ed esce.

Uso:
  simlinea                  da un terminale: si scrivono i valori e INVIO
  simlinea < FILE > RAPPORTO
                            i tasti da un file, il rapporto in un file
  simlinea --rapporto FILE  scrive anche in FILE tutta la sessione, pagina
                            per pagina, con i valori digitati dove sono stati
                            digitati, come testo UTF-8 senza colori: in testa
                            nome, versione, data e ora; ogni simulazione
                            comincia con "--- simulazione N ---" ed è seguita
                            dai nomi dei file salvati con F12 e S; FILE è
                            creato (o svuotato) subito e aggiornato a ogni
                            pausa; se non si può creare, o è lo stesso file
                            dell'ingresso o dell'uscita standard, o è una
                            FIFO che nessuno legge, il programma termina con
                            stato 2; se poi non si può più scrivere, una riga
                            lo dice e la sessione continua senza rapporto
  simlinea --schermo-intero la finestra grafica si apre a schermo intero
  simlinea --modello esatto|semplificato
                            il modello della linea con cui si comincia
                            (semplificato se non indicato): semplificato,
                            Zo = √(L/C) reale e β = ω√(LC) come senza
                            perdite; esatto, Zo = √((R+jωL)/(G+jωC)) e
                            γ = α + jβ = √((R+jωL)(G+jωC)) complessi, con
                            il generatore di impedenza interna Zo; M sulla
                            pagina del titolo cambia modello, che vale fino
                            al cambio successivo; il rapporto scrive
                            "--- modello esatto ---" sotto il numero di ogni
                            simulazione fatta con il modello esatto
  simlinea -h, --help       questo aiuto
  simlinea --version        nome e versione

Un file di tasti contiene ciò che si scriverebbe, nello stesso ordine: un
tasto per la pagina del titolo, un valore per riga (R, C, G, L, F, la
lunghezza), una pausa, il carico (Rc, Xc, Vc; o 0, 0 e Ic per un
cortocircuito; o aperto e Vc per un circuito aperto), cinque pause, poi e
per uscire all'ultima domanda (senza e il programma passa ai grafici). Una
pausa è una riga vuota (INVIO); la virgola vale come punto decimale. Nulla è
ripetuto a schermo e il rapporto è testo UTF-8 senza colori. Esempio, la linea
dell'esempio lunga due lunghezze d'onda su un carico di 50 + j30 ohm:
  printf '\n10\n40\n1\n0,4\n1000\n2\n\n50\n30\n100\n\n\n\n\n\ne' > tasti.txt
  simlinea < tasti.txt > rapporto.txt

Tasti nel terminale:
  INVIO, o un tasto qualsiasi, prosegue; e (minuscola) esce dal titolo, dalla
  fine del rapporto e dopo l'inviluppo; M (maiuscola o minuscola), sulla
  pagina del titolo, passa dal modello semplificato a quello esatto e
  viceversa. A una domanda si scrive un solo
  valore per riga, con o senza la sua unità e un prefisso SI: Hz alla
  frequenza (1 kHz, 1k, 2,5 MHz), ohm o Ω a Rc e Xc (4,7 kΩ, 600 ohm), V a
  Vc, A a Ic, ohm/km a R, nF/km a C (0,04 µF/km), µS/km o uS/km a G, mH/km
  a L, lambda o λ alla lunghezza; niente separatore delle migliaia (1000,
  non 1 000 né 1.000). Un valore rifiutato riceve VALORE NON VALIDO,
  REINSERIRE: e, sulla riga sopra, il motivo. Freccia sinistra e destra,
  Home e Fine (o Ctrl-A, Ctrl-E) muovono il cursore, si scrive al cursore;
  Backspace e Canc cancellano un carattere, Ctrl-U fino all'inizio, Ctrl-K
  fino alla fine, Ctrl-W la parola prima del cursore; Freccia su e giù
  richiamano i valori già scritti a quella stessa domanda, dal più recente;
  INVIO accetta quello richiamato. Esc torna alla domanda precedente, con
  il suo valore pronto da correggere (dalla prima del carico, alla
  lunghezza della linea); le domande seguenti si ripropongono con i loro
  valori, che INVIO conferma.
  Ctrl-C termina il programma; Ctrl-Z lo sospende (fg lo riprende).
Tasti nella finestra:
  un tasto qualsiasi ferma l'animazione (lo stesso tasto chiude poi
  l'inviluppo); Pausa ferma l'animazione o il disegno fino al tasto
  successivo; F12 salva l'immagine come simlinea-AAAAMMGG-HHMMSS.png nella
  cartella corrente, 640x480 come la finestra la mostra (-2, -3... per più
  immagini nello stesso secondo, senza
  mai sovrascrivere) e ne scrive il percorso; T (maiuscola o minuscola)
  mostra o nasconde l'onda totale, diretta + riflessa, in bianco; S, con
  l'inviluppo disegnato, ne salva la figura e i dati come
  simlinea-AAAAMMGG-HHMMSS-inviluppo.svg e .csv, con la stessa regola dei
  nomi; dopo F12 e S la finestra scrive per circa 2 s che cosa ha salvato;
  C (maiuscola o minuscola) mostra o nasconde sotto l'inviluppo, in grigio,
  quello della simulazione precedente, con la stessa scala (sopra il
  grafico lo dice e nomina la linea precedente), e S salva allora anche
  quello; A (maiuscola o minuscola) mostra o nasconde i valori sugli assi:
  il valore del fondo scala in V e in A, la
  distanza dal generatore in lunghezze d'onda a ogni colonna, generatore e
  carico agli estremi; Z (maiuscola o minuscola), nell'animazione o
  sull'inviluppo, mostra la carta di Smith della linea, con il luogo del
  coefficiente di riflessione dal carico al generatore, e ferma il resto
  fino a Z o INVIO, che riportano l'immagine com'era; S, con la carta
  mostrata, la salva come simlinea-AAAAMMGG-HHMMSS-smith.svg; sulla carta
  la scala del bordo dà le lunghezze d'onda verso il generatore; Y, sulla
  carta, mostra o nasconde la griglia delle ammettenze; M, sulla carta o
  sull'inviluppo, mostra o nasconde l'adattamento del carico: il
  trasformatore lambda/4 al primo massimo e al primo minimo (d, R, Zt) e
  le due soluzioni dello stub in parallelo (d, suscettanza, lunghezza in
  corto e aperto), il percorso della scelta sulla carta e l'inviluppo con
  l'adattamento in posto; S, con l'adattamento mostrato, lo salva nella
  figura e nei dati; 1 e 2 scelgono lo stub, Q il trasformatore (di
  nuovo: l'altro punto); B (maiuscola o minuscola), nell'animazione o
  sull'inviluppo, mostra la risposta in frequenza della linea, calcolata
  come il rapporto a 2000 frequenze con la lunghezza in metri del passo:
  |Zi| e fase di Zi, |Γ| all'ingresso e perdita di ritorno in dB,
  attenuazione α·l in dB, da 0 a 4 F, la F del passo segnata e in grigio
  la banda dove il modello semplificato non vale; ferma il resto fino a B
  o INVIO, e S la salva come simlinea-AAAAMMGG-HHMMSS-frequenza.svg e
  .csv; sulla carta di Smith, B vi traccia Zi lungo la banda, fino a B o
  INVIO; K (maiuscola o minuscola) mostra Ri e Xi al posto di |Zi| e della
  fase, o viceversa; L (maiuscola o minuscola) passa alla scala
  logaritmica da F/100 a 100 F, o viceversa; F11 passa
  dalla finestra allo schermo intero e viceversa (su X serve un gestore di
  finestre); F1 mostra l'elenco dei tasti fino al tasto successivo, che
  chiude soltanto l'elenco; Ctrl-C termina il programma; chiudere la
  finestra termina il programma.

Sonda e valori, nella finestra dei grafici:
  frecce sinistra e destra spostano la sonda di 1/200 della linea (con
  Maiusc di 1/2000), Home e Fine la portano al generatore e al carico: un
  riquadro ne dà le distanze, |V|, |I|, Z(d), il coefficiente di
  riflessione e la distanza dal massimo e dal minimo di tensione più
  vicini. V apre e chiude il pannello dei valori della linea: freccia su e
  giù scelgono il valore, + e - lo cambiano (serie E24, la lunghezza di
  lambda/48), INVIO lo fa scrivere con le regole delle domande; ogni
  cambiamento ricalcola e ridisegna tutto, è scritto nel rapporto, e la
  simulazione seguente propone i valori finali.

Stato di uscita:
  0    fine chiesta con e, input terminato, finestra chiusa
  1    impossibile scrivere il rapporto (disco pieno, ...) o leggere i tasti
  2    riga di comando sbagliata, o un file di --rapporto che non si può creare
       o che è l'ingresso o l'uscita standard, o una FIFO che nessuno legge
  130  Ctrl-C (128 + il numero di un altro segnale che termina il programma)
  255  nessuno schermo grafico disponibile all'inizio dei grafici

Variabili d'ambiente:
  NO_COLOR        se non vuota, niente colori nel terminale
  TERM            dumb, o non impostata: niente colori né comandi del cursore
  DISPLAY         lo schermo X della finestra grafica
  SDL_VIDEODRIVER il driver video della finestra (dummy o offscreen: una
                  finestra invisibile, per le prove)
)";

// One line: the options as the table has them.
std::string usage() {
  // With the table as it stands the line reads: uso: simlinea [-h|--help] [--version] [--rapporto
  // FILE] [--schermo-intero], then the hint about --help.
  std::string line = "uso: simlinea";
  for (const Option& o : kOptions) {
    if (!o.in_usage) continue;
    line += " [";
    // The std::string comes first so that + joins text; a literal plus a char would move a pointer
    // instead.
    if (o.letter) line += std::string("-") + o.letter + "|";
    line += o.name;
    if (o.value) line += std::string(" ") + o.value;
    line += "]";
  }
  return line + "  (simlinea --help per l'aiuto)\n";
}

// The option `arg` names (--name, or -letter), or nullptr.
const Option* find(const std::string& arg) {
  // A letter matches only as a whole argument of two characters, so "-h" is found while "-hh" and
  // "-h=1" are not: letters cannot be joined or take a value. The pointer returned is into the
  // static table and stays valid.
  for (const Option& o : kOptions) {
    if (arg == o.name || (o.letter && arg.size() == 2 && arg[0] == '-' && arg[1] == o.letter)) return &o;
  }
  return nullptr;
}

// A mistake on the command line: status 2 and the line of usage.
Command mistake() {
  // Starts from a fresh Command, so options read before the mistake are dropped.
  Command c;
  c.status = 2;
  c.err = usage();
  return c;
}

// The options read, or what --help and --version print instead.
Command finished(const Options& options) {
  Command c;
  c.options = options;
  // With both --help and --version, the help wins, whatever their order.
  if (options.help) c.out = help_text();
  else if (options.version) c.out = name_and_version() + "\n";
  // A status of 0 or more tells main() to print and end. For a run the status is left as Command
  // initialises it, and main() goes on only if that is negative.
  if (options.help || options.version) c.status = 0;
  return c;
}

}  // namespace

// The text is static, so the caller neither frees it nor needs to copy it.
const char* help_text() { return kHelp; }

// Without a line end, since it also heads the session's report; finished() adds one for --version.
std::string name_and_version() { return std::string("simlinea ") + SIMLINEA_VERSION; }

// Reads from left to right, starting after the program's name; with no arguments the result is the
// default options. The Options returned may point into argv, so argv must outlive them.
Command read_options(int argc, char** argv) {
  Options options;
  for (int k = 1; k < argc; ++k) {
    // A copy, because the name is cut off at the = below while argv itself must stay whole: value
    // points into it.
    std::string arg = argv[k];
    const char* value = nullptr;
    // The first = splits, so "--rapporto=a=b" gives the name "--rapporto" and the value "a=b".
    const std::size_t equals = arg.find('=');
    if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {  // --name=value
      value = argv[k] + equals + 1;
      arg.resize(equals);
    }
    const Option* o = find(arg);
    // Two mistakes: an unknown name, which includes any bare word, and a value for an option that
    // takes none, as in "--help=1".
    if (o == nullptr || (value && !o->value)) return mistake();
    if (o->value && !value) {
      if (k + 1 >= argc) return mistake();
      // Takes the next argument whatever it looks like and steps over it, so "--rapporto --help"
      // names a file "--help" and asks for no help.
      value = argv[++k];
    }
    // Refused values end here, such as "--modello altro".
    if (!o->apply(options, value)) return mistake();
  }
  // Reached only when every argument was accepted, so "--help" followed by an unknown option still
  // gives the usage and status 2, not the help.
  return finished(options);
}
