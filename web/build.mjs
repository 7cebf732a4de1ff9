// Builds the two forms of the page from the browser build's program:
//   node web/build.mjs BUILD_DIR
// BUILD_DIR/page/         the served page: index.html, its scripts, styles
//                         and the program (simlinea.js, simlinea.wasm),
//                         which runs in a worker (lavoro.js)
// BUILD_DIR/simlinea.html one file holding all of it, for file:// and no
//                         network: the program's wasm gzipped and in base64,
//                         unpacked by the browser's own DecompressionStream,
//                         the worker's script made from the file's own text
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const build = path.resolve(process.argv[2] || path.join(here, '..', 'build', 'web'));
const read = (p) => fs.readFileSync(p);
const text = (p) => fs.readFileSync(p, 'utf8');

const xtermDir = path.join(here, 'node_modules', '@xterm', 'xterm');
if (!fs.existsSync(xtermDir)) {
  console.error('web/build.mjs: @xterm/xterm is not installed: run npm ci in web/ (scripts/setup web does)');
  process.exit(1);
}
// xterm.js ships as a module; the page loads classic scripts, which also
// run inline from file://: the module's body in a function, its one export
// given a global name.
const xtermModule = text(path.join(xtermDir, 'lib', 'xterm.mjs')).replace(/\n\/\/# sourceMappingURL=.*\s*$/, '\n');
const exported = /export\s*\{\s*([\w$]+)\s+as\s+Terminal\s*\}\s*;?/;
if (!exported.test(xtermModule)) {
  console.error('web/build.mjs: xterm.mjs does not export Terminal as expected');
  process.exit(1);
}
const xterm = '(function(){' + xtermModule.replace(exported, 'globalThis.XtermTerminal=$1;') + '})();\n';
const xtermCss = text(path.join(xtermDir, 'css', 'xterm.css'));

// The deflate half of pako, a port of zlib whose output is zlib's byte for
// byte: F12's PNG in the page is then the desktop's, which libpng deflates
// with zlib. Its own wrapper gives it the global pako; exports, module and
// define are shadowed so that it never takes another form.
const pakoFile = path.join(here, 'node_modules', 'pako', 'dist', 'pako_deflate.min.js');
if (!fs.existsSync(pakoFile)) {
  console.error('web/build.mjs: pako is not installed: run npm ci in web/ (scripts/setup web does)');
  process.exit(1);
}
const pako = '(function(){var exports,module,define;' +
  text(pakoFile).replace(/\n\/\/# sourceMappingURL=.*\s*$/, '\n') + '}).call(globalThis);\n';

const program = text(path.join(build, 'control', 'simlinea.js'));
const wasm = read(path.join(build, 'control', 'simlinea.wasm'));
const pageCss = text(path.join(here, 'page', 'pagina.css'));
const pageJs = text(path.join(here, 'page', 'pagina.js'));
const workerJs = text(path.join(here, 'page', 'lavoro.js'));
const html = text(path.join(here, 'page', 'index.html'));

function fill(template, parts) {
  let out = template;
  for (const [name, tag] of Object.entries(parts)) {
    const mark = '<!-- ' + name + ' -->';
    if (!out.includes(mark)) throw new Error('index.html has no ' + mark);
    out = out.replace(mark, () => tag);
  }
  return out;
}

// The served page.
const served = path.join(build, 'page');
fs.mkdirSync(served, { recursive: true });
const files = { 'xterm.js': xterm, 'xterm.css': xtermCss, 'pako.js': pako, 'simlinea.js': program,
                'simlinea.wasm': wasm, 'pagina.css': pageCss, 'pagina.js': pageJs,
                'lavoro.js': "importScripts('simlinea.js');\n" + workerJs };
for (const [name, content] of Object.entries(files)) fs.writeFileSync(path.join(served, name), content);
fs.writeFileSync(path.join(served, 'index.html'), fill(html, {
  'xterm.css': '<link rel="stylesheet" href="xterm.css">',
  'pagina.css': '<link rel="stylesheet" href="pagina.css">',
  'xterm.js': '<script src="xterm.js"></script>',
  'pako.js': '<script src="pako.js"></script>',
  'simlinea.js': '',
  'pagina.js': '<script src="pagina.js"></script>',
}));

// The single file. The page's own script and style come without their
// comments (whole lines of //, and /* */), which the served page keeps:
// the file's bytes, within their budget, go to what runs.
const inline = (code) => '<script>' + code.replace(/<\/(script)/gi, '<\\/$1') + '</script>';
const bare = (code) => code.replace(/^[ \t]*\/\/.*\n/gm, '');
const bareCss = pageCss.replace(/\/\*[^]*?\*\/\n?/g, '');
const packed = zlib.gzipSync(wasm, { level: 9 }).toString('base64');
const unpack = 'window.SIMLINEA_WASM=function(){var s=atob("' + packed + '"),b=new Uint8Array(s.length);' +
  'for(var i=0;i<s.length;i++)b[i]=s.charCodeAt(i);' +
  'return new Response(new Blob([b]).stream().pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();};' +
  // The worker from a Blob of the program and its side of the page, which
  // the file holds as text that the page itself does not run.
  'var lavoro;window.SIMLINEA_WORKER=function(){lavoro=lavoro||URL.createObjectURL(new Blob(' +
  '[document.getElementById("lavoro").textContent],{type:"text/javascript"}));return new Worker(lavoro);};';
const single = fill(html, {
  'xterm.css': '<style>' + xtermCss + '</style>',
  'pagina.css': '<style>' + bareCss + '</style>',
  'xterm.js': inline(xterm),
  'pako.js': inline(pako),
  'simlinea.js': inline(program + '\n' + bare(workerJs)).replace('<script>', '<script type="text/plain" id="lavoro">'),
  'pagina.js': inline(unpack) + '\n' + inline(bare(pageJs)),
});
fs.writeFileSync(path.join(build, 'simlinea.html'), single);
const gz = zlib.gzipSync(Buffer.from(single), { level: 9 }).length;
console.log('served page: ' + served + '/index.html');
console.log('single file: ' + path.join(build, 'simlinea.html') + ' (' + Math.round(single.length / 1024) +
  ' KB, ' + Math.round(gz / 1024) + ' KB gzipped)');
