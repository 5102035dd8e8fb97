// The game's data folder (/data: preferences, saves, the log) kept in the
// browser's IndexedDB. The folder itself is an in-memory one; this reads the
// stored records into it before the first scene and writes back what changed
// after every change, when the page is hidden and when it is closed.
//
// The records are laid out as emscripten's IDBFS lays them out (database named
// after the folder, version 21, store "FILE_DATA", key = path, value =
// {timestamp: Date, mode, contents}), so saves of earlier visits load. Unlike
// IDBFS, nothing stored is trusted: a record that is not a file or a folder
// of the expected form is moved to a database of its own ("<folder>-set-aside")
// with one log line, and the rest loads. A failed or refused write (a full
// quota, a throwing store) is reported once and retried with a growing delay;
// the game plays on what it has in memory meanwhile.
//
// Included before the generated JavaScript (--pre-js): it sees FS, and the
// game reaches it as faceoffStorage.
var faceoffStorage = (function () {
  var DB_VERSION = 21;
  var STORE = 'FILE_DATA';
  var MAX_RECORDS = 4096;
  var MAX_FILE_BYTES = 16 << 20;
  var MAX_PATH = 512;
  var FIRST_RETRY_MS = 1000;
  var LAST_RETRY_MS = 30000;
  var CHANGE_DELAY_MS = 100;

  var folder = '';
  var db = null;
  var say = function (level, text) { console.log(text); };
  // path -> the modification time (ms) of what the store holds for it.
  var stored = {};
  // Paths changed since the last write-back began.
  var dirty = {};
  var state = { usable: false, writing: false, again: false, failures: 0, reported: false, retry: null,
                changeTimer: null, writes: 0 };

  function describe(err) {
    if (!err) return 'no reason given';
    var name = err.name && err.name != 'Error' ? err.name + ': ' : '';
    return name + String(err.message || err);
  }

  function isQuota(err) {
    return !!err && (err.name == 'QuotaExceededError' || /quota/i.test(String(err.message || '')));
  }

  function openDatabase(name, upgrade, done) {
    var request;
    try {
      if (typeof indexedDB == 'undefined' || !indexedDB) throw new Error('no IndexedDB in this browser');
      request = indexedDB.open(name, DB_VERSION);
    } catch (e) {
      return done(e);
    }
    request.onupgradeneeded = function () {
      try {
        upgrade(request.result, request.transaction);
      } catch (e) {
        // The open then fails with this transaction's abort.
        try { request.transaction.abort(); } catch (ignored) {}
      }
    };
    request.onsuccess = function () { done(null, request.result); };
    request.onerror = function (e) {
      if (e && e.preventDefault) e.preventDefault();
      done(request.error || new Error('IndexedDB could not be opened'));
    };
    request.onblocked = function () {
      say(1, 'The browser\'s storage is held by another tab of this game; waiting for it');
    };
  }

  function upgradeFiles(database, transaction) {
    var files = database.objectStoreNames.contains(STORE) ? transaction.objectStore(STORE)
                                                          : database.createObjectStore(STORE);
    if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', { unique: false });
  }

  // What a stored record must be to load: a folder or a file under the game's folder, a Date, a mode,
  // and for a file its bytes. Returns the reason it is not, or ''.
  function problemWith(path, value) {
    if (typeof path != 'string' || path.length > MAX_PATH || path.indexOf(folder + '/') != 0)
      return 'its name is not a path in the game\'s folder';
    if (path.split('/').some(function (part) { return part == '..' || part == '.'; }))
      return 'its path climbs out of the folder';
    if (!value || typeof value != 'object') return 'it is not a record';
    if (!(value.timestamp instanceof Date) || !isFinite(value.timestamp.getTime()))
      return 'its timestamp is not a date';
    if (typeof value.mode != 'number' || !isFinite(value.mode)) return 'its mode is not a number';
    if (FS.isDir(value.mode)) return '';
    if (!FS.isFile(value.mode)) return 'it is neither a file nor a folder';
    var c = value.contents;
    var ok = c instanceof Uint8Array || c instanceof ArrayBuffer || Array.isArray(c);
    if (!ok) return 'its contents are not bytes';
    if ((c.byteLength !== undefined ? c.byteLength : c.length) > MAX_FILE_BYTES) return 'it is too large';
    return '';
  }

  function bytesOf(contents) {
    if (contents instanceof Uint8Array) return contents;
    if (contents instanceof ArrayBuffer) return new Uint8Array(contents);
    var out = new Uint8Array(contents.length);
    for (var i = 0; i < contents.length; i++) out[i] = contents[i] & 255;
    return out;
  }

  // Copies a bad record into the set-aside database, then removes it from the game's store. When the
  // copy fails, the record stays where it is (it is skipped on every load until the game writes that path).
  function setAside(bad) {
    if (!bad.length) return;
    openDatabase(folder + '-set-aside', function (database) {
      if (!database.objectStoreNames.contains('records')) database.createObjectStore('records');
    }, function (err, aside) {
      if (err) return say(1, 'Bad stored records could not be set aside (' + describe(err) + '); they are skipped');
      try {
        var copy = aside.transaction(['records'], 'readwrite');
        var stamp = Date.now();
        bad.forEach(function (b) { copy.objectStore('records').put(b.value, b.path + '.corrupt-' + stamp); });
        copy.oncomplete = function () {
          aside.close();
          try {
            var remove = db.transaction([STORE], 'readwrite');
            bad.forEach(function (b) { remove.objectStore(STORE).delete(b.path); });
            remove.onerror = function (e) { e.preventDefault(); };
          } catch (e) {
            say(1, 'Bad stored records were copied aside but not removed (' + describe(e) + ')');
          }
        };
        copy.onabort = function () {
          aside.close();
          say(1, 'Bad stored records could not be set aside (' + describe(copy.error) + '); they are skipped');
        };
      } catch (e) {
        say(1, 'Bad stored records could not be set aside (' + describe(e) + '); they are skipped');
      }
    });
  }

  // Puts one good record into the in-memory folder; false when the file system refuses it.
  function place(path, value) {
    try {
      var parent = path.substring(0, path.lastIndexOf('/'));
      if (parent.length > folder.length) FS.mkdirTree(parent);
      if (FS.isDir(value.mode)) {
        FS.mkdirTree(path);
      } else {
        FS.writeFile(path, bytesOf(value.contents), { canOwn: true });
      }
      FS.chmod(path, value.mode);
      FS.utime(path, value.timestamp.getTime(), value.timestamp.getTime());
      return true;
    } catch (e) {
      return false;
    }
  }

  // Reads every record into the folder; calls done(err) once, with an error only when the store as a
  // whole cannot be read.
  function readAll(done) {
    var transaction;
    try {
      transaction = db.transaction([STORE], 'readonly');
    } catch (e) {
      return done(e);
    }
    var files = transaction.objectStore(STORE);
    var records = [];
    var bad = [];
    var keys = files.getAllKeys(null, MAX_RECORDS);
    keys.onsuccess = function () {
      keys.result.forEach(function (key) {
        var get = files.get(key);
        get.onsuccess = function () { records.push({ path: key, value: get.result }); };
        // One unreadable value (a value the browser cannot bring back) does not stop the others.
        get.onerror = function (e) {
          e.preventDefault();
          e.stopPropagation();
          bad.push({ path: key, value: null, why: describe(get.error) });
        };
      });
    };
    transaction.oncomplete = function () {
      // Folders before the files in them.
      records.sort(function (a, b) { return String(a.path) < String(b.path) ? -1 : 1; });
      records.forEach(function (r) {
        var why = problemWith(r.path, r.value);
        if (!why && !place(r.path, r.value)) why = 'the folder refused it';
        if (why) {
          bad.push({ path: r.path, value: r.value, why: why });
        } else {
          stored[r.path] = r.value.timestamp.getTime();
        }
      });
      bad.forEach(function (b) {
        say(1, 'Stored record ' + String(b.path).slice(0, MAX_PATH) + ' is unreadable (' + b.why +
               '); it is set aside and the rest loads');
      });
      setAside(bad.filter(function (b) { return b.value !== null; }));
      done(null);
    };
    transaction.onabort = function () { done(transaction.error || new Error('the read was aborted')); };
  }

  // The folder as it is now: path -> {time, mode}.
  function localFiles() {
    var out = {};
    var check = [folder];
    while (check.length) {
      var dir = check.pop();
      FS.readdir(dir).forEach(function (name) {
        if (name == '.' || name == '..') return;
        var path = dir + '/' + name;
        var stat = FS.stat(path);
        if (FS.isDir(stat.mode)) check.push(path);
        if (FS.isDir(stat.mode) || FS.isFile(stat.mode))
          out[path] = { time: stat.mtime.getTime(), mode: stat.mode };
      });
    }
    return out;
  }

  function failed(err) {
    state.failures++;
    if (!state.reported) {
      state.reported = true;
      if (isQuota(err))
        say(1, 'The browser\'s storage is full; the game keeps its data in memory and tries again');
      else
        say(1, 'The browser\'s storage refused the game\'s data (' + describe(err) + '); trying again');
    }
    if (state.retry === null) {
      var delay = Math.min(LAST_RETRY_MS, FIRST_RETRY_MS * Math.pow(2, state.failures - 1));
      state.retry = setTimeout(function () {
        state.retry = null;
        writeBack(false);
      }, delay);
    }
  }

  function succeeded(snapshot, removed) {
    Object.keys(snapshot).forEach(function (path) { stored[path] = snapshot[path]; });
    removed.forEach(function (path) { delete stored[path]; });
    state.writes++;
    if (state.reported) {
      state.reported = false;
      say(0, 'The browser\'s storage took the game\'s data again');
    }
    state.failures = 0;
  }

  // Writes what changed to the store. `urgent` (the page is being hidden or closed) starts the
  // transaction before returning, even while another write is still finishing.
  function writeBack(urgent) {
    if (!state.usable) return;
    if (state.writing && !urgent) {
      state.again = true;
      return;
    }
    var changed = {};
    var removed = [];
    var transaction;
    try {
      var local = localFiles();
      Object.keys(local).forEach(function (path) {
        if (dirty[path] || stored[path] !== local[path].time) changed[path] = local[path];
      });
      Object.keys(stored).forEach(function (path) { if (!local[path]) removed.push(path); });
      dirty = {};
      if (!Object.keys(changed).length && !removed.length) return;
      transaction = db.transaction([STORE], 'readwrite');
      var files = transaction.objectStore(STORE);
      var snapshot = {};
      Object.keys(changed).sort().forEach(function (path) {
        var entry = changed[path];
        var value = { timestamp: new Date(entry.time), mode: entry.mode };
        if (FS.isFile(entry.mode)) value.contents = FS.readFile(path);
        files.put(value, path);
        snapshot[path] = entry.time;
      });
      removed.forEach(function (path) { files.delete(path); });
      // A page being hidden or closed may not get back to its event loop: commit now.
      if (urgent && transaction.commit) transaction.commit();
    } catch (e) {
      // Nothing of this write was taken: try again with the same changes.
      Object.keys(changed).forEach(function (path) { dirty[path] = true; });
      try { if (transaction) transaction.abort(); } catch (ignored) {}
      return failed(e);
    }
    state.writing = true;
    var finish = function (err) {
      state.writing = false;
      if (err) {
        Object.keys(changed).forEach(function (path) { dirty[path] = true; });
        failed(err);
      } else {
        succeeded(snapshot, removed);
      }
      if (state.again) {
        state.again = false;
        writeBack(false);
      }
    };
    transaction.oncomplete = function () { finish(null); };
    // A refused put (a full quota) aborts the transaction; its error says why.
    transaction.onabort = function () { finish(transaction.error || new Error('the write was aborted')); };
    transaction.onerror = function (e) { e.preventDefault(); };
  }

  function noteChange(path) {
    if (!state.usable || typeof path != 'string' || path.indexOf(folder + '/') != 0) return;
    dirty[path] = true;
    if (state.changeTimer !== null) return;
    state.changeTimer = setTimeout(function () {
      state.changeTimer = null;
      writeBack(false);
    }, CHANGE_DELAY_MS);
  }

  // Every change under the folder goes through one of these file-system calls.
  function watchFileSystem() {
    var watch = function (name, pathsOf) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(FS, arguments);
        try {
          pathsOf(arguments).forEach(noteChange);
        } catch (ignored) {}
        return result;
      };
    };
    watch('rename', function (a) { return [a[0], a[1]]; });
    watch('unlink', function (a) { return [a[0]]; });
    watch('rmdir', function (a) { return [a[0]]; });
    watch('mkdir', function (a) { return [a[0]]; });
    watch('write', function (a) { return [a[0] && a[0].path]; });
    watch('truncate', function (a) { return [a[0]]; });
  }

  return {
    // Reads the folder from the store; ready(ok, why) is called once, and the game starts then.
    mount: function (name, log, ready) {
      folder = name;
      say = log;
      try {
        FS.mkdir(folder);
      } catch (ignored) {}
      openDatabase(folder, upgradeFiles, function (err, database) {
        if (err) return ready(false, describe(err));
        db = database;
        db.onversionchange = function () { db.close(); };
        readAll(function (readErr) {
          if (readErr) {
            // Start from an empty folder and leave the store as it is: nothing unread is written over.
            return ready(false, describe(readErr));
          }
          state.usable = true;
          watchFileSystem();
          ready(true, '');
        });
      });
    },
    // Writes what changed now (the page is being hidden or closed).
    flushNow: function () { writeBack(true); },
    // Resolves once every change so far is in the store, or rejects with why it is not (tests).
    flushed: function () {
      return new Promise(function (resolve, reject) {
        writeBack(true);
        var poll = function () {
          if (state.reported) return reject(new Error('the store refuses writes'));
          if (!state.writing && !state.again && state.changeTimer === null && !Object.keys(dirty).length)
            return resolve(state.writes);
          setTimeout(poll, 20);
        };
        poll();
      });
    },
    usable: function () { return state.usable; },
  };
})();
