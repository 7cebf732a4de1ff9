// The page's side of page.h: each call goes to the page's script, which the
// page hands to the module as Module.page before it starts.
mergeInto(LibraryManager.library, {
  simlinea_page_wait: function (timeout) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.wait(timeout, wakeUp);
    });
  },
  simlinea_page_next: function () {
    return Module.page.next();
  },
  simlinea_page_canvas: function (shown) {
    Module.page.canvas(shown !== 0);
  },
  simlinea_page_present: function (rgba, x, y, w, h) {
    Module.page.present(HEAPU8.subarray(rgba, rgba + 640 * 350 * 4), x, y, w, h);
  },
  simlinea_page_download: function (name, data, length, type) {
    Module.page.download(UTF8ToString(name), HEAPU8.slice(data, data + length), UTF8ToString(type));
  },
  simlinea_page_bundle: function (name) {
    Module.page.bundle(UTF8ToString(name));
  },
  simlinea_page_bundled: function () {
    Module.page.bundled();
  },
  simlinea_page_png: function (name, indices, palette) {
    Module.page.png(UTF8ToString(name), HEAPU8.slice(indices, indices + 640 * 480), HEAPU8.slice(palette, palette + 48));
  },
  simlinea_page_taken: function (name) {
    return Module.page.taken(UTF8ToString(name)) ? 1 : 0;
  },
  simlinea_page_kept__deps: ['$stringToNewUTF8'],
  simlinea_page_kept: function () {
    var kept = Module.page.kept();
    return kept ? stringToNewUTF8(kept) : 0;
  },
  simlinea_page_fullscreen: function (on) {
    Module.page.fullscreen(on !== 0);
  },
  simlinea_page_values: function (text) {
    Module.page.values(UTF8ToString(text));
  },
});
