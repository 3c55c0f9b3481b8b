"use strict";
// A slider for one of the form's scroll bars (an element of role slider
// with a .thumb inside). It shows the value the core answers for the bar
// and hands it every move: dragged, the bar goes where the pointer is, at
// most once a frame; the arrow keys step it by one, PageUp and PageDown by
// one too (the window's bars page by one), Home and End go to its ends.
// Each drag is one gesture, and so is a run of keys while the slider keeps
// the focus. stop() ends a drag at once, as a message does.
const BarSlider = (() => {
  // element: the slider; [min, max]: the bar's range; move(value, gesture):
  // hands a move to the core; ended(gesture): the gesture is over.
  function create(element, [min, max], move, ended) {
    const thumb = element.querySelector(".thumb");
    let drag = null; // { gesture, pointerId, x, frame }
    element.setAttribute("aria-valuemin", String(min));
    element.setAttribute("aria-valuemax", String(max));

    // The value under the pointer: the thumb's centre follows it.
    function valueAt(clientX) {
      const box = element.getBoundingClientRect();
      const half = thumb.offsetWidth / 2;
      const span = box.width - 2 * half;
      const at = span > 0 ? Math.min(1, Math.max(0, (clientX - box.left - half) / span)) : 0;
      return Math.round(min + at * (max - min));
    }

    function moveTo(clientX) {
      if (drag) move(valueAt(clientX), drag.gesture);
    }

    function finish() {
      if (!drag) return;
      const { gesture, pointerId, frame } = drag;
      cancelAnimationFrame(frame);
      drag = null;
      if (element.hasPointerCapture(pointerId)) element.releasePointerCapture(pointerId);
      ended(gesture);
    }

    element.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      finish();
      element.focus({ preventScroll: true });
      element.setPointerCapture(event.pointerId);
      drag = { gesture: {}, pointerId: event.pointerId, x: event.clientX, frame: 0 };
      moveTo(event.clientX);
    });
    element.addEventListener("pointermove", (event) => {
      if (!drag || event.pointerId !== drag.pointerId) return;
      drag.x = event.clientX;
      if (!drag.frame)
        drag.frame = requestAnimationFrame(() => {
          if (!drag) return;
          drag.frame = 0;
          moveTo(drag.x);
        });
    });
    // Let go: the bar goes where the thumb was let go.
    element.addEventListener("pointerup", (event) => {
      if (!drag || event.pointerId !== drag.pointerId) return;
      if (drag.frame) moveTo(event.clientX);
      finish();
    });
    element.addEventListener("pointercancel", finish);
    element.addEventListener("lostpointercapture", finish);

    const keys = { ArrowLeft: -1, ArrowDown: -1, PageDown: -1, ArrowRight: 1, ArrowUp: 1, PageUp: 1 };
    element.addEventListener("keydown", (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      const value = Number(element.getAttribute("aria-valuenow"));
      let to = null;
      if (event.key in keys) to = value + keys[event.key];
      else if (event.key === "Home") to = min;
      else if (event.key === "End") to = max;
      if (to === null) return;
      event.preventDefault();
      move(to, element, event);
    });
    element.addEventListener("blur", () => ended(element));

    return {
      // Shows the bar at value, read out as text.
      show(value, text = String(value)) {
        if (element.getAttribute("aria-valuenow") === String(value) && element.getAttribute("aria-valuetext") === text) return;
        element.setAttribute("aria-valuenow", String(value));
        element.setAttribute("aria-valuetext", text);
        thumb.style.setProperty("--at", String(max > min ? (value - min) / (max - min) : 0));
      },
      stop: finish,
    };
  }

  return { create };
})();
