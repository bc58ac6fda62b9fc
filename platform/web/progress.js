// Runs before the game's main in a page: keeps the data folder (/zorvanel) in the browser's
// IndexedDB, and offers files to the player as downloads.
var Module = typeof Module !== 'undefined' ? Module : {};

Module.dataFolder = '/zorvanel';
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir(Module.dataFolder);
  FS.mount(IDBFS, {}, Module.dataFolder);
  // The game opens its data folder in main: what an earlier visit kept is read back first.
  addRunDependency('keptProgress');
  FS.syncfs(true, function (error) {
    if (error) console.error('zorvanel: the kept progress could not be read:', error);
    removeRunDependency('keptProgress');
  });
});

(function () {
  var copying = false;
  var again = false;
  // Called after every committed write; writes that come during a copy are taken by one more.
  Module.keepProgress = function () {
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('zorvanel: progress could not be kept:', error);
      if (Module.onProgressKept) Module.onProgressKept(error);
      if (again) {
        again = false;
        Module.keepProgress();
      }
    });
  };
  if (typeof document !== 'undefined') {
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden' && Module.calledRun) Module.keepProgress();
    });
  }
})();

Module.offerDownload = function (path) {
  var bytes = FS.readFile(path);
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
  link.download = path.split('/').pop();
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
};
