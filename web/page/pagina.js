// The page around the program: its terminal, its canvas and the buttons of
// the window's keys, the downloads, the end of a run and the start of the
// next. The program runs in a worker (lavoro.js) and asks for these by
// message.
'use strict';
(function () {
  const W = 640, H = 350;
  const BYTE = 0, OWN_KEY = 1, WINDOW_KEY = 2, TABLE_KEY = 3, SLIDER = 4, TYPED = 5, POINTER = 6;  // as page.h has them
  const REPEAT = 0x8000, SETTLED = 0x800;
  const CTRL_C = 3;
  // The program's codes of keys that send several bytes (keyboard.h).
  const OTHER = 0x100, UP = 0x101, DOWN = 0x102, RIGHT = 0x103, LEFT = 0x104;
  const REPORT = 'rapporto.txt';
  const TITLE = '                  PREMERE INVIO PER CONTINUARE, e PER USCIRE';  // the title page's last line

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
  let context = null;  // the canvas's 2D context, where the page puts the frames itself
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
    missing: false,    // the program cannot run here (no WebAssembly)
    terminal: null,    // the terminal, whose selection and history a test reads
    description: '',   // the canvas's picture in words, for a screen reader
    values: '',        // what the program last gave the line's values beside the canvas
    presentedAt: 0,    // performance.now() when the last picture was put on the canvas
    underWay: false,   // a pass begun and not yet back at the title page
    kept: null,        // the report of a previous visit offered at this load
  };

  // The terminal's font in CSS pixels, which the browser's zoom enlarges:
  // 80 columns across the width the page has (a narrow phone's too, the
  // smallest font then readable by the browser's own zoom), 25 rows in its
  // height where the width allows, the page scrolling past them otherwise.
  function fontSize() {
    const byWidth = (document.documentElement.clientWidth - 28) / (80 * 0.61);
    const byHeight = (window.innerHeight - 110) / (25 * 1.2);
    return Math.max(5, Math.min(28, Math.floor(Math.min(byWidth, Math.max(byHeight, 10)))));
  }
  // The columns as the terminal measures them, narrowed until they fit.
  function fitTerminal() {
    let size = fontSize();
    term.options.fontSize = size;
    const screenOf = () => terminalBox.querySelector('.xterm-screen');
    const room = document.documentElement.clientWidth - 24;
    while (size > 5 && screenOf() && screenOf().getBoundingClientRect().width > room) {
      term.options.fontSize = --size;
    }
  }

  XtermTerminal.strings.promptLabel = 'Ingresso del terminale: i tasti e le risposte del programma';
  XtermTerminal.strings.tooMuchOutput = 'Troppo testo da leggere: scorrere le righe una per una';
  const term = new XtermTerminal({ cols: 80, rows: 25, fontSize: fontSize(), theme: theme,
    convertEol: true, cursorBlink: true, scrollback: 1000,
    // A title page clears the screen into the history, as a desktop
    // terminal does, so the last pass can still be scrolled back to.
    scrollOnEraseInDisplay: true,
    fontFamily: 'monospace' });
  term.open(terminalBox);
  run.terminal = term;
  fitTerminal();

  // Ctrl-C copies what is selected (a value, to a calculator or a lab
  // report) and interrupts only with nothing selected; Ctrl-Shift-C always
  // copies. Ctrl-V and Ctrl-Shift-V are the browser's paste, which the
  // terminal hands on as typed. Tab moves between the page's controls: the
  // program never reads it.
  term.attachCustomKeyEventHandler((e) => {
    if (e.key === 'Tab') return false;
    if (e.key === 'F1' && e.type === 'keydown') e.preventDefault();  // the browser's help
    if (!e.ctrlKey || e.altKey || e.metaKey) return true;
    const letter = e.key.toLowerCase();
    if (letter === 'c' && (e.shiftKey || term.hasSelection())) {
      if (e.type === 'keydown') {
        e.preventDefault();
        copy(term.getSelection());
      }
      return false;
    }
    return letter !== 'v';
  });

  // The terminal keeps its history's scroll area in pixels, and sets it
  // again when its rows change or its buffer scrolls, not when its font does
  // (a window resized, a zoom, a phone turned, the terminal hidden behind the
  // canvas meanwhile): a wheel or a finger then moved from the old offset
  // counted in rows of the new height, past the history's end, and scrolled
  // no row or far too many. Before each, an area that no longer matches the
  // rows is set again to them, and its offset to the row shown; one that
  // matches is left alone, with the part of a row a touchpad has moved.
  function syncScrollArea() {
    const core = term._core, viewport = core && core._viewport;
    if (!viewport || typeof viewport._sync !== 'function') return;
    const row = core._renderService.dimensions.css.cell.height;
    const area = viewport._scrollableElement.getScrollDimensions();
    const shown = term.buffer.active;
    if (area.scrollHeight === row * shown.length && Math.abs(area.scrollTop / row - shown.viewportY) <= 0.5) return;
    viewport._latestYDisp = undefined;
    viewport._sync();
  }
  terminalBox.addEventListener('wheel', syncScrollArea, { capture: true, passive: true });

  function copy(text) {
    // The terminal puts its selection in the copy event the command raises.
    if (document.execCommand('copy')) return;
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
  }

  // ---- The program, in a worker: what it sends, what it is sent ----
  // The program runs in a worker of its own (lavoro.js), off this thread,
  // which only writes its output into the terminal. The canvas is handed
  // to the worker, which puts each frame's changed rectangle in it: the
  // frames reach the screen without this thread. Where the browser cannot
  // hand a canvas over, the worker sends the rectangles and this thread
  // puts them. Its output comes in one batch a wait; each batch, once the
  // terminal has written it, is acknowledged, the worker holding the
  // program's input while too much is unwritten. One worker serves every
  // run (a canvas is handed over once), each run numbered: what an earlier
  // run sent is dropped.
  let worker = null, runNo = 0, handedOver = false;
  const decoder = new TextDecoder();
  let typedSent = 0, typedTaken = 0;  // the terminal's bytes sent to the program, and taken by it
  run.typedLeft = () => typedSent - typedTaken;  // the terminal's bytes not yet handed to the program
  let reportText = '', reportDecoder = new TextDecoder();  // this run's report file, as far as written
  let histories = '';  // the lines typed at each prompt, as the program last gave them
  const tell = (message) => { if (worker && run.status === null) worker.postMessage(message); };

  function output(bytes) {
    const chunk = decoder.decode(bytes, { stream: true });
    run.text += chunk;
    if (chunk.indexOf(TITLE) >= 0) run.underWay = false;
    const titled = run.titleShown === null && run.text.indexOf('PREMERE INVIO') >= 0;
    const mine = runNo;
    term.write(bytes, () => {
      if (mine !== runNo) return;  // a write of a run since ended
      worker.postMessage({ t: 'ack', r: mine, n: bytes.length });
      if (titled) requestAnimationFrame(() => { if (run.titleShown === null) run.titleShown = performance.now(); });
    });
  }

  function send(kind, value) { sendAll([kind << 16 | value]); }
  function sendTyped(bytes) {
    if (run.status !== null) return;
    begun();
    typedSent += bytes.length;
    run.keyWait = false;
    tell({ t: 'typed', bytes: bytes });
  }

  let wholeScreen = false;  // the program's full screen setting (F11)
  const handlers = {
    state(m) {
      if (m.out) output(m.out);
      if (m.report) {
        if (m.report.from === 0) {
          reportText = '';
          reportDecoder = new TextDecoder();
        }
        reportText += reportDecoder.decode(m.report.bytes, { stream: true });
      }
      typedTaken = m.handed;
      run.keyWait = m.keyWait;
      if (run.keyWait) describe();
    },
    histories(m) {
      histories = m.text;
      keepSoon();
    },
    keys(m) { if (keys.length === 0) readKeys(m.text); },
    canvas(m) { showCanvas(m.shown); },
    // The changed rectangle, in a buffer of its own from the worker; or,
    // with the canvas in the worker, the first frame since input or a key
    // wait, its count and time.
    frame(m) {
      if (m.w > 0) context.putImageData(new ImageData(m.pixels, m.w, m.h), m.x, m.y);
      if (m.frames !== undefined) counted(m);
      else {
        run.frames++;
        run.presentedAt = performance.now();
      }
      if (!run.keyWait && view !== 'animazione') {
        view = 'animazione';
        describe();
      }
    },
    offer(m) { offer(m.name, new Blob([m.bytes], { type: m.type })); },
    zip(m) {
      for (const f of m.files) run.downloads.push(f.name);
      offer(m.name, zip(m.files));
    },
    png(m) { offer(m.name, new Blob([png(m.indices, m.palette)], { type: 'image/png' })); },
    values(m) { showValues(m.text); },
    fullscreen(m) {
      wholeScreen = m.on;
      if (m.on && !document.fullscreenElement) graphics.requestFullscreen().catch(() => {});
      if (!m.on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
    },
    exit(m) { ended(m.status); },
    error(m) { broken(m.message); },
  };

  // ---- The canvas's frames and pixels, where the worker holds the canvas ----
  // Each question to the worker numbered, its answer awaited.
  const asked = new Map();
  let questions = 0;
  function ask(what) {
    const n = ++questions;
    return new Promise((resolve) => {
      asked.set(n, resolve);
      worker.postMessage({ t: what, n: n });
    });
  }
  function answered(m) {
    const resolve = asked.get(m.n);
    asked.delete(m.n);
    if (resolve) resolve(m);
  }
  // The worker's count of frames and the time of the last, in this
  // thread's clock.
  function counted(m) {
    run.frames = m.frames;
    run.presentedAt = m.at > 0 ? m.at - performance.timeOrigin : 0;
  }
  // The frames put so far and when the last was (performance.now()).
  run.shown = () => (handedOver ? ask('shown').then(counted) : Promise.resolve())
    .then(() => ({ frames: run.frames, presentedAt: run.presentedAt }));
  // The canvas's 640x350 RGBA, as it shows now.
  run.pixels = () => (handedOver ? ask('pixels').then((m) => m.pixels)
    : Promise.resolve(context.getImageData(0, 0, W, H).data));

  // ---- ZIP, stored: several files in one download ----
  const crcTable = (() => {
    const t = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      t[n] = c >>> 0;
    }
    return t;
  })();
  function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (let k = 0; k < bytes.length; k++) c = crcTable[(c ^ bytes[k]) & 255] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }
  // Each file's header, its name and its bytes, then the directory that
  // lists them and where each begins; names in UTF-8 (flag bit 11).
  function zip(files) {
    const now = new Date();
    const time = now.getHours() << 11 | now.getMinutes() << 5 | now.getSeconds() >> 1;
    const date = (now.getFullYear() - 1980) << 9 | (now.getMonth() + 1) << 5 | now.getDate();
    const parts = [], directory = [];
    let offset = 0, listed = 0;
    for (const f of files) {
      const name = new TextEncoder().encode(f.name), crc = crc32(f.bytes), n = f.bytes.length;
      const head = new DataView(new ArrayBuffer(30));
      [[0, 0x04034b50, 4], [4, 20, 2], [6, 0x0800, 2], [10, time, 2], [12, date, 2], [14, crc, 4],
       [18, n, 4], [22, n, 4], [26, name.length, 2]].forEach(([at, v, w]) =>
        w === 4 ? head.setUint32(at, v, true) : head.setUint16(at, v, true));
      parts.push(head, name, f.bytes);
      const entry = new DataView(new ArrayBuffer(46));
      [[0, 0x02014b50, 4], [4, 20, 2], [6, 20, 2], [8, 0x0800, 2], [12, time, 2], [14, date, 2],
       [16, crc, 4], [20, n, 4], [24, n, 4], [28, name.length, 2], [42, offset, 4]].forEach(([at, v, w]) =>
        w === 4 ? entry.setUint32(at, v, true) : entry.setUint16(at, v, true));
      directory.push(entry, name);
      offset += 30 + name.length + n;
      listed += 46 + name.length;
    }
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, listed, true);
    end.setUint32(16, offset, true);
    return new Blob(parts.concat(directory, [end]), { type: 'application/zip' });
  }

  // ---- PNG: the picture as the desktop's libpng writes it, byte for byte ----
  // 8-bit palette indices (640x480, the rows repeated as the window shows
  // them) and the 16 colours they index; each row a filter byte (none) and
  // its indices, deflated as zlib does at libpng's level 6 (pako is zlib's
  // deflate, byte for byte), the stream in IDAT chunks of libpng's buffer,
  // 8192 bytes, the last one what is left.
  function png(indices, palette) {
    const width = 640, height = indices.length / width;
    const raw = new Uint8Array(height * (1 + width));
    for (let y = 0; y < height; y++) raw.set(indices.subarray(y * width, (y + 1) * width), y * (1 + width) + 1);
    const stream = globalThis.pako.deflate(raw, { level: 6 });
    const header = new Uint8Array(13);
    const h = new DataView(header.buffer);
    h.setUint32(0, width);
    h.setUint32(4, height);
    header.set([8, 3, 0, 0, 0], 8);  // 8 bits an index, palette, deflate, no filters, no interlace
    const chunk = (type, body) => {
      const c = new Uint8Array(12 + body.length), v = new DataView(c.buffer);
      v.setUint32(0, body.length);
      c.set(new TextEncoder().encode(type), 4);
      c.set(body, 8);
      v.setUint32(8 + body.length, crc32(c.subarray(4, 8 + body.length)));
      return c;
    };
    const parts = [Uint8Array.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header), chunk('PLTE', palette)];
    for (let at = 0; at < stream.length; at += 8192) parts.push(chunk('IDAT', stream.subarray(at, at + 8192)));
    parts.push(chunk('IEND', new Uint8Array(0)));
    return new Blob(parts);
  }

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
  term.onData((text) => sendTyped(encoder.encode(text)));

  // ---- The canvas: its keys, a tap, the buttons of the window's keys ----
  // The program's table: {code, key, chars, name, lines}: the index of the
  // binding, the physical key as KeyboardEvent.key names it ('' for a
  // letter), the characters it types, its Italian name and lines.
  let keys = [], probeKeys = [];

  // The key of the program's table that `e` is: by its physical key, or by
  // the character it types.
  function ownKey(e) {
    return keys.find((k) => (k.key !== '' && k.key === e.key) || (e.key.length === 1 && k.chars.includes(e.key)));
  }
  // The key of the table, the probe's and the panel's among them, that `e`
  // is by its physical key (the arrows held with Shift keys of their own).
  function physicalKey(e) {
    const all = keys.concat(probeKeys);
    return (e.shiftKey && all.find((k) => k.key === 'Shift+' + e.key)) || all.find((k) => k.key !== '' && k.key === e.key);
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
    if (e.key === 'F1') e.preventDefault();  // the program's box, not the browser's help
    // Tab is the page's, a focused button or control takes its own keys.
    if (e.key === 'Tab' || (e.target && ['BUTTON', 'INPUT'].includes(e.target.tagName))) return;
    if (graphics.hidden || run.status !== null) return;
    if (e.ctrlKey && (e.key === 'c' || e.key === 'C')) {
      e.preventDefault();
      return send(WINDOW_KEY, CTRL_C);
    }
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const own = ownKey(e), physical = physicalKey(e);
    const code = keyCode(e);
    if (own && own === physical) {  // F1, F11, F12, Pause
      e.preventDefault();
      if (!e.repeat) {
        pictureKey(own);
        send(OWN_KEY, own.code);
      }
      return;
    }
    if (code < 0) return;
    e.preventDefault();
    if (code === 13) pictureKey(null);
    else if (own && !e.repeat) pictureKey(own);
    // The program's window decides what the key is now, as the desktop's
    // does: its table's keys by their binding, characters as typed.
    if (physical) send(TABLE_KEY, (e.repeat ? REPEAT : 0) | physical.code << 9 | (code + 1));
    else send(WINDOW_KEY, (e.repeat ? REPEAT : 0) | code);
  });

  // A tap or a click is Enter; a drag brings the probe under the pointer.
  let press = null, dragged = false;
  canvas.addEventListener('pointerdown', (e) => {
    press = { x: e.clientX, y: e.clientY, id: e.pointerId };
    dragged = false;
  });
  canvas.addEventListener('pointermove', (e) => {
    if (!press || e.pointerId !== press.id) return;
    if (!dragged && Math.hypot(e.clientX - press.x, e.clientY - press.y) < 6) return;
    if (!dragged) {
      dragged = true;
      try { canvas.setPointerCapture(e.pointerId); } catch (ignored) { /* the pointer already gone */ }
    }
    const r = canvas.getBoundingClientRect();
    const at = (v, from, size, n) => Math.max(0, Math.min(n - 1, Math.floor((v - from) * n / size)));
    // The pointer's place not yet handed over gives way to the newer one.
    const x = POINTER << 16 | at(e.clientX, r.left, r.width, W), y = POINTER << 16 | REPEAT | at(e.clientY, r.top, r.height, H);
    sendAll([x, y], 'pointer');
  });
  canvas.addEventListener('pointerup', () => { press = null; });
  canvas.addEventListener('pointercancel', () => { press = null; dragged = false; });
  canvas.addEventListener('click', () => {
    if (dragged) {
      dragged = false;
      return;
    }
    pictureKey(null);
    send(WINDOW_KEY, 13);
  });

  function makeButtons() {
    const nav = $('tasti');
    nav.textContent = '';
    for (const k of keys) {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.key = k.name;
      const cap = document.createElement('b');
      cap.textContent = k.name;
      const what = document.createElement('span');
      what.textContent = k.lines.join(' ');
      button.append(cap, what);
      button.addEventListener('mousedown', (e) => e.preventDefault());  // the canvas keeps the keys
      button.addEventListener('click', () => {
        pictureKey(k);
        send(OWN_KEY, k.code);
        back();
      });
      nav.appendChild(button);
    }
  }

  // The window's keys, an empty line, the probe's and the panel's.
  function readKeys(text) {
    const [own, probe = ''] = text.split('\n\n');
    const read = (text) => text.split('\n').filter((l) => l).map((line) => {
      const f = line.split('\t');
      return { code: Number(f[0]), key: f[1], chars: f[2], name: f[3], lines: f.slice(4) };
    });
    keys = read(own);
    probeKeys = read(probe);
    makeButtons();
  }

  // ---- The line's values beside the canvas: a slider and a field each ----
  // Each line the program gives (showvalues): name, unit, description,
  // value, the slider's positions (the panel's steps), where it stands, why
  // the value typed last was refused. A slider's place goes to the program
  // at its pace, the last winning, and is told once let go; a field's line
  // is read by the program as the panel's Enter reads it.
  const valuesBox = $('valori'), rows = [];
  let moving = -1;  // the slider being moved: the program's answers leave it
  // The worker lets a slider's or the pointer's place not yet handed over
  // give way to the newer one.
  function sendAll(events, replacing, k) {
    if (run.status !== null) return;
    begun();
    run.keyWait = false;
    if (replacing === 'pointer') tell({ t: 'pointer', x: events[0], y: events[1] });
    else if (replacing === 'slide') tell({ t: 'slide', k: k, event: events[0] });
    else tell({ t: 'events', events: events });
  }
  function slide(k, at, end) {
    sendAll([SLIDER << 16 | k << 12 | (end ? SETTLED : 0) | at], 'slide', k);
  }
  function row(k) {
    if (rows[k]) return rows[k];
    const box = document.createElement('div');
    box.className = 'valore';
    box.innerHTML = `<label for="cursore-${k}"></label><input type="range" id="cursore-${k}" min="0">` +
      `<input type="text" inputmode="decimal" autocomplete="off" spellcheck="false" aria-describedby="rifiuto-${k}">` +
      `<p class="rifiuto" id="rifiuto-${k}" role="alert"></p>`;
    const [label, slider, field, refusal] = box.children, r = { label, slider, field, refusal };
    slider.oninput = () => slide(moving = k, Number(slider.value), false);
    slider.onchange = () => { slide(k, Number(slider.value), true); moving = -1; };
    // Each character as typed into the panel (one beyond ASCII, which it
    // cannot take, a '?' that the prompt refuses), then Enter.
    field.onkeydown = (e) => {
      if (e.key !== 'Enter') return;
      e.preventDefault();
      r.typed = true;
      sendAll([...field.value, '\r'].map((c) => TYPED << 16 | k << 8 | (c > '~' || (c < ' ' && c !== '\r') ? 63 : c.charCodeAt(0))));
    };
    $('cursori').appendChild(box);
    return (rows[k] = r);
  }
  function showValues(text) {
    const lines = text.split('\n').filter((l) => l);
    if (valuesBox.hidden !== !lines.length) {
      valuesBox.hidden = !lines.length;
      fitCanvas();
    }
    lines.forEach((line, k) => {
      const [name, unit, what, value, count, at, refused] = line.split('\t'), r = row(k), named = what + ' ' + name + ', in ' + unit;
      r.label.textContent = name + ' (' + unit + ')';
      r.slider.setAttribute('aria-label', named);
      r.field.setAttribute('aria-label', named + ', valore da scrivere');
      if (moving !== k) {
        r.slider.max = count - 1;
        r.slider.value = at;
      }
      r.slider.setAttribute('aria-valuetext', value + ' ' + unit);
      if (document.activeElement !== r.field || r.typed) {
        if (refused) r.field.select();
        else r.field.value = value;
        r.typed = false;
      }
      r.refusal.textContent = refused;
      r.refusal.hidden = !refused;
    });
    run.values = text;
  }

  // ---- Sizes: the terminal's font and the canvas at 4:3 fit the window ----
  function fitCanvas() {
    const full = document.fullscreenElement === graphics;
    const width = document.documentElement.clientWidth;
    // Narrow (pagina.css): the canvas the whole width, the buttons below.
    const narrow = !full && window.matchMedia('(max-width: 760px)').matches;
    const below = document.querySelector('footer').getBoundingClientRect().height;
    // The line's values in a column of their own where the window is wide
    // (pagina.css), else below.
    const beside = !full && !valuesBox.hidden && window.matchMedia('(min-width: 1100px)').matches ? 232 : 0;
    const room = full ? [screen.width - 260, screen.height - 20]
      : narrow ? [width - 16, Infinity] : [width - 230 - 12 - 16 - beside, window.innerHeight - below - 16];
    const height = Math.max(narrow ? 0 : 150, Math.min(room[1], room[0] * 3 / 4));
    canvas.style.height = Math.floor(height) + 'px';
    canvas.style.width = Math.floor(height * 4 / 3) + 'px';
  }
  window.addEventListener('resize', () => {
    fitTerminal();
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
    graphics.hidden = !shown;
    terminalBox.hidden = shown;
    touchKeys.classList.toggle('sotto', shown);
    if (!shown) {
      view = '';
      run.description = '';
      $('descrizione').textContent = '';
    }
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

  // After a button, the keys go where they went before it: the canvas or
  // the terminal, whichever is shown.
  function back() {
    if (!graphics.hidden) canvas.focus();
    else if (run.status === null) term.focus();
  }

  // ---- Nothing lost: the report and the lines typed, in the page's storage ----
  // The whole session's report (the runs before this one, then this one's
  // file as far as it is written) and each prompt's lines are kept in the
  // browser's storage for this page at every key wait and when the page is
  // left; the next load offers the report until the student clears it, and
  // gives the lines back to a program that is the same (its bytes' CRC).
  const STORE = 'simlinea-';
  const storage = {
    get(k) { try { return window.localStorage.getItem(STORE + k); } catch (e) { return null; } },
    set(k, v) { try { window.localStorage.setItem(STORE + k, v); } catch (e) { /* full or refused: kept no more */ } },
    drop(k) { try { window.localStorage.removeItem(STORE + k); } catch (e) { /* nothing kept */ } },
  };
  let earlier = '';    // the report of the runs before this one
  let reportFrom = 0;  // this run's report counts from here (after "Cancella")
  let program = '';    // the program's bytes, as CRC and length
  const forget = $('cancella'), keptNote = $('conservato');

  // The worker sends what is added to the report file as it is written.
  const runReport = () => reportText.slice(reportFrom);
  const wholeReport = () => earlier + runReport();
  run.report = wholeReport;  // the report "Scarica il rapporto" gives now

  function keep() {
    const text = wholeReport();
    if (text) storage.set('rapporto', text);
    forget.hidden = !text;
    if (histories && program) storage.set('righe', program + '\n' + histories);
  }
  let keepTimer = null;
  function keepSoon() {
    if (keepTimer === null) keepTimer = setTimeout(() => { keepTimer = null; keep(); }, 500);
  }
  // The lines kept for this program, which its start asks for (page.h).
  const keptLines = () => {
    const kept = storage.get('righe') || '';
    const mark = kept.indexOf('\n');
    return mark >= 0 && kept.slice(0, mark) === program ? kept.slice(mark + 1) : '';
  };

  function offerKept() {
    const kept = storage.get('rapporto');
    if (!kept) return;
    earlier = kept + (kept.endsWith('\n') ? '' : '\n');
    run.kept = kept;
    keptNote.hidden = false;
    forget.hidden = false;
  }
  forget.addEventListener('mousedown', (e) => e.preventDefault());
  forget.addEventListener('click', () => {
    earlier = '';
    reportFrom += runReport().length;
    storage.drop('rapporto');
    keptNote.hidden = true;
    forget.hidden = true;
    back();
  });

  const begun = () => { if (run.titleShown !== null) run.underWay = true; };
  // Leaving in the middle of a pass asks first; the report is kept anyway.
  window.addEventListener('beforeunload', (e) => {
    keep();
    if (run.status === null && run.underWay) {
      e.preventDefault();
      e.returnValue = '';
    }
  });
  window.addEventListener('pagehide', keep);

  // ---- The picture in words, for a screen reader ----
  // What the canvas shows, the line and its load as typed, and the maxima,
  // minima and ROS at both ends, read from the pass's report.
  let view = '';  // 'animazione', 'inviluppo' or 'smith'
  function pictureKey(k) {
    if (k === null) {
      if (view === 'smith') view = 'inviluppo';
    } else if (k.name === 'Z' && run.keyWait) {
      view = view === 'smith' ? 'inviluppo' : 'smith';
    }
  }
  const SHOWN = {
    animazione: 'Animazione delle onde di tensione e di corrente lungo la linea.',
    inviluppo: 'Inviluppo delle onde stazionarie di tensione e di corrente lungo la linea.',
    smith: 'Carta di Smith: il carico e il coefficiente di riflessione.',
  };
  function facts(pass) {
    const value = (re) => ((pass.match(re) || [])[1] || '').trim().split(/\s+/)[0];
    const line = [['R', /KILOMETRICA R[^]*?\) :(.*)/, 'ohm/km'], ['C', /KILOMETRICA C[^:]*:(.*)/, 'nF/km'],
      ['G', /KILOMETRICA G[^]*?\) :(.*)/, 'µS/km'], ['L', /KILOMETRICA {2}L:\([^)]*\):(.*)/, 'mH/km'],
      ['F', /FREQUENZA, F \(Hz\):(.*)/, 'Hz'], ['lunghezza', /IN LAMBDA \(<=10\):(.*)/, 'lunghezze d\'onda']];
    const load = [['Rc', /Rc\(OHM\):(.*)/, 'ohm'], ['Xc', /Xc \(OHM\):(.*)/, 'ohm'], ['Vc', /Vc \(V\):(.*)/, 'V']];
    const listed = (rows) => rows.map(([n, re, unit]) => [n, value(re), unit]).filter((r) => r[1])
      .map(([n, v, unit]) => n + ' ' + v + ' ' + unit).join(', ');
    const end = (name) => {
      const block = (pass.match(new RegExp(name + '[^]*?Imax\\/Imin :\\s*\\S+')) || [''])[0];
      // Each value with the unit the report gives it (V, mV, µA...).
      const said = [...block.matchAll(/([VI]m(?:ax|in)) = ?([-\d.e+]+)\s*\(([^)]*)\)/g)].map((m) => m[1] + ' ' + m[2] + ' ' + m[3]);
      const ros = (block.match(/Imax\/Imin :\s*(\S+)/) || [])[1];
      return said.length ? said.concat(ros ? ['ROS ' + ros] : []).join(', ') : '';
    };
    return [['Linea: ', listed(line)], ['Carico: ', listed(load)], ['All\'ingresso della linea: ', end('INGRESSO LINEA')],
      ['All\'uscita della linea: ', end('USCITA LINEA')]].filter((f) => f[1]).map((f) => f[0] + f[1] + '.').join(' ');
  }
  function describe() {
    if (graphics.hidden || !view) return;
    if (view === 'animazione' && run.keyWait) view = 'inviluppo';
    const report = runReport();
    const pass = report.slice(Math.max(0, report.lastIndexOf('--- simulazione ')));
    const text = SHOWN[view] + ' ' + facts(pass);
    if (text === run.description) return;
    run.description = text;
    $('descrizione').textContent = text;
  }

  // ---- A screen reader: the terminal's rows as text it can read ----
  const reader = $('lettura');
  function readerMode(on) {
    term.options.screenReaderMode = on;
    reader.setAttribute('aria-pressed', String(on));
    storage.set('lettura', on ? '1' : '0');
  }
  reader.addEventListener('mousedown', (e) => e.preventDefault());
  reader.addEventListener('click', () => {
    readerMode(reader.getAttribute('aria-pressed') !== 'true');
    back();
  });
  readerMode(storage.get('lettura') === '1');

  // ---- Touch: the keys a screen keyboard may lack, and the history dragged ----
  // Where the device has no physical keyboard (a touch screen alone), Invio,
  // e and Esc (back to the previous prompt) beside the terminal; each is
  // the key typed in the terminal, or on the canvas while it is shown.
  const touchKeys = $('tocco');
  const noKeyboard = window.matchMedia('(hover: none) and (pointer: coarse)');
  const showTouch = () => { touchKeys.hidden = !noKeyboard.matches; };
  noKeyboard.addEventListener('change', showTouch);
  showTouch();
  for (const button of touchKeys.querySelectorAll('button')) {
    const bytes = JSON.parse(button.dataset.bytes);
    button.addEventListener('mousedown', (e) => e.preventDefault());
    button.addEventListener('click', () => {
      if (run.status !== null) return;
      if (!graphics.hidden) {
        if (bytes === '\r') pictureKey(null);
        send(WINDOW_KEY, bytes === '\r' ? 13 : bytes.charCodeAt(0));
      } else {
        sendTyped(encoder.encode(bytes));
      }
      back();
    });
  }
  // A finger dragged over the terminal scrolls its history, a row for each
  // row's height moved.
  let dragY = null;
  terminalBox.addEventListener('touchstart', (e) => {
    dragY = e.touches[0].clientY;
    syncScrollArea();
  }, { passive: true });
  terminalBox.addEventListener('touchmove', (e) => {
    if (dragY === null) return;
    const row = terminalBox.querySelector('.xterm-screen').getBoundingClientRect().height / term.rows;
    const rows = Math.trunc((dragY - e.touches[0].clientY) / row);
    if (rows === 0) return;
    term.scrollLines(rows);
    dragY -= rows * row;
    e.preventDefault();
  }, { passive: false });
  terminalBox.addEventListener('touchend', () => { dragY = null; });

  // ---- A run: the program started, its end, the next run ----
  const reportButton = $('rapporto');
  reportButton.addEventListener('mousedown', (e) => e.preventDefault());
  reportButton.addEventListener('click', () => {
    const text = wholeReport();
    if (text) {
      offer(REPORT, new Blob([text], { type: 'text/plain' }));
      tell({ t: 'taken', name: REPORT });
    }
    back();
  });

  // The run over: the worker drops it, and whatever it sent is dropped.
  function stop() {
    runNo++;
    if (worker) worker.postMessage({ t: 'stop', r: runNo });
  }

  // What the page cannot recover from (the program's memory exhausted, a
  // fault in the page itself): the run is over, said in Italian, and
  // "Ricomincia" starts the next one.
  function broken(e) {
    if (run.status !== null) return;
    run.error = String(e && e.message || e);
    run.status = -1;
    stop();
    showCanvas(false);
    state.textContent = 'Errore nella pagina: la simulazione si è fermata. "Ricomincia" ne avvia una nuova.';
    restart.hidden = false;
    restart.focus();
  }
  window.addEventListener('error', (e) => broken(e.error || e.message));

  // The worker stays until the next run: the program's end needs nothing
  // more of it, since the page holds the whole report.
  function ended(status) {
    run.status = status;
    run.underWay = false;
    run.keyWait = false;
    keep();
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
  // The worker's script: the program and its side of the page, inlined in
  // the single file, else beside the page. The canvas goes to it where the
  // browser can hand one over.
  function newWorker() {
    const made = window.SIMLINEA_WORKER ? window.SIMLINEA_WORKER() : new Worker('lavoro.js');
    made.onmessage = (e) => {
      const m = e.data;
      if (m.t === 'answer') answered(m);
      else if (m.r === runNo) handlers[m.t](m);
    };
    made.onerror = (e) => {
      e.preventDefault();
      broken(e.message);
    };
    if (typeof canvas.transferControlToOffscreen === 'function') {
      const offscreen = canvas.transferControlToOffscreen();
      made.postMessage({ t: 'screen', canvas: offscreen }, [offscreen]);
      handedOver = true;
    } else {
      context = canvas.getContext('2d');
    }
    return made;
  }

  // Where the program cannot run, the page says why, in place of a
  // terminal that would stay black: no WebAssembly, or no worker to run
  // it in.
  function missing(what) {
    terminalBox.hidden = true;
    graphics.hidden = true;
    reportButton.hidden = true;
    $('senza').hidden = false;
    if (what === 'Worker') $('manca').textContent = $('manca').dataset.lavoro;
    run.missing = true;
  }

  function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') return missing();
    if (typeof Worker !== 'function') return missing('Worker');
    // The run before this one stays in the report, as --rapporto appends
    // each pass: this run's report follows it.
    earlier = wholeReport();
    reportFrom = 0;
    reportText = '';
    reportDecoder = new TextDecoder();
    histories = '';
    stop();
    view = '';
    typedSent = typedTaken = 0;
    run.status = null;
    run.error = null;
    run.keyWait = false;
    run.text = '';
    state.textContent = '';
    restart.hidden = true;
    term.reset();
    term.focus();
    const ready = compiled || (compiled = wasmBytes().then((b) => {
      program = String(crc32(new Uint8Array(b))) + ':' + b.byteLength;
      return WebAssembly.compile(b);
    }));
    worker = worker || newWorker();
    const mine = runNo;
    return ready.then((wasm) => {
      if (mine === runNo) worker.postMessage({ t: 'start', r: mine, wasm: wasm, kept: keptLines(), taken: run.downloads });
    }, () => missing());
  }

  restart.addEventListener('click', () => start());
  offerKept();
  window.addEventListener('unhandledrejection', (e) => broken(e.reason));
  start();
})();
