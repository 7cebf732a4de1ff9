// Standard output and standard error go to the page's terminal, byte by
// byte as written; standard input is never read in the page.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.init(function () { return null; },
          function (byte) { Module.page.output(byte); },
          function (byte) { Module.page.output(byte); });
});
