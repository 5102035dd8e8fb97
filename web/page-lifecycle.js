// The page's visibility and focus, handed to the game inside the browser's own
// event handlers: a hidden page may never get another animation frame, and a
// page being closed gets none. The game applies the change at once (focus
// lost, paused: the session's end and the settings are saved), and then what
// changed under the data folder is written to the browser's storage before
// the handler returns.
//
// Included before the generated JavaScript (--pre-js); the game starts the
// watching with faceoffPage.watch() once its engine runs.
var faceoffPage = (function () {
  var HIDDEN = 0, SHOWN = 1, BLURRED = 2, FOCUSED = 3;
  var watching = false;

  function tell(change) {
    try {
      _faceoffPageChanged(change);
    } catch (e) {
      console.error('faceoff: the page change ' + change + ' failed: ' + (e && e.message || e));
    }
  }

  function hidden() {
    tell(HIDDEN);
    if (typeof faceoffStorage == 'object') faceoffStorage.flushNow();
  }

  return {
    watch: function () {
      if (watching) return;
      watching = true;
      document.addEventListener('visibilitychange', function () {
        if (document.visibilityState == 'hidden') hidden(); else tell(SHOWN);
      });
      // A tab closed while it is shown gets pagehide without visibilitychange in some browsers;
      // one put back from the back-forward cache gets pageshow.
      window.addEventListener('pagehide', hidden);
      window.addEventListener('pageshow', function (e) {
        if (e.persisted && document.visibilityState != 'hidden') tell(SHOWN);
      });
      window.addEventListener('blur', function () { tell(BLURRED); });
      window.addEventListener('focus', function () { tell(FOCUSED); });
      tell(document.visibilityState == 'hidden' ? HIDDEN : SHOWN);
    },
  };
})();
