// The page around the program: its terminal, its canvas and the buttons of
// the window's keys, the downloads, the end of a run and the start of the
// next. The program asks for these through Module.page (page.h).
'use strict';
(function () {
  const W = 640, H = 350;
  const BYTE = 0, OWN_KEY = 1, WINDOW_KEY = 2;  // the kinds of event, as page.h has them
  const CTRL_C = 3;
  // The program's codes of keys that send several bytes (keyboard.h).
  const OTHER = 0x100, UP = 0x101, DOWN = 0x102, RIGHT = 0x103, LEFT = 0x104;
  const REPORT = 'rapporto.txt';

  // The text palette, as the program's screen has it, in the terminal's order.
  const theme = {
    background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa',
    black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
    blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
    brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55', brightYellow: '#ffff55',
    brightBlue: '#5555ff', brightMagenta: '#ff55ff', brightCyan: '#55ffff', brightWhite: '#ffffff',
  };

  const $ = (id) => document.getElementById(id);
  const terminalBox = $('terminale'), graphics = $('grafica'), canvas = $('schermo');
  const context = canvas.getContext('2d');
  const state = $('stato'), restart = $('ricomincia');

  // What the tests and the user can see of a run.
  const run = window.simlineaPage = {
    text: '',          // everything written to the terminal
    frames: 0,         // pictures put on the canvas
    titleShown: null,  // ms after the page opened when the title page was on screen
    status: null,      // the exit status, once the program has ended
    downloads: [],     // names offered
    keyWait: false,    // the program waits for a key, with no end in time
    error: null,       // what stopped a run the page could not recover
  };

  function fontSize() {
    const byWidth = (window.innerWidth - 32) / (80 * 0.6);
    const byHeight = (window.innerHeight - 90) / (25 * 1.2);
    return Math.max(10, Math.min(28, Math.floor(Math.min(byWidth, byHeight))));
  }

  const term = new XtermTerminal({ cols: 80, rows: 25, fontSize: fontSize(), theme: theme,
    convertEol: true, cursorBlink: true, scrollback: 1000,
    fontFamily: 'monospace' });
  term.open(terminalBox);

  // ---- Output: bytes into the terminal, in one write a wait ----
  // The terminal parses what it is given later, in its own turns: while more
  // than UNWRITTEN_MAX bytes wait for it, the program is given no input, and
  // so writes nothing more (it writes only what keys make it write).
  const UNWRITTEN_MAX = 64 * 1024;
  let out = [], unwritten = 0, generation = 0;
  const decoder = new TextDecoder();
  const writesBehind = () => unwritten > UNWRITTEN_MAX;
  function flushOutput() {
    if (out.length === 0) return;
    const bytes = Uint8Array.from(out);
    out = [];
    run.text += decoder.decode(bytes, { stream: true });
    const titled = run.titleShown === null && run.text.indexOf('PREMERE INVIO') >= 0;
    const mine = generation;
    unwritten += bytes.length;
    term.write(bytes, () => {
      if (mine !== generation) return;  // a write of a run since reset
      unwritten -= bytes.length;
      if (titled) requestAnimationFrame(() => { if (run.titleShown === null) run.titleShown = performance.now(); });
      if (sleeping && timer === null && waiting() > 0 && !writesBehind()) timer = setTimeout(resume, 0);
    });
  }

  // ---- Input: events queued for the program, which sleeps until one comes ----
  // The canvas's keys and buttons in `queue`, handed over first; the
  // terminal's bytes, typed or pasted, in `typed`, as the terminal gave them,
  // BYTES_A_WAIT at most each time the program waits, and the program runs
  // at most TURN_MS before the page has its turn (rendering, buttons): a
  // paste of any size is fed to it a little at a time.
  const TURN_MS = 4, BYTES_A_WAIT = 256;
  let queue = [], sleeping = null, timer = null, module = null;
  let typed = [], typedAt = 0, handed = 0, turnStart = 0;
  let wholeScreen = false;  // the program's full screen setting (F11)
  const yieldChannel = new MessageChannel();
  yieldChannel.port1.onmessage = () => resume();
  const later = () => yieldChannel.port2.postMessage(0);
  const typedLeft = () => typed.reduce((n, chunk) => n + chunk.length, -typedAt);
  const waiting = () => queue.length + (typed.length > 0 ? 1 : 0);
  run.typedLeft = typedLeft;  // the terminal's bytes not yet handed to the program

  function resume() {
    if (!sleeping) return;
    const wakeUp = sleeping;
    sleeping = null;
    run.keyWait = false;
    if (timer !== null) clearTimeout(timer);
    timer = null;
    turnStart = performance.now();
    try {
      wakeUp(waiting());
    } catch (e) {
      if (!(e && e.name === 'ExitStatus')) broken(e);  // the program's end is told by onExit
    }
  }

  function send(kind, value) {
    if (run.status !== null) return;
    queue.push(kind << 16 | value);
    resume();
  }

  function nextTyped() {
    if (typed.length === 0 || handed >= BYTES_A_WAIT) return -1;
    const byte = typed[0][typedAt++];
    if (typedAt === typed[0].length) {
      typed.shift();
      typedAt = 0;
    }
    handed++;
    return BYTE << 16 | byte;
  }

  const page = {
    output(byte) { out.push(byte); },
    wait(timeout, wakeUp) {
      flushOutput();
      handed = 0;
      const input = waiting() > 0 && !writesBehind();
      if (timeout !== 0 && input && performance.now() - turnStart < TURN_MS) return wakeUp(waiting());
      sleeping = wakeUp;
      run.keyWait = timeout < 0 && waiting() === 0;
      if (timeout === 0) later();
      else if (input) timer = setTimeout(resume, 0);  // after the browser's own tasks: input, rendering
      else if (timeout > 0) timer = setTimeout(resume, timeout);
      // else: input waits for the terminal's writes, whose last callback resumes
    },
    next() { return queue.length > 0 ? queue.shift() : nextTyped(); },
    canvas(shown) { showCanvas(shown); },
    present(rgba) {
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), W, H), 0, 0);
      run.frames++;
    },
    download(name, bytes, type) { offer(name, new Blob([bytes], { type: type })); },
    png(name, rgba) {
      run.downloads.push(name);
      const picture = document.createElement('canvas');
      picture.width = W;
      picture.height = H;
      picture.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), W, H), 0, 0);
      picture.toBlob((blob) => offer(name, blob, true), 'image/png');
    },
    taken(name) { return run.downloads.indexOf(name) >= 0; },
    fullscreen(on) {
      wholeScreen = on;
      if (on && !document.fullscreenElement) graphics.requestFullscreen().catch(() => {});
      if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
    },
  };

  function offer(name, blob, listed) {
    if (!listed) run.downloads.push(name);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // ---- The terminal's keys: bytes, as a terminal sends them ----
  const encoder = new TextEncoder();
  term.onData((text) => {
    if (run.status !== null) return;
    typed.push(encoder.encode(text));
    if (!writesBehind()) resume();
  });

  // ---- The canvas: its keys, a tap, the buttons of the window's keys ----
  // The program's table: {code, key, chars, name, lines}: the index of the
  // binding, the physical key as KeyboardEvent.key names it ('' for a
  // letter), the characters it types, its Italian name and lines.
  let keys = [];

  // The key of the program's table that `e` is: by its physical key, or by
  // the character it types.
  function ownKey(e) {
    return keys.find((k) => (k.key !== '' && k.key === e.key) || (e.key.length === 1 && k.chars.includes(e.key)));
  }

  function keyCode(e) {
    switch (e.key) {
      case 'Enter': return 13;
      case 'Backspace': return 8;
      case 'Tab': return 9;
      case 'Escape': return 27;
      case 'ArrowUp': return UP;
      case 'ArrowDown': return DOWN;
      case 'ArrowRight': return RIGHT;
      case 'ArrowLeft': return LEFT;
      default: break;
    }
    if (/^F\d+$/.test(e.key) || ['Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete'].indexOf(e.key) >= 0) {
      return OTHER;
    }
    if (e.key.length === 1) return e.key.charCodeAt(0) < 0x80 ? e.key.charCodeAt(0) : OTHER;
    return -1;
  }

  document.addEventListener('keydown', (e) => {
    if (graphics.hidden || run.status !== null) return;
    if (e.ctrlKey && (e.key === 'c' || e.key === 'C')) {
      e.preventDefault();
      return send(WINDOW_KEY, CTRL_C);
    }
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const own = ownKey(e);
    if (own) {
      e.preventDefault();
      if (!e.repeat) send(OWN_KEY, own.code);
      return;
    }
    const code = keyCode(e);
    if (code < 0) return;
    e.preventDefault();
    send(WINDOW_KEY, code);
  });

  canvas.addEventListener('click', () => send(WINDOW_KEY, 13));

  function makeButtons() {
    const nav = $('tasti');
    nav.textContent = '';
    for (const k of keys) {
      const button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      button.dataset.key = k.name;
      const cap = document.createElement('b');
      cap.textContent = k.name;
      const what = document.createElement('span');
      what.textContent = k.lines.join(' ');
      button.append(cap, what);
      button.addEventListener('mousedown', (e) => e.preventDefault());  // the canvas keeps the keys
      button.addEventListener('click', () => send(OWN_KEY, k.code));
      nav.appendChild(button);
    }
  }

  function readKeys(m) {
    keys = m.UTF8ToString(m._simlinea_tasti()).split('\n').filter((l) => l).map((line) => {
      const f = line.split('\t');
      return { code: Number(f[0]), key: f[1], chars: f[2], name: f[3], lines: f.slice(4) };
    });
    makeButtons();
  }

  // ---- Sizes: the terminal's font and the canvas at 4:3 fit the window ----
  function fitCanvas() {
    const full = document.fullscreenElement === graphics;
    const room = full ? [screen.width - 260, screen.height - 20]
                      : [window.innerWidth - 230 - 40, window.innerHeight - 80];
    const height = Math.max(150, Math.min(room[1], room[0] * 3 / 4));
    canvas.style.height = Math.floor(height) + 'px';
    canvas.style.width = Math.floor(height * 4 / 3) + 'px';
  }
  window.addEventListener('resize', () => {
    term.options.fontSize = fontSize();
    fitCanvas();
  });
  // Full screen left by the browser's own key (Esc) is F11 pressed: the
  // program's setting follows.
  document.addEventListener('fullscreenchange', () => {
    fitCanvas();
    const f11 = keys.find((k) => k.key === 'F11');
    if (!document.fullscreenElement && wholeScreen && f11 && !graphics.hidden) send(OWN_KEY, f11.code);
  });

  function showCanvas(shown) {
    flushOutput();
    graphics.hidden = !shown;
    terminalBox.hidden = shown;
    if (shown) {
      if (wholeScreen && !document.fullscreenElement) graphics.requestFullscreen().catch(() => {});
      fitCanvas();
      canvas.focus();
    } else {
      // The terminal is never full screen; the setting waits for the canvas.
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      term.focus();
    }
  }

  // ---- A run: the program started, its end, the next run ----
  $('rapporto').addEventListener('click', () => {
    if (!module) return;
    try {
      offer(REPORT, new Blob([module.FS.readFile(REPORT)], { type: 'text/plain' }));
    } catch (e) { /* not created yet */ }
  });

  // What the page cannot recover from (the program's memory exhausted, a
  // fault in the page itself): the run is over, said in Italian, and
  // "Ricomincia" starts the next one.
  function broken(e) {
    if (run.status !== null) return;
    run.error = String(e && e.message || e);
    try { flushOutput(); } catch (ignored) { /* the terminal itself may be what failed */ }
    run.status = -1;
    if (timer !== null) clearTimeout(timer);
    sleeping = timer = null;
    queue = [];
    typed = [];
    showCanvas(false);
    state.textContent = 'Errore nella pagina: la simulazione si è fermata. "Ricomincia" ne avvia una nuova.';
    restart.hidden = false;
    restart.focus();
  }
  window.addEventListener('error', (e) => broken(e.error || e.message));

  function ended(status) {
    flushOutput();
    run.status = status;
    if (timer !== null) clearTimeout(timer);
    sleeping = timer = null;
    showCanvas(false);
    state.textContent = status === 130 ? 'Programma interrotto con Ctrl-C.' : 'Programma terminato.';
    restart.hidden = false;
    restart.focus();
  }

  let compiled = null;  // the program's code, compiled once for every run

  function wasmBytes() {
    if (window.SIMLINEA_WASM) return window.SIMLINEA_WASM();  // inlined in the single file
    return fetch('simlinea.wasm').then((r) => r.arrayBuffer());
  }

  function start() {
    queue = [];
    typed = [];
    typedAt = handed = unwritten = 0;
    generation++;
    run.status = null;
    run.error = null;
    run.text = '';
    state.textContent = '';
    restart.hidden = true;
    term.reset();
    term.focus();
    const ready = compiled || (compiled = wasmBytes().then((b) => WebAssembly.compile(b)));
    return simlinea({
      page: page,
      instantiateWasm(imports, receive) {
        ready.then((m) => WebAssembly.instantiate(m, imports)).then((i) => receive(i));
        return {};
      },
      onRuntimeInitialized() { if (keys.length === 0) readKeys(this); },
      onExit: ended,
    }).then((m) => { module = m; });
  }

  restart.addEventListener('click', () => start());
  window.addEventListener('unhandledrejection', (e) => {
    if (e.reason && e.reason.name === 'ExitStatus') e.preventDefault();
    else broken(e.reason);
  });
  start();
})();
