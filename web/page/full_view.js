"use strict";
// The picture alone on the screen, for a second screen or a kneeboard: the
// page's full view, on the whole screen where the browser allows it (a
// phone's browser may not: the view then fills the window). Escape, the
// button again or the browser's own way out of full screen end it.
const FullView = (() => {
  // button: the toggle; changed(on): the view was entered or left.
  function create(button, changed) {
    const body = document.body;
    const on = () => body.classList.contains("full-view");

    function set(wanted) {
      if (wanted === on()) return;
      body.classList.toggle("full-view", wanted);
      button.setAttribute("aria-pressed", String(wanted));
      changed(wanted);
    }

    button.addEventListener("click", () => {
      if (on()) {
        set(false);
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      } else {
        set(true);
        document.documentElement.requestFullscreen?.({ navigationUI: "hide" }).catch(() => {});
      }
    });
    document.addEventListener("fullscreenchange", () => {
      if (!document.fullscreenElement) set(false);
    });
    document.addEventListener("keydown", (event) => {
      if (event.key === "Escape" && on()) set(false);
    });
    return { active: on };
  }

  return { create };
})();
