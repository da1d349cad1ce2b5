// Runs inside the game's module before main: keeps the store folder in the
// browser's IndexedDB. The folder is mounted and filled from IndexedDB before
// the game starts; each write of the store copies it back out (one copy at a
// time, with one more queued when writes come quicker). Storage that cannot be
// used (blocked, private mode, full) leaves the store in memory for this visit:
// the game plays on either way.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/libsdl';
  var state = { busy: false, again: false, done: 0, failed: 0 };
  Module.flipwordStore = state;
  try {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    console.warn('flipword: no persistent storage:', e);
    return;
  }
  function persist() {
    if (state.busy) { state.again = true; return; }
    state.busy = true;
    FS.syncfs(false, function (err) {
      state.busy = false;
      if (err) { state.failed++; console.warn('flipword: the store could not be kept:', err); }
      else state.done++;
      if (state.again) { state.again = false; persist(); }
    });
  }
  Module.flipwordPersist = persist;
  addRunDependency('flipword-store');
  try {
    FS.syncfs(true, function (err) {
      if (err) console.warn('flipword: the stored records could not be read:', err);
      removeRunDependency('flipword-store');
    });
  } catch (e) {
    console.warn('flipword: the stored records could not be read:', e);
    removeRunDependency('flipword-store');
  }
});
