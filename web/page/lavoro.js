// The program's side of the page, in a worker of its own: the program runs
// and sleeps here (page.h through Module.page), off the page's main thread,
// which only writes the terminal. Where the browser lets the page hand its
// canvas over ('screen'), the worker puts each frame's changed rectangle in
// it itself, and the frames reach the screen without the page's thread;
// else the page puts them. One worker serves the page's whole life (a
// canvas is handed over once): each run is a new instance of the program,
// the one before dropped ('stop') and never woken again.
// Messages from the page: {t: 'stop', r}, {t: 'start', r, wasm, kept,
// taken}, then input ('events', 'typed', 'slide', 'pointer'), the
// terminal's 'ack' of bytes written, 'taken' for a download the page
// offered itself, and the questions 'pixels' and 'shown' about the canvas.
// Everything the worker sends names its run (r), the page dropping what
// an earlier run sent.
'use strict';
(function () {
  const W = 640, H = 350;
  const BYTE = 0, SLIDER = 4, POINTER = 6;  // as page.h has them
  const SETTLED = 0x800;
  const REPORT = 'rapporto.txt';
  // The terminal parses what it is given later, in its own turns: while
  // more than UNWRITTEN_MAX bytes sent to it are not yet written (its
  // acknowledgements), the program is given no input, and so writes
  // nothing more (it writes only what keys make it write).
  const UNWRITTEN_MAX = 64 * 1024;
  // The canvas's keys and buttons in `queue`, handed over first; the
  // terminal's bytes, typed or pasted, in `typed`, BYTES_A_WAIT at most
  // each time the program waits, and the program runs at most TURN_MS
  // before the worker reads its messages: a paste of any size is fed to it
  // a little at a time, and the page's keys come in between.
  const TURN_MS = 4, BYTES_A_WAIT = 256;
  let queue, typed, typedAt, handed, handedAll, turnStart;
  let sleeping, timer, module, keyWait;
  let out, unwritten;
  let taken, bundle, kept;
  let reportSent, told;  // the report's bytes sent, the state last told
  let runId = 0;         // the page's number of the run now in the worker
  // The run's state, anew: the instance before is left asleep, its timer
  // cleared, and nothing wakes it again.
  function reset(r) {
    if (timer) clearTimeout(timer);
    runId = r;
    queue = []; typed = []; typedAt = 0; handed = 0; handedAll = 0; turnStart = 0;
    sleeping = null; timer = null; module = null; keyWait = false;
    out = []; unwritten = 0;
    taken = []; bundle = null; kept = '';
    reportSent = 0; told = null;
    noted = false;
  }
  const post = (message, transfer) => {
    message.r = runId;
    self.postMessage(message, transfer || []);
  };
  const writesBehind = () => unwritten > UNWRITTEN_MAX;
  const waiting = () => queue.length + (typed.length > 0 ? 1 : 0);
  const yieldChannel = new MessageChannel();
  yieldChannel.port1.onmessage = (e) => { if (e.data === runId) resume(); };
  const later = () => yieldChannel.port2.postMessage(runId);

  // The canvas handed over by the page, if it was: its 2D context, the
  // frames put in it and when the last was (ms since 1970's epoch, in the
  // clock both threads share). The page hears of a frame only when it may
  // show a new picture (the first after the run's input or a key wait);
  // the count and the time it asks for.
  let screen = null, frames = 0, presentedAt = 0, noted = false;
  reset(0);

  // The report file's bytes written since last sent (it only grows; one
  // written anew is sent whole).
  function reportAdded() {
    try {
      const size = module.FS.stat(REPORT).size;
      if (size === reportSent) return null;
      const from = size < reportSent ? 0 : reportSent;
      const bytes = new Uint8Array(size - from), stream = module.FS.open(REPORT, 'r');
      module.FS.read(stream, bytes, 0, bytes.length, from);
      module.FS.close(stream);
      reportSent = size;
      return { from: from, bytes: bytes };
    } catch (e) {
      return null;  // not created yet
    }
  }

  // What the page shows of the program: its output, the report, whether it
  // waits for a key, how much of the typed bytes it took; sent when any of
  // it changed.
  function tell() {
    const report = module ? reportAdded() : null;
    const bytes = out.length > 0 ? Uint8Array.from(out) : null;
    out = [];
    if (bytes) unwritten += bytes.length;
    const state = keyWait + ':' + handedAll;
    if (!bytes && !report && state === told) return;
    told = state;
    if (keyWait) noted = false;
    const transfer = [];
    if (bytes) transfer.push(bytes.buffer);
    if (report) transfer.push(report.bytes.buffer);
    post({ t: 'state', out: bytes, report: report, keyWait: keyWait, handed: handedAll }, transfer);
  }

  function resume() {
    if (!sleeping) return;
    const wakeUp = sleeping;
    sleeping = null;
    keyWait = false;
    if (timer !== null) clearTimeout(timer);
    timer = null;
    turnStart = performance.now();
    try {
      wakeUp(waiting());
    } catch (e) {
      if (!(e && e.name === 'ExitStatus')) broken(e);  // the program's end is told by onExit
    }
  }

  function nextTyped() {
    if (typed.length === 0 || handed >= BYTES_A_WAIT) return -1;
    const byte = typed[0][typedAt++];
    if (typedAt === typed[0].length) {
      typed.shift();
      typedAt = 0;
    }
    handed++;
    handedAll++;
    return BYTE << 16 | byte;
  }

  // The lines typed at each prompt, for the page to keep: asked of the
  // program once it sleeps.
  function histories() {
    setTimeout(() => {
      if (module && sleeping) post({ t: 'histories', text: module.UTF8ToString(module._simlinea_page_histories()) });
    }, 0);
  }

  const page = {
    output(byte) { out.push(byte); },
    wait(timeout, wakeUp) {
      handed = 0;
      const input = waiting() > 0 && !writesBehind();
      if (timeout !== 0 && input && performance.now() - turnStart < TURN_MS) {
        tell();
        return wakeUp(waiting());
      }
      sleeping = wakeUp;
      keyWait = timeout < 0 && waiting() === 0;
      tell();
      if (keyWait) histories();
      if (timeout === 0) later();
      else if (input) timer = setTimeout(resume, 0);  // after the worker's messages: input
      else if (timeout > 0) timer = setTimeout(resume, timeout);
      // else: input waits for the terminal's writes, whose last acknowledgement resumes
    },
    next() { return queue.length > 0 ? queue.shift() : nextTyped(); },
    canvas(shown) {
      tell();
      noted = false;
      post({ t: 'canvas', shown: shown });
    },
    // Only the changed rectangle leaves the program's memory: put from it
    // straight into the canvas handed over, or else copied row by row into
    // a buffer of its own that the page takes over and puts.
    present(rgba, x, y, w, h) {
      if (screen) return put(rgba, x, y, w, h);
      if (!(w > 0 && h > 0)) return post({ t: 'frame', w: 0 });
      const pixels = new Uint8ClampedArray(w * h * 4);
      for (let r = 0; r < h; r++) {
        const from = ((y + r) * W + x) * 4;
        pixels.set(rgba.subarray(from, from + w * 4), r * w * 4);
      }
      post({ t: 'frame', x: x, y: y, w: w, h: h, pixels: pixels }, [pixels.buffer]);
    },
    download(name, bytes, type) {
      taken.push(name);
      if (bundle) bundle.files.push({ name: name, bytes: bytes });
      else post({ t: 'offer', name: name, bytes: bytes, type: type }, [bytes.buffer]);
    },
    bundle(name) { bundle = { name: name, files: [] }; },
    bundled() {
      const b = bundle;
      bundle = null;
      if (!b) return;
      taken.push(b.name);
      post({ t: 'zip', name: b.name, files: b.files }, b.files.map((f) => f.bytes.buffer));
    },
    png(name, indices, palette) {
      taken.push(name);
      post({ t: 'png', name: name, indices: indices, palette: palette }, [indices.buffer, palette.buffer]);
    },
    taken(name) { return taken.indexOf(name) >= 0; },
    kept() { return kept; },
    values(text) { post({ t: 'values', text: text }); },
    fullscreen(on) { post({ t: 'fullscreen', on: on }); },
  };

  function put(rgba, x, y, w, h) {
    if (w > 0 && h > 0) {
      const whole = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, W * H * 4), W, H);
      screen.putImageData(whole, 0, 0, x, y, w, h);
    }
    frames++;
    presentedAt = performance.timeOrigin + performance.now();
    if (noted) return;
    noted = true;
    post({ t: 'frame', w: 0, frames: frames, at: presentedAt });
  }

  // A run's calls into the page, which do nothing once the run is over: an
  // earlier instance that still holds them draws and says nothing more.
  function pageFor(r) {
    const own = {};
    for (const [name, call] of Object.entries(page)) {
      own[name] = (...args) => (r === runId ? call(...args) : ({ next: -1, kept: '' })[name]);
    }
    return own;
  }

  function broken(e) {
    post({ t: 'error', message: String(e && e.message || e) });
    sleeping = null;
  }
  self.addEventListener('unhandledrejection', (e) => {
    if (e.reason && e.reason.name === 'ExitStatus') e.preventDefault();
    else broken(e.reason);
  });

  function start(m) {
    const r = m.r;
    if (r !== runId) reset(r);
    kept = m.kept;
    taken = m.taken.slice();
    const mine = () => r === runId;
    simlinea({
      page: pageFor(r),
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(m.wasm, imports).then((i) => { if (mine()) receive(i); }, (e) => { if (mine()) broken(e); });
        return {};
      },
      onRuntimeInitialized() {
        if (!mine()) return;
        module = this;
        post({ t: 'keys', text: this.UTF8ToString(this._simlinea_tasti()) });
      },
      onExit(status) {
        if (!mine()) return;
        tell();
        post({ t: 'exit', status: status });
      },
    }).then((mod) => { if (mine()) module = mod; });
  }

  // The canvas's pixels, for the page that no longer reads them itself.
  function answer(m) {
    const reply = { t: 'answer', n: m.n };
    if (m.t === 'pixels') {
      reply.pixels = screen.getImageData(0, 0, W, H).data;
      return self.postMessage(reply, [reply.pixels.buffer]);
    }
    reply.frames = frames;
    reply.at = presentedAt;
    return self.postMessage(reply);
  }

  // After input the program's state is told again at its next wait: the
  // page took it for no longer waiting for a key.
  const INPUT = ['events', 'typed', 'slide', 'pointer'];
  self.onmessage = (e) => {
    const m = e.data;
    if (INPUT.indexOf(m.t) >= 0) {
      told = null;
      noted = false;
    }
    switch (m.t) {
      case 'screen':
        screen = m.canvas.getContext('2d');
        return undefined;
      case 'pixels': case 'shown': return answer(m);
      case 'stop': return reset(m.r);
      case 'start': return start(m);
      case 'ack':
        if (m.r !== runId) return undefined;
        unwritten -= m.n;
        if (sleeping && timer === null && waiting() > 0 && !writesBehind()) timer = setTimeout(resume, 0);
        return;
      case 'taken': return void taken.push(m.name);
      case 'events':
        queue.push(...m.events);
        return resume();
      case 'typed':
        typed.push(m.bytes);
        if (!writesBehind()) resume();
        return;
      // A slider's place not yet handed over gives way to the newer one.
      case 'slide':
        queue = queue.filter((v) => v >> 16 !== SLIDER || (v >> 12 & 15) !== m.k || v & SETTLED);
        queue.push(m.event);
        return resume();
      // So does the pointer's.
      case 'pointer': {
        const queued = queue.findIndex((v) => v >> 16 === POINTER);
        if (queued >= 0) queue.splice(queued, 2, m.x, m.y);
        else queue.push(m.x, m.y);
        return resume();
      }
      default: return undefined;
    }
  };
})();
