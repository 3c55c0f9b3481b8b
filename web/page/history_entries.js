"use strict";
// The page's address as the browser's history: one entry for each gesture,
// so that the back button undoes what a user did in one go. A gesture is
// whatever the page names with one token: a run of typing or keys in one
// control, a held stepper, a dragged bar, a burst of pans. Its entry is
// written when the gesture ends, or once its steps pause: a pushed entry
// first, then the same entry replaced (the browser refuses more than a few
// hundred writes in ten seconds, so a running gesture writes nothing).
const HistoryEntries = (() => {
  function create(pauseMs) {
    let current = null; // the token of the gesture whose entry is open
    let pushed = false; // whether its entry is in the history yet
    let pending = null; // the address not yet written
    let timer = 0;

    function write() {
      clearTimeout(timer);
      if (pending === null) return;
      const shown = location.pathname + location.search;
      if (pending !== shown) {
        if (pushed) history.replaceState(null, "", pending);
        else history.pushState(null, "", pending);
        pushed = true;
      }
      pending = null;
    }

    return {
      // A step of the gesture named by token (null: a gesture of one step)
      // that leaves the page at address.
      step(token, address) {
        if (token === null || token !== current) {
          write();
          current = token === null ? {} : token;
          pushed = false;
        }
        pending = address;
        clearTimeout(timer);
        timer = setTimeout(write, pauseMs);
      },
      // The gesture named by token has ended: its entry is written now.
      end(token) {
        if (token !== current) return;
        write();
        current = null;
      },
      // Writes what is pending, as the page is left.
      flush: write,
      // The address changed in place (the language): no entry of its own.
      replace(address) {
        write();
        current = null;
        if (address !== location.pathname + location.search) history.replaceState(null, "", address);
      },
      // The history moved (back, forward): what was pending is dropped.
      forget() {
        clearTimeout(timer);
        pending = null;
        current = null;
      },
    };
  }

  return { create };
})();
