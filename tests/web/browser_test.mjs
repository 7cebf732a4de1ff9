// The browser page in headless chromium, offline, as a student uses it:
//   node browser_test.mjs served|single WEB_BUILD NATIVE_BUILD DATA
// served: the page from a server on 127.0.0.1; single: simlinea.html from
// file:// with the network turned off. The README's example session typed
// in the terminal gives the desktop's text; the envelope on the canvas is
// the desktop's in-memory page, pixel for pixel, and F12's PNG of it the
// desktop's F12 file, byte for byte; each button does what its key does; frames come at 25 a second; 'e' ends and a new run starts.
// The speed budgets (the title within 300 ms, 24.5 to 25.5 frames a second,
// the main thread at most 10% busy) fail it only with SIMLINEA_WEB_BUDGETS=1.
// SIMLINEA_WEB_SCREENSHOT, if set, names the PNG the page is photographed
// into, animating with the total wave (the README's picture).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const [form, webBuild, nativeBuild, data] = process.argv.slice(2);
const screenshotPath = process.env.SIMLINEA_WEB_SCREENSHOT;
const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const SKIP = 77;
const CHROMIUM = '/usr/lib/chromium/chromium';

function skip(why) {
  console.log('SKIP: ' + why);
  process.exit(SKIP);
}
const desktop = path.join(nativeBuild, 'control', 'simlinea');
const envelopeHelper = path.join(nativeBuild, 'tests', 'simlinea_envelope_page');
if (!fs.existsSync(CHROMIUM)) skip('chromium is not installed');
if (!fs.existsSync(desktop) || !fs.existsSync(envelopeHelper)) skip('no desktop build in ' + nativeBuild);
const puppeteer = createRequire(path.join(root, 'web', 'package.json'))('puppeteer-core');

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
}

// The speed budgets are figures of a machine, not of the page: printed each
// time, and failing the test only with SIMLINEA_WEB_BUDGETS=1, on an
// otherwise idle machine.
const budgets = process.env.SIMLINEA_WEB_BUDGETS === '1';
function figure(ok, what) {
  if (budgets) return check(ok, what);
  console.log((ok ? 'met  ' : 'MISS ') + what);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function until(fn, what, ms = 10000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await fn();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(25);
  }
}

// ---- The desktop's side: the same keys through a pipe ----
// The README's example: the line R 10, C 40, G 1, L 0,4 (a comma for the
// point), F 1000, two wavelengths; the load 50 + j30 ohm at 100 V; Enter at
// every pause.
const LINE = ['10', '40', '1', '0,4', '1000', '2'];
const LOAD = ['50', '30', '100'];
const PAUSES = 5;
const pipedKeys = '\n' + LINE.join('\n') + '\n\n' + LOAD.join('\n') + '\n' + '\n'.repeat(PAUSES);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'simlinea-web-'));
const report = path.join(work, 'desktop-rapporto.txt');
const piped = execFileSync(desktop, ['--rapporto', report], { input: pipedKeys + 'e' }).toString('utf8');
check(piped === fs.readFileSync(path.join(data, 'report_example.txt'), 'utf8'),
  'the desktop pipes the README example\'s transcript');
const desktopReport = fs.readFileSync(report, 'utf8');
// The report file's own lines, which the screen never shows: its heading
// (the program, its version, the moment), each pass's number and the files
// saved in a pass.
const HEADING = /^simlinea \S+ - sessione del \d\d\/\d\d\/\d{4}, ore \d\d:\d\d:\d\d\n/;
const screenOf = (text) => text.replace(HEADING, '').replace(/^--- simulazione \d+ ---\n/gm, '')
  .replace(/^file salvati:\n(  .*\n)*/gm, '');
const undated = (text) => text.replace(HEADING, 'simlinea - sessione\n');
check(HEADING.test(desktopReport) && desktopReport.includes('\n--- simulazione 1 ---\n'),
  'the desktop\'s report file starts with its heading and numbers the pass');
// What the animation stops on: the same keys, then the key that stops it.
// And the envelope as the desktop's F12 saves it.
const reference = path.join(work, 'envelope.ppm');
const desktopPng = path.join(work, 'envelope-f12.png');
execFileSync(envelopeHelper, ['--f12', desktopPng, (pipedKeys + '\n').replace(/\n/g, '\\n') + 'x', reference]);
const ppm = fs.readFileSync(reference);
const envelopeRgb = ppm.subarray(ppm.length - 640 * 350 * 3);
// The same at the window's 4:3: on each of 480 rows the page row under its
// centre, (r + 1/2) * 350 / 480 rows down the page.
const envelopeShown = Buffer.concat(Array.from({ length: 480 }, (_, r) => {
  const y = Math.floor((2 * r + 1) * 350 / 960);
  return envelopeRgb.subarray(y * 640 * 3, (y + 1) * 640 * 3);
}));

// The text the terminal was given, its escape sequences and carriage
// returns taken out.
const plain = (text) => text.replace(/\x1b\[[0-9;?]*[A-Za-z]/g, '').replace(/\r/g, '');

// Two texts of the report alike: the same words and layout, and each number
// the same to its last printed digit or to 14 significant digits. The
// page's mathematical library is not the desktop's: exp, sin or hypot may
// round the other way in the last bits of a double, which shows in the
// last digits of a value printed with more digits than a double holds
// (16 and more) or in the last one of a value at a rounding boundary.
const NUMBER = /-?\d+(?:\.\d+)?(?:e[+-]\d+)?/g;
function sameDigits(a, b) {
  if (a === null || b === null) return false;
  if (a.replace(NUMBER, '#') !== b.replace(NUMBER, '#')) return false;
  const x = a.match(NUMBER) || [], y = b.match(NUMBER) || [];
  return x.every((t, k) => {
    if (t === y[k]) return true;
    const [mantissa, exponent = '0'] = t.split('e');
    const decimals = (mantissa.split('.')[1] || '').length;
    const unit = 10 ** (Number(exponent) - decimals);
    const a = Number(t), b = Number(y[k]);
    return Math.abs(a - b) <= Math.max(1.000001 * unit, 1e-14 * Math.abs(a));
  });
}

// The piped transcript is the terminal's text less the echo of each line
// typed, which follows its prompt.
function withoutEcho(text, typed) {
  let at = 0;
  for (const line of typed) {
    const echo = text.indexOf(line + '\n', at);
    if (echo < 0) return null;
    text = text.slice(0, echo) + text.slice(echo + line.length + 1);
    at = echo;
  }
  return text;
}

// ---- The page ----
function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
  const server = http.createServer((req, res) => {
    const file = path.join(dir, path.normalize(decodeURIComponent(req.url.split('?')[0])).replace(/^\/+$/, '/index.html'));
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const browser = await puppeteer.launch({
  executablePath: CHROMIUM, headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows'],
});
let server = null;
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1366, height: 768 });
  page.on('pageerror', (e) => check(false, 'no error in the page: ' + e.message));
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await cdp.send('Performance.enable');
  let address;
  const refused = [];  // what the single file asked of the network
  if (form === 'single') {
    // Nothing but the file itself, and what it makes in the page.
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      if (/^(file|data|blob):/.test(r.url())) return r.continue();
      refused.push(r.url());
      return r.abort();
    });
    await page.setOfflineMode(true);
    address = 'file://' + path.resolve(webBuild, 'simlinea.html');
    // What a USB stick or a slow school network carries: at most 700 KB,
    // 260 KB gzipped (250 KB before the frequency response, the matches,
    // the probe, the panel of values and zlib's deflate for F12 came in).
    const single = fs.readFileSync(path.resolve(webBuild, 'simlinea.html'));
    const gzipped = zlib.gzipSync(single, { level: 9 }).length;
    check(single.length <= 700000 && gzipped <= 260000,
      `the single file is ${single.length} bytes, ${gzipped} gzipped (at most 700000, 260000)`);
  } else {
    server = await serve(path.resolve(webBuild, 'page'));
    address = 'http://127.0.0.1:' + server.address().port + '/';
  }
  // The frames' count and time are the worker's, which holds the canvas:
  // asked of it through the page.
  const run = (key) => page.evaluate((k) => (k === 'frames' || k === 'presentedAt'
    ? window.simlineaPage.shown().then((s) => s[k]) : window.simlineaPage[k]), key);

  // ---- Every window: each photographed, nothing outside the scrollable
  // page, no text cut, the 80 columns across the width ----
  // A zoom is a window of fewer CSS pixels, each drawn larger.
  const SIZES = [[1280, 667], [1366, 768], [1920, 1080]].flatMap(([w, h]) =>
    [1, 1.25, 1.5, 2].map((zoom) => ({ w, h, zoom, touch: false })))
    .concat([{ w: 1280, h: 800, zoom: 1, touch: true }, { w: 412, h: 915, zoom: 1, touch: true, phone: true }]);
  // A window's size, its pixels and touch, set without loading the page again.
  async function emulate(width, height, scale = 1, touch = false, mobile = false) {
    await cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile });
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: touch, maxTouchPoints: touch ? 5 : 1 });
  }
  async function layouts(state) {
    const wrong = [];
    for (const size of SIZES) {
      const name = `${size.w}x${size.h} at ${size.zoom * 100}%${size.touch ? ', touch' : ''}`;
      await emulate(Math.round(size.w / size.zoom), Math.round(size.h / size.zoom), size.phone ? 2.625 : size.zoom,
        size.touch, !!size.phone);
      await sleep(250);
      const found = await page.evaluate((phone) => {
        const bad = [];
        const doc = document.documentElement, width = doc.scrollWidth, height = doc.scrollHeight;
        const shown = [...document.querySelectorAll('button, #schermo, #terminale .xterm-screen, #valori input')]
          .filter((e) => e.getClientRects().length > 0);
        for (const e of shown) {
          const r = e.getBoundingClientRect(), x = r.left + window.scrollX, y = r.top + window.scrollY;
          const what = e.id || e.textContent.slice(0, 20) || e.className;
          if (x < 0 || y < 0 || x + r.width > width + 0.5 || y + r.height > height + 0.5) bad.push(what + ' outside the page');
          if (e.tagName === 'BUTTON' && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)) {
            bad.push(what + ' cut');
          }
          if (e.classList.contains('xterm-screen') && r.width > doc.clientWidth) bad.push('the terminal wider than the window');
        }
        const canvas = document.getElementById('schermo');
        if (phone && canvas.getClientRects().length > 0) {
          const c = canvas.getBoundingClientRect();
          if (c.width < doc.clientWidth - 24) bad.push('the canvas not the whole width');
          for (const b of document.querySelectorAll('#tasti button')) {
            if (b.getBoundingClientRect().top < c.bottom) bad.push('a button beside the canvas');
          }
        }
        const touch = document.getElementById('tocco');
        if (phone && touch.hidden) bad.push('no touch keys');
        const values = document.getElementById('valori');
        if (phone && canvas.getClientRects().length > 0 && values.getClientRects().length > 0 &&
            values.getBoundingClientRect().top < canvas.getBoundingClientRect().bottom) bad.push('the values beside the canvas');
        return bad;
      }, !!size.phone);
      for (const f of found) wrong.push(name + ': ' + f);
      // The whole scrollable page, photographed where it is (kept with SIMLINEA_WEB_KEEP).
      const [fullWidth, fullHeight] = await page.evaluate(() =>
        [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
      const shot = await cdp.send('Page.captureScreenshot', { format: 'png', captureBeyondViewport: true,
        clip: { x: 0, y: 0, width: fullWidth, height: fullHeight, scale: 1 } });
      fs.writeFileSync(path.join(work, `pagina-${state}-${size.w}x${size.h}-${size.zoom * 100}.png`), Buffer.from(shot.data, 'base64'));
    }
    await emulate(1366, 768);
    await sleep(250);
    check(wrong.length === 0, `the ${state === 'terminale' ? 'terminal' : 'canvas'} at ${SIZES.length} sizes and zooms, ` +
      'every button and the whole terminal on the scrollable page, none cut' + (wrong.length ? ': ' + wrong.join('; ') : ''));
  }

  // ---- The title, then the README's session typed, 'e' at its end ----
  await page.goto(address);
  const title = await until(() => run('titleShown'), 'the title page');
  figure(title <= 300, `the title page on screen ${title.toFixed(0)} ms after opening (at most 300)`);
  async function session() {
    await page.keyboard.press('Enter');
    for (const v of LINE.concat(['']).concat(LOAD)) {
      if (v) await page.keyboard.type(v);
      await page.keyboard.press('Enter');
    }
    for (let k = 0; k < PAUSES; ++k) await page.keyboard.press('Enter');
    await until(async () => plain(await run('text')).endsWith(piped.slice(-200)), 'the last page of the report');
  }
  await session();
  await page.keyboard.type('e');
  await until(async () => (await run('status')) !== null, 'the end of the program');
  const shown = plain(await run('text'));
  fs.writeFileSync(path.join(work, 'terminal.txt'), shown);
  check(sameDigits(shown, screenOf(desktopReport)), 'the terminal shows what the desktop\'s report file holds, less its own lines');
  // The piped transcript ends where 'e' was typed; the terminal, as the
  // report, goes on to a line end at the exit.
  check(sameDigits(withoutEcho(shown, LINE.concat(LOAD)), piped + '\n'), 'less the echo of the lines typed, the terminal shows the piped transcript');
  check(await run('status') === 0, '\'e\' ends the program with status 0');
  check(await page.$eval('#stato', (e) => e.textContent) === 'Programma terminato.', 'the page says the program ended');
  check(await page.$eval('#ricomincia', (e) => !e.hidden), 'the page offers to start again');
  await page.click('#rapporto');
  const reportFile = path.join(downloads, 'rapporto.txt');
  await until(() => fs.existsSync(reportFile) && fs.statSync(reportFile).size > 0, 'the report downloaded');
  const downloaded = fs.readFileSync(reportFile, 'utf8');
  check(HEADING.test(downloaded) && sameDigits(undated(downloaded), undated(desktopReport)),
    'the report downloaded is the desktop\'s report file, but for the moment in its heading');

  // Screen reading: the terminal's input named in Italian; the toggle puts
  // the terminal's rows in the accessibility tree, and takes them away.
  const inputLabel = await page.$eval('#terminale textarea', (t) => t.getAttribute('aria-label'));
  check(inputLabel.startsWith('Ingresso del terminale'), 'the terminal\'s input is labelled in Italian: ' + inputLabel);
  const readRows = () => page.evaluate(() => {
    const tree = document.querySelector('#terminale .xterm-accessibility');
    return tree ? tree.textContent : '';
  });
  await page.click('#lettura');
  const readAloud = await until(async () => (await readRows()).includes('Programma terminato') ||
    (await readRows()).includes('PREMERE INVIO') ? readRows() : null, 'the rows read', 3000).catch(() => '');
  check(readAloud !== '' && await page.$eval('#lettura', (b) => b.getAttribute('aria-pressed')) === 'true',
    '"Lettura schermo" gives a screen reader the terminal\'s rows');
  await page.click('#lettura');
  check(await page.$eval('#lettura', (b) => b.getAttribute('aria-pressed')) === 'false' && (await readRows()) === '',
    'and again takes them away');

  // ---- A new run, into the animation ----
  await page.click('#ricomincia');
  await until(async () => (await run('status')) === null && (await run('text')).includes('PREMERE INVIO'), 'the title again');
  const both = await page.evaluate(() => window.simlineaPage.report());
  check(both.startsWith(downloaded) && HEADING.test(both.slice(downloaded.length)),
    '"Ricomincia" keeps the report of the run before, the new run\'s following it');
  await layouts('terminale');
  await session();
  await page.keyboard.press('Enter');
  await until(async () => !(await page.$eval('#grafica', (e) => e.hidden)), 'the canvas');
  await until(async () => (await run('frames')) > 10, 'the animation');
  check((await run('description')).startsWith('Animazione delle onde'), 'the canvas says in words it animates the waves');
  await layouts('grafica');

  const names = await page.$$eval('#tasti button', (b) => b.map((x) => x.dataset.key));
  // The buttons say what the page does: downloads, not a folder.
  const said = await page.$$eval('#tasti button', (b) => b.map((x) => x.textContent).join('\n'));
  check(!said.includes('cartella') && said.includes('scarica l\'immagine (PNG)'),
    'the buttons name downloads, not the current folder');
  const help = execFileSync(desktop, ['--help']).toString('utf8');
  check(names.length >= 6 && names.every((n) => help.includes(n)), 'a button for each window key: ' + names.join(' '));
  const button = (name) => page.click(`#tasti button[data-key="${name}"]`);

  // Frames and the main thread's load over 10 s.
  // The main thread's time in tasks, and in script (the program's wasm and
  // the page's JavaScript) among them.
  const metrics = async (session) => {
    const all = (await session.send('Performance.getMetrics')).metrics;
    return ['TaskDuration', 'ScriptDuration'].map((name) => all.find((m) => m.name === name).value);
  };
  const t0 = await page.evaluate(() => window.simlineaPage.shown().then((s) => [performance.now(), s.frames]));
  const [busy0, script0] = await metrics(cdp);
  await sleep(10000);
  const t1 = await page.evaluate(() => window.simlineaPage.shown().then((s) => [performance.now(), s.frames]));
  const [busy1, script1] = await metrics(cdp);
  // Next to it, the floor: a page in the same browser, in front as the
  // page was, that only puts a 640x350 image 25 times a second, its main
  // thread measured over 10 s too.
  const floor = await browser.newPage();
  await floor.setViewport({ width: 1366, height: 768 });
  await floor.setContent('<canvas width="640" height="350"></canvas><script>' +
    'const c = document.querySelector("canvas").getContext("2d"), p = new ImageData(640, 350); let n = 0;' +
    'setInterval(() => { p.data[(n++ % 224000) * 4 + 3] = 255; c.putImageData(p, 0, 0); }, 40);</script>');
  const floorCdp = await floor.createCDPSession();
  await floorCdp.send('Performance.enable');
  await floor.bringToFront();
  await sleep(500);
  const [floor0, floorScript0] = await metrics(floorCdp);
  await sleep(10000);
  const [floor1, floorScript1] = await metrics(floorCdp);
  await floor.close();
  await page.bringToFront();
  const ratio = (busy1 - busy0) / Math.max(1e-6, floor1 - floor0);
  check(ratio <= 1.2, `the page's main thread animating is ${ratio.toFixed(2)}x that of a page putting a 640x350 image ` +
    `at 25 fps beside it (${((busy1 - busy0) * 1000).toFixed(0)} ms, ${((floor1 - floor0) * 1000).toFixed(0)} ms over 10 s, ` +
    `${((script1 - script0) * 1000).toFixed(0)} and ${((floorScript1 - floorScript0) * 1000).toFixed(0)} ms of them in script; at most 1.2x)`);
  const fps = (t1[1] - t0[1]) * 1000 / (t1[0] - t0[0]);
  const busy = (busy1 - busy0) * 1000 / (t1[0] - t0[0]);
  // Frames paced, neither free nor stalled, whatever the machine; 24.5 to
  // 25.5 a second is the budget.
  check(fps >= 20 && fps <= 30, `${fps.toFixed(2)} frames a second over 10 s: paced (20 to 30)`);
  figure(fps >= 24.5 && fps <= 25.5, `${fps.toFixed(2)} frames a second over 10 s (24.5 to 25.5)`);
  figure(busy <= 0.10, `the main thread ${(busy * 100).toFixed(1)}% busy animating (at most 10%)`);

  // The canvas as RGB bytes, and its white pixels.
  const canvasRgb = async () => Buffer.from(await page.evaluate(async () => {
    const d = await window.simlineaPage.pixels();
    let s = '';
    for (let k = 0; k < d.length; k += 4) s += String.fromCharCode(d[k], d[k + 1], d[k + 2]);
    return btoa(s);
  }), 'base64');
  const whites = async () => {
    let most = 0;
    for (let k = 0; k < 8; ++k) {
      const rgb = await canvasRgb();
      let n = 0;
      for (let p = 0; p < rgb.length; p += 3) n += rgb[p] === 255 && rgb[p + 1] === 255 && rgb[p + 2] === 255;
      most = Math.max(most, n);
      await sleep(40);
    }
    return most;
  };
  const before = await whites();
  await button('T');
  await sleep(200);
  const total = await whites();
  check(total > before + 200, `T's button draws the total wave in white (${before} white pixels, then ${total})`);
  if (screenshotPath) await page.screenshot({ path: screenshotPath });
  await button('T');
  // The same key typed on the canvas, in either case: t shows it, T (with
  // Shift) takes it away, and so on.
  for (const [key, shows] of [['t', true], ['T', false], ['T', true], ['t', false]]) {
    await page.keyboard.press(key);
    await sleep(200);
    const now = await whites();
    check(shows ? now > before + 200 : now < before + 200,
      `${key} typed on the canvas ${shows ? 'draws' : 'takes away'} the total wave (${before} white pixels, then ${now})`);
  }

  // Pause freezes the frames until its button again.
  await button('Pausa');
  await sleep(200);
  const frozen = await run('frames');
  await sleep(500);
  check(await run('frames') === frozen, 'Pausa\'s button freezes the animation');
  await button('Pausa');
  await sleep(300);
  check(await run('frames') > frozen, 'Pausa\'s button again lets it go on');

  // F1's box over the picture; a tap closes it.
  const plainPicture = await canvasRgb();
  await button('F1');
  await sleep(200);
  const boxed = await canvasRgb();
  let changed = 0;
  for (let p = 0; p < boxed.length; ++p) changed += boxed[p] !== plainPicture[p];
  check(changed > 20000 && await run('frames') === await (sleep(300).then(() => run('frames'))),
    'F1\'s button shows the box over a frozen picture');
  const held = await run('frames');
  await page.click('#schermo');
  await sleep(300);
  check(await run('frames') > held + 3, 'a tap closes the box, and the animation goes on');

  // F1 typed on the canvas: the program's box, the browser's help kept out.
  await page.evaluate(() => {
    window.addEventListener('keydown', (e) => { if (e.key === 'F1') window.f1Prevented = e.defaultPrevented; });
  });
  await page.keyboard.press('F1');
  await sleep(200);
  let boxedNow = await canvasRgb(), changedNow = 0;
  for (let p = 0; p < boxedNow.length; ++p) changedNow += boxedNow[p] !== plainPicture[p];
  check(changedNow > 20000 && await page.evaluate(() => window.f1Prevented === true),
    'F1 typed on the canvas shows the box, and the browser\'s own F1 is prevented');
  await page.click('#schermo');
  await sleep(300);

  // The keyboard alone: Tab leaves the canvas for the first button, Enter
  // on it is its key, and the keys go back to the canvas.
  const focused = () => page.evaluate(() => {
    const a = document.activeElement;
    return a.id || (a.dataset && a.dataset.key) || (a.closest('#terminale') ? 'terminale' : a.tagName);
  });
  await page.focus('#schermo');
  await page.keyboard.press('Tab');
  check(await focused() === names[0], 'Tab on the canvas goes to the first button, ' + names[0]);
  await page.keyboard.press('Tab');
  check(await focused() === names[1], 'Tab again to the next, ' + names[1]);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  check(await focused() === names[0], 'Shift-Tab back to ' + names[0]);
  await page.keyboard.press('Enter');
  await sleep(200);
  const pausedAt = await run('frames');
  await sleep(400);
  check(await run('frames') === pausedAt && await focused() === 'schermo',
    'Enter on Pausa\'s button freezes the animation, and the canvas has the keys again');
  await button('Pausa');
  await sleep(300);

  // F11: full screen and back.
  await button('F11');
  const full = await until(() => page.evaluate(() => document.fullscreenElement !== null), 'full screen', 3000).catch(() => false);
  check(full, 'F11\'s button shows the canvas on the whole screen');
  await button('F11');
  await until(() => page.evaluate(() => document.fullscreenElement === null), 'a window again', 3000).catch(() => {});

  // F12: the picture as an 8-bit palette PNG of 640x480 (the window's 4:3),
  // named as the desktop names it.
  await button('F12');
  const png = await until(() => fs.readdirSync(downloads).find((f) => /^simlinea-\d{8}-\d{6}\.png$/.test(f)), 'the PNG');
  await until(() => fs.statSync(path.join(downloads, png)).size > 0, 'the PNG written');
  const pngBytes = fs.readFileSync(path.join(downloads, png));
  check(pngBytes.subarray(1, 4).toString() === 'PNG' && pngBytes.subarray(12, 16).toString() === 'IHDR' &&
    pngBytes.readUInt32BE(16) === 640 && pngBytes.readUInt32BE(20) === 480 && pngBytes[24] === 8 && pngBytes[25] === 3,
    'F12\'s button downloads ' + png + ', 640x480, 8 bits of palette index a pixel');
  check(plain(await run('text')).includes('\nSchermata salvata:\n' + png + '\n'),
    'the terminal is told the name on a line of its own');

  // A tap stops the animation; the envelope is the desktop's page.
  await page.click('#schermo');
  await sleep(100);
  await until(() => run('keyWait'), 'the envelope drawn, and the key after it waited for');
  // The canvas once F12's notice is gone (it shows for 2 s).
  let envelope = await canvasRgb();
  for (let k = 0; k < 40 && !envelope.equals(envelopeRgb); ++k) {
    await sleep(100);
    envelope = await canvasRgb();
  }
  fs.writeFileSync(path.join(work, 'canvas.ppm'), Buffer.concat([Buffer.from('P6\n640 350\n255\n'), envelope]));
  let differ = 0;
  for (let p = 0; p < envelope.length; p += 3) {
    differ += envelope[p] !== envelopeRgb[p] || envelope[p + 1] !== envelopeRgb[p + 1] || envelope[p + 2] !== envelopeRgb[p + 2];
  }
  check(differ === 0, `the envelope on the canvas is the desktop's page pixel for pixel (${differ} differ)`);
  // The envelope in words: what it is, the line and load as typed, and the
  // maxima, minima and ROS at the load as the report printed them.
  const described = await run('description');
  const words = ['R 10 ohm/km', 'C 40 nF/km', 'F 1000 Hz', 'lunghezza 2 lunghezze', 'Rc 50 ohm', 'Xc 30 ohm', 'Vc 100 V',
    'Vmax 181.171195 V', 'Vmin 81.171195 V', 'Imax 1.811712 A', 'Imin 811.711948 mA', 'ROS 2.231964', 'ROS 1.000000'];
  check(described.startsWith('Inviluppo delle onde stazionarie') && words.every((w) => described.includes(w)) &&
    await page.$eval('#descrizione', (e) => e.textContent) === described &&
    await page.$eval('#schermo', (c) => c.getAttribute('aria-describedby')) === 'descrizione',
    'the canvas describes the envelope: ' + described);

  // F12 on the envelope: the very file the desktop's F12 writes of the same
  // page, byte for byte; and python's zlib reads it back as the desktop's
  // page at 4:3: 8-bit palette (colour type 3), the screen's colours.
  const pngsBefore = fs.readdirSync(downloads).filter((f) => f.endsWith('.png'));
  await button('F12');
  const envelopePng = await until(() => fs.readdirSync(downloads).find((f) => f.endsWith('.png') && !pngsBefore.includes(f)), 'the PNG');
  await until(() => fs.statSync(path.join(downloads, envelopePng)).size > 0, 'the PNG written');
  const pageBytes = fs.readFileSync(path.join(downloads, envelopePng)), desktopBytes = fs.readFileSync(desktopPng);
  check(pageBytes.equals(desktopBytes),
    `F12 on the envelope downloads ${envelopePng}, the desktop's F12 of the same page byte for byte ` +
    `(${pageBytes.length} and ${desktopBytes.length} bytes)`);
  const decoded = execFileSync('python3', ['-c', [
    'import sys, struct, zlib',
    'd = open(sys.argv[1], "rb").read()',
    'assert d[:8] == bytes([137, 80, 78, 71, 13, 10, 26, 10])',
    'i, idat, head, plte = 8, b"", None, None',
    'while i < len(d):',
    '    n, = struct.unpack(">I", d[i:i + 4]); t = d[i + 4:i + 8]; body = d[i + 8:i + 8 + n]',
    '    assert zlib.crc32(t + body) == struct.unpack(">I", d[i + 8 + n:i + 12 + n])[0]',
    '    head = body if t == b"IHDR" else head; plte = body if t == b"PLTE" else plte',
    '    idat += body if t == b"IDAT" else b""; i += 12 + n',
    'assert head == struct.pack(">IIBBBBB", 640, 480, 8, 3, 0, 0, 0), head',
    'assert len(plte) == 48, plte',
    'raw = zlib.decompress(idat)',
    'rows = [raw[r * 641:(r + 1) * 641] for r in range(480)]',
    'assert all(r[0] == 0 for r in rows)',
    'sys.stdout.buffer.write(b"".join(plte[3 * p:3 * p + 3] for r in rows for p in r[1:]))'].join('\n'),
    path.join(downloads, envelopePng)]);
  check(decoded.equals(envelopeShown), 'F12 on the envelope: 8-bit palette, 640x480, the desktop\'s page pixel for pixel at the window\'s 4:3');

  // S: the envelope's figure and table, in one download: a ZIP under the
  // name they share, read back by python's own zipfile.
  const before_s = fs.readdirSync(downloads);
  await button('S');
  const zipName = await until(() => fs.readdirSync(downloads).find((f) => /^simlinea-\d{8}-\d{6}-inviluppo\.zip$/.test(f)), 'the ZIP');
  await until(() => fs.statSync(path.join(downloads, zipName)).size > 0, 'the ZIP written');
  await sleep(500);
  const added = fs.readdirSync(downloads).filter((f) => !before_s.includes(f));
  check(added.length === 1, 'S\'s button is one download: ' + added.join(' '));
  const unzipped = path.join(work, 'unzipped');
  execFileSync('python3', ['-c', 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); ' +
    'assert z.testzip() is None; z.extractall(sys.argv[2])', path.join(downloads, zipName), unzipped]);
  const svg = zipName.replace(/\.zip$/, '.svg');
  const csv = zipName.replace(/\.zip$/, '.csv');
  check(fs.readdirSync(unzipped).sort().join(' ') === [csv, svg].join(' '), 'the ZIP holds ' + svg + ' and ' + csv);
  const svgText = fs.readFileSync(path.join(unzipped, svg), 'utf8');
  const parses = await page.evaluate((t) => {
    const doc = new DOMParser().parseFromString(t, 'image/svg+xml');
    return doc.getElementsByTagName('parsererror').length === 0 && doc.documentElement.nodeName === 'svg';
  }, svgText);
  check(parses, 'S\'s button downloads ' + svg + ', an SVG that parses');
  const rows = fs.readFileSync(path.join(unzipped, csv), 'utf8').trimEnd().split('\n');
  check(rows.length === 20001 && rows.slice(1).every((r) => r.split(',').length === 4),
    `and ${csv}, a heading and ${rows.length - 1} rows (20000)`);
  check((await run('text')).includes('Inviluppo salvato:\n' + svg + '\n' + csv + '\n'), 'the terminal is told the names saved');

  // A: the values on the axes in light magenta, which nothing else uses; A
  // again, the envelope as it was. Z: the Smith chart, its unit circle
  // yellow at (300, 182), where the envelope has no yellow; Z again, the
  // envelope as it was. (S's notice goes in 2 s: each wait is longer.)
  const backTo = async (rgb) => {
    for (let k = 0; k < 40; ++k) {
      if ((await canvasRgb()).equals(rgb)) return true;
      await sleep(100);
    }
    return false;
  };
  const magentas = (rgb) => {
    let n = 0;
    for (let p = 0; p < rgb.length; p += 3) n += rgb[p] === 0xFF && rgb[p + 1] === 0x55 && rgb[p + 2] === 0xFF;
    return n;
  };
  const yellowAt = (rgb, x, y) => rgb.subarray((y * 640 + x) * 3, (y * 640 + x) * 3 + 3).equals(Buffer.from([0xFF, 0xFF, 0x55]));
  check(!yellowAt(envelope, 300, 182), 'the envelope has no yellow where the chart\'s circle passes');
  await button('A');
  check(await until(async () => magentas(await canvasRgb()) > 300, 'the values', 3000).catch(() => false),
    'A\'s button writes the values on the axes');
  await button('A');
  check(await backTo(envelope), 'A\'s button again gives back the envelope as it was');
  await button('Z');
  check(await until(async () => yellowAt(await canvasRgb(), 300, 182), 'the chart', 3000).catch(() => false),
    'Z\'s button shows the Smith chart');
  await button('Z');
  check(await backTo(envelope), 'Z\'s button again gives back the envelope as it was');
  // z typed on the canvas shows it too; Enter on the canvas, the chart's
  // key, gives the envelope back and starts nothing.
  await page.keyboard.press('z');
  check(await until(async () => yellowAt(await canvasRgb(), 300, 182), 'the chart', 3000).catch(() => false),
    'z typed on the canvas shows the Smith chart');
  await page.keyboard.press('Enter');
  check(await backTo(envelope), 'Enter on the canvas gives back the envelope as it was');
  check(!(await run('text')).includes('PREMERE INVIO', (await run('text')).lastIndexOf('Inviluppo salvato:')),
    'and starts no new simulation');

  // ---- The probe and the panel by the keys a student types, the line's
  // values beside the canvas, the probe dragged ----
  // The probe's cursor: the column of light magenta across the plots, rows
  // 70 to 315, at 64 + 512 * s / 2000 for its step s, to the nearest pixel.
  const probeColumn = (rgb) => {
    let best = -1, most = 0;
    for (let x = 60; x <= 580; ++x) {
      let n = 0;
      for (let y = 70; y <= 315; ++y) {
        const p = (y * 640 + x) * 3;
        n += rgb[p] === 0xFF && rgb[p + 1] === 0x55 && rgb[p + 2] === 0xFF;
      }
      if (n > most) [most, best] = [n, x];
    }
    return most > 120 ? best : -1;  // the probe's box may hide a third of it
  };
  const columnOfStep = (s) => Math.round(64 + 512 * s / 2000);
  const probeAt = async (x) => until(async () => probeColumn(await canvasRgb()) === x, 'the probe at ' + x, 3000)
    .then(() => true, () => false);
  const shifted = async (key) => {
    await page.keyboard.down('Shift');
    await page.keyboard.press(key);
    await page.keyboard.up('Shift');
  };
  await page.focus('#schermo');
  await page.keyboard.press('Home');
  check(await probeAt(columnOfStep(0)), 'Home on the canvas: the probe at the generator, column 64');
  for (let k = 0; k < 25; ++k) await page.keyboard.press('ArrowRight');
  check(await probeAt(columnOfStep(250)), '25 Rights: the probe 25/200 of the line on, column 128');
  for (let k = 0; k < 3; ++k) await shifted('ArrowRight');
  check(await probeAt(columnOfStep(253)), '3 Shift+Rights: 3/2000 more, column 129');
  await shifted('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  check(await probeAt(columnOfStep(242)), 'Shift+Left and Left: back by 1/2000 and 1/200, column 126');
  await page.keyboard.press('End');
  check(await probeAt(columnOfStep(2000)), 'End: the probe at the load, column 576');

  // The panel: V, Down six times to Rc, + to the E24 value above 50, Enter
  // and 75 typed, - to the one below 75; V closes it. Each change shows in
  // Rc's field beside the canvas and is one line of the session record.
  const field = (k) => page.$eval(`#cursori .valore:nth-child(${k + 1}) input[type="text"]`, (f) => f.value);
  const record = async () => (await page.evaluate(() => window.simlineaPage.report())).split('\n')
    .filter((l) => l.startsWith('  finestra: '));
  const recordBefore = (await record()).length;
  const RC = 6;
  check(await field(RC) === '50', 'beside the canvas, Rc\'s field shows 50');
  await page.keyboard.press('v');
  for (let k = 0; k < 6; ++k) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('+');
  check(await until(async () => (await field(RC)) === '51', 'Rc 51', 3000).catch(() => false), '+ on Rc in the panel: 51');
  await page.keyboard.press('Enter');
  await page.keyboard.type('75');
  await page.keyboard.press('Enter');
  check(await until(async () => (await field(RC)) === '75', 'Rc 75', 3000).catch(() => false), 'Enter, 75 typed and Enter: 75');
  await page.keyboard.press('-');
  check(await until(async () => (await field(RC)) === '68', 'Rc 68', 3000).catch(() => false), '- then: 68');
  await page.keyboard.press('v');

  // The controls: named in Italian, reached by Tab after the window's keys,
  // the focus seen.
  const named = await page.$$eval('#valori input', (i) => i.map((e) => e.getAttribute('aria-label') || ''));
  check(named.length === 18 && named.every((n) => / in /.test(n)) && named[2 * RC] === 'resistenza del carico Rc, in ohm',
    'a slider and a field for each of the 9 values, each with its name: ' + named[2 * RC]);
  await page.focus(`#tasti button[data-key="${names[names.length - 1]}"]`);
  await page.keyboard.press('Tab');
  check(await focused() === 'cursore-0', 'Tab after the last key goes to the first slider');
  check(await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle === 'solid'),
    'whose focus shows');

  // A slider moved three positions and let go: the E24 values as + steps
  // them, 68 to 91; one line of the record, and the picture presented
  // within a frame of the change, the envelope drawn whole.
  const slider = `#cursore-${RC}`;
  const slid = (by, settle) => page.evaluate((s, n, end) => {
    const e = document.querySelector(s);
    e.value = String(Number(e.value) + n);
    const t = performance.now();
    e.dispatchEvent(new Event('input', { bubbles: true }));
    if (end) e.dispatchEvent(new Event('change', { bubbles: true }));
    return t;
  }, slider, by, settle);
  for (let k = 0; k < 2; ++k) await slid(1, false);
  await slid(1, true);
  check(await until(async () => (await field(RC)) === '91', 'Rc 91', 3000).catch(() => false), 'Rc\'s slider 3 to the right: 91');
  const settled = async () => {
    let frames = await run('frames');
    for (;;) {
      await sleep(150);
      const now = await run('frames');
      if (now === frames) return;
      frames = now;
    }
  };
  let slowestChange = 0;
  for (const by of [-1, 1, -1, 1, -1]) {
    await settled();
    const t = await slid(by, true);
    await until(async () => (await run('values')).split('\n')[RC].split('\t')[3] === (by < 0 ? '82' : '91'), 'the change', 3000);
    await settled();
    slowestChange = Math.max(slowestChange, (await run('presentedAt')) - t);
  }
  const redrawn = await canvasRgb();
  const wholeEnvelope = await until(async () => (await canvasRgb()).equals(redrawn), 'the picture', 1000).catch(() => false);
  check(slowestChange <= 40 && wholeEnvelope, `from a slider's change to the new envelope presented whole: ${slowestChange.toFixed(1)} ms at most ` +
    'over 5 changes (at most 40, a frame)');

  // Dragged on the canvas: the probe under the pointer; no Enter.
  const box = await page.$eval('#schermo', (c) => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  const at = (x, y) => [box[0] + (x + 0.5) * box[2] / 640, box[1] + (y + 0.5) * box[3] / 350];
  await page.mouse.move(...at(200, 200));
  await page.mouse.down();
  for (let k = 1; k <= 10; ++k) await page.mouse.move(...at(200 + 12 * k, 200));
  await page.mouse.up();
  const draggedTo = await probeAt(320) ? 320 : probeColumn(await canvasRgb());
  check(draggedTo === 320 && await run('keyWait') && !(await page.$eval('#grafica', (e) => e.hidden)),
    `the probe dragged on the canvas stands under the pointer, column 320 (${draggedTo}), and the envelope stays`);
  await page.focus('#schermo');

  // 'e' on the envelope ends; a new run starts at the title; Ctrl-C ends it.
  await page.keyboard.type('e');
  await until(async () => (await run('status')) === 0, 'the end after the envelope');
  // The session record, written as the pass goes on: a line for each
  // change of the panel, one for the slider moved three positions and let
  // go, one for each of the five changes timed.
  const changes = (await record()).slice(recordBefore);
  check(changes.slice(0, 4).join('|') === '  finestra: Rc 50 → 51 ohm|  finestra: Rc 51 → 75 ohm|' +
    '  finestra: Rc 75 → 68 ohm|  finestra: Rc 68 → 91 ohm' && changes.length === 9,
    'the session record has a line for each change, the slider\'s once let go: ' + changes.slice(0, 4).join(' | '));
  check(await page.$eval('#terminale', (e) => !e.hidden), 'the terminal is shown at the end');
  await page.click('#ricomincia');
  await until(async () => (await run('status')) === null && (await run('text')).includes('PREMERE INVIO'), 'a third run');
  check(true, 'the page starts again after the end');

  // The keyboard alone at the title page: Tab leaves the terminal for
  // "Scarica il rapporto" and starts nothing; Enter on it downloads, and the
  // keys go back to the terminal, where the next Enter reaches the program.
  const reports = async () => (await run('downloads')).filter((n) => n === 'rapporto.txt').length;
  const reportsBefore = await reports();
  await page.keyboard.press('Tab');
  check(await focused() === 'rapporto' && !(await run('text')).includes('RESISTENZA KILOMETRICA'),
    'Tab in the terminal goes to "Scarica il rapporto", and the program is not given it');
  await page.keyboard.press('Enter');
  await until(async () => (await reports()) > reportsBefore, 'the report downloaded by keyboard');
  check(await focused() === 'terminale', 'after the download the terminal has the keys again');
  await page.keyboard.press('Enter');
  await until(async () => (await run('text')).includes('RESISTENZA KILOMETRICA R'), 'the first prompt');
  check(true, 'and Enter there reaches the program');

  // Copy and paste: the 5 of "(da 5 a 30 OHM/Km)" selected, Ctrl-C copies
  // it and ends nothing, Ctrl-Shift-C too; Ctrl-V types it at the prompt.
  await page.evaluate(() => {
    window.addEventListener('copy', (e) => { window.copied = e.clipboardData.getData('text/plain'); });
  });
  const selectFive = () => page.evaluate(() => {
    const t = window.simlineaPage.terminal, b = t.buffer.active;
    for (let y = 0; y < b.length; ++y) {
      const line = b.getLine(y).translateToString();
      const at = line.indexOf('da 5 a 30');
      if (at >= 0) return t.select(at + 3, y, 1), t.getSelection();
    }
    return null;
  });
  const chord = async (keys, last, options) => {
    for (const k of keys) await page.keyboard.down(k);
    await page.keyboard.press(last, options);
    for (const k of [...keys].reverse()) await page.keyboard.up(k);
  };
  for (const keys of [['Control'], ['Control', 'Shift']]) {
    // The terminal takes in what it is written a moment after the page.
    check(await until(selectFive, 'the prompt in the terminal', 3000).catch(() => null) === '5',
      'the 5 of the prompt selected');
    await page.evaluate(() => { window.copied = null; });
    await chord(keys, 'KeyC');
    await sleep(200);
    check(await page.evaluate(() => window.copied) === '5' && (await run('status')) === null,
      keys.join('-') + '-C with text selected copies it and the program goes on');
  }
  await page.evaluate(() => window.simlineaPage.terminal.clearSelection());
  await chord(['Control'], 'KeyV', { commands: ['Paste'] });
  await page.keyboard.press('Enter');
  await until(async () => (await run('text')).includes('CAPACITA'), 'the next prompt');
  check(plain(await run('text')).includes('(da 5 a 30 OHM/Km)\n (INSERIRE 100000 PER EVIDENZIARE L\'ATTENUA-\n  ZIONE LUNGO LA LINEA) :5\n'),
    'Ctrl-V pastes the 5 at the prompt, which Enter takes');
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await until(async () => (await run('status')) === 130, 'the end by Ctrl-C');
  check(await page.$eval('#stato', (e) => e.textContent) === 'Programma interrotto con Ctrl-C.', 'Ctrl-C ends with status 130, and the page says so');

  // ---- A paste of 1 MB into the terminal, as a student's paste arrives ----
  // Lines of a text that is no number, pasted at the title: the first byte
  // passes it, every line is refused at R's prompt. Meanwhile the page stays
  // live: "Scarica il rapporto" answers within 200 ms at every press; then
  // the whole paste has been taken, no error came, and the README's session
  // typed next ends on the same last page as the desktop's.
  await page.click('#ricomincia');
  await until(async () => (await run('status')) === null && (await run('text')).includes('PREMERE INVIO'), 'a fourth run');
  const pasteLine = 'R = 10 ohm/km, C = 40 nF/km: valori della tabella del libro\n';
  const pasted = pasteLine.repeat(Math.ceil(1048576 / pasteLine.length));
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    document.querySelector('#terminale textarea').dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, pasted);
  const typedLeft = () => page.evaluate(() => window.simlineaPage.typedLeft());
  check(await typedLeft() > 0, `the paste of ${pasted.length} bytes is queued, not taken at once`);
  let slowest = 0, presses = 0;
  const pasteEnd = Date.now() + 240000;
  while (Date.now() < pasteEnd) {
    const offered = (await run('downloads')).length;
    const t = Date.now();
    await page.click('#rapporto');
    await until(async () => (await run('downloads')).length > offered, 'the report offered during the paste', 5000);
    slowest = Math.max(slowest, Date.now() - t);
    presses++;
    if (await typedLeft() === 0 && await run('keyWait')) break;
    await sleep(250);
  }
  check(await typedLeft() === 0 && await run('keyWait'), `the paste taken whole, the program waiting for a key (${presses} presses meanwhile)`);
  check(presses >= 1 && slowest <= 200, `a button answered within ${slowest} ms at each of ${presses} presses during the paste (at most 200)`);
  const refusals = (await page.evaluate(() => window.simlineaPage.text.split('VALORE NON VALIDO').length - 1));
  check(refusals === pasted.length / pasteLine.length, `each pasted line refused once: ${refusals} of ${pasted.length / pasteLine.length}`);
  await page.click('#terminale');  // the student's keys go to the terminal again
  for (const v of LINE.concat(['']).concat(LOAD)) {
    if (v) await page.keyboard.type(v);
    await page.keyboard.press('Enter');
  }
  for (let k = 0; k < PAUSES; ++k) await page.keyboard.press('Enter');
  const lastText = async () => plain(await page.evaluate(() => window.simlineaPage.text.slice(-20000)));
  await until(async () => (await lastText()).endsWith(piped.slice(-200)), 'the last page after the paste', 60000)
    .catch(() => false);
  const tail = await lastText();
  check(tail.endsWith(piped.slice(-200)), 'after the paste the README\'s session ends on the desktop\'s last page');
  check(await run('status') === null && await run('error') === null, 'and the program runs on, with no error');

  // ---- Touch: the phone upright, no physical keyboard ----
  await emulate(412, 915, 2.625, true, true);
  await sleep(300);
  check(await page.$eval('#tocco', (e) => !e.hidden), 'on a touch screen alone, Invio, e and Esc beside the terminal');
  // A finger dragged down the terminal by ten rows' height brings back ten
  // rows of the session's history, and dragged up as far shows the last rows
  // again; a tap puts the keys in the terminal and scrolls nothing. The
  // touches are the emulated touch screen's, as a phone's browser hands
  // them to the page; the terminal's font has just changed for the phone,
  // and nothing has been written since.
  await until(() => page.evaluate(() => matchMedia('(pointer: coarse)').matches &&
    document.querySelector('#terminale .xterm-screen').getBoundingClientRect().width <= 412), 'the phone\'s layout');
  const screen = await page.evaluate(() => {
    const e = document.querySelector('#terminale .xterm-screen');
    e.scrollIntoView({ block: 'center' });
    const r = e.getBoundingClientRect(), t = window.simlineaPage.terminal;
    return { x: r.left + r.width / 2, top: r.top, row: r.height / t.rows, history: t.buffer.active.baseY };
  });
  const shownRow = () => page.evaluate(() => window.simlineaPage.terminal.buffer.active.viewportY);
  async function drag(from, to) {
    const touch = (type, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: y === null ? [] : [{ x: screen.x, y }] });
    await touch('touchStart', from);
    for (let k = 1; k <= 12; ++k) await touch('touchMove', from + (to - from) * k / 12);
    await touch('touchEnd', null);
    await sleep(100);
    return shownRow();
  }
  const DRAGGED = 10;
  const fingerAt = screen.top + 2 * screen.row, fingerTo = fingerAt + (DRAGGED + 0.5) * screen.row;
  const lastRows = await shownRow();
  const back = lastRows - await drag(fingerAt, fingerTo);
  const again = await drag(fingerTo, fingerAt);
  check(screen.history > 25 && Math.abs(back - DRAGGED) <= 1 && again === lastRows,
    `a finger dragged ${DRAGGED} rows' height down a phone's terminal brings back ${back} rows of its ` +
    `${screen.history} of history, dragged up again shows row ${again} (from ${lastRows})`);
  await page.evaluate(() => document.activeElement.blur());
  await page.touchscreen.tap(screen.x, fingerTo);
  await sleep(100);
  check(await page.evaluate(() => document.activeElement === document.querySelector('#terminale textarea')) &&
    await shownRow() === lastRows, 'a tap on the terminal puts the keys in it and scrolls no row');
  const touchKey = (n) => page.tap(`#tocco button:nth-child(${n})`);
  await touchKey(1);  // Invio: the animation
  await until(async () => !(await page.$eval('#grafica', (e) => e.hidden)), 'the canvas by the touch key');
  await touchKey(1);  // Invio on the canvas: the envelope
  await until(() => run('keyWait'), 'the envelope by the touch key');
  await touchKey(1);  // Invio on the envelope: the title page
  await until(async () => await page.$eval('#grafica', (e) => e.hidden), 'the title after the envelope');
  const atR = (await run('text')).length;
  await touchKey(1);
  await until(async () => (await run('text')).slice(atR).includes('RESISTENZA KILOMETRICA R'), 'R\'s prompt');
  await page.keyboard.type('12');
  await touchKey(1);
  await until(async () => (await run('text')).slice(atR).includes('CAPACITA'), 'C\'s prompt');
  const atC = (await run('text')).length;
  await touchKey(3);  // Esc: back to R, its 12 on the line
  await until(async () => plain((await run('text')).slice(atC)).includes('RESISTENZA KILOMETRICA R'), 'R\'s prompt again', 3000)
    .catch(() => false);
  check(plain((await run('text')).slice(atC)).includes('RESISTENZA KILOMETRICA R'), 'Invio and Esc by touch: a pass begun, and back to R\'s prompt');
  await emulate(1366, 768);

  // ---- A reload in the middle of a pass: asked first, nothing lost ----
  let asked = null;
  page.once('dialog', (d) => { asked = d.type(); d.accept(); });
  const before_reload = await page.evaluate(() => window.simlineaPage.report());
  await page.reload();
  check(asked === 'beforeunload', 'a reload in the middle of a pass asks first');
  await until(() => run('titleShown'), 'the title after the reload');
  const kept = await run('kept');
  check(kept === before_reload && await page.$eval('#conservato', (e) => !e.hidden) &&
    await page.$eval('#cancella', (e) => !e.hidden), 'the next load offers the report kept, and a way to clear it');
  check((await page.evaluate(() => window.simlineaPage.report())).startsWith(before_reload),
    'and "Scarica il rapporto" gives it, the new run\'s following it');
  // Up at R's prompt: the 12 typed there before the reload.
  await page.keyboard.press('Enter');
  await until(async () => (await run('text')).includes('RESISTENZA KILOMETRICA R'), 'R\'s prompt after the reload');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Enter');
  await until(async () => (await run('text')).includes('CAPACITA'), 'C\'s prompt after the reload');
  check(plain(await run('text')).includes('ZIONE LUNGO LA LINEA) :12\n'), 'the lines typed at each prompt survive the reload');
  await page.click('#cancella');
  const cleared = await page.evaluate(() => [window.simlineaPage.report(), localStorage.getItem('simlinea-rapporto')]);
  check(!cleared[0].includes(before_reload.slice(0, 200)) && cleared[1] === null &&
    await page.$eval('#cancella', (e) => e.hidden), '"Cancella il rapporto" clears what was kept');

  // Where WebAssembly is turned off, the page says what is missing and
  // what to do, in Italian, and shows no black terminal.
  const bare = await browser.newPage();
  await bare.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await bare.goto(address);
  await until(() => bare.evaluate(() => window.simlineaPage && window.simlineaPage.missing), 'the page without WebAssembly');
  const why = await bare.$eval('#senza', (e) => (e.hidden ? '' : e.textContent));
  check(why.includes('WebAssembly') && why.includes('ricaricare la pagina') &&
    await bare.$eval('#terminale', (e) => e.hidden), 'without WebAssembly the page says why and what to do');
  await bare.close();
  // Where the browser has no Worker to run the program in, likewise.
  const noWorker = await browser.newPage();
  await noWorker.evaluateOnNewDocument(() => { delete window.Worker; });
  await noWorker.goto(address);
  await until(() => noWorker.evaluate(() => window.simlineaPage && window.simlineaPage.missing), 'the page without Worker');
  const whyNot = await noWorker.$eval('#senza', (e) => (e.hidden ? '' : e.textContent));
  check(whyNot.includes('Web Worker') && whyNot.includes('ricaricare la pagina') &&
    await noWorker.$eval('#terminale', (e) => e.hidden), 'without Worker the page says why and what to do');
  await noWorker.close();
  if (form === 'single') check(refused.length === 0, 'the single file asked nothing of the network: ' + refused.join(' '));
} finally {
  await browser.close();
  if (server) server.close();
  // SIMLINEA_WEB_KEEP=1 keeps what the test saw, for a look after a failure.
  if (process.env.SIMLINEA_WEB_KEEP) console.log('kept in ' + work);
  else fs.rmSync(work, { recursive: true, force: true });
}
console.log(failures === 0 ? 'all passed' : failures + ' failed');
process.exit(failures === 0 ? 0 : 1);
