"use strict";
// The page: the window's controls wired to the core's handlers. Every user
// action goes to the core, which answers what the controls show, the
// messages of rejected values and whether the picture changed.
(async () => {
  const $ = (id) => document.getElementById(id);
  const canvas = $("sight");
  const announce = $("announce");
  const boxes = [1, 2, 3, 4, 5, 6, 7].map((n) => $(`Text${n}`));

  const urlLanguage = UrlState.language(location.search);
  PageTexts.setLanguage(urlLanguage === "en" ? "en" : "ru");
  const [core] = await Promise.all([createSightCore(), PageTexts.load()]);
  // The form's lists, caption words, start-up values, ranges and switched
  // controls, as the core holds them.
  const catalogue = (() => {
    const text = core._page_catalogue();
    const parsed = JSON.parse(core.UTF8ToString(text));
    core._free(text);
    return parsed;
  })();
  const urlState = UrlState.forCatalogue(catalogue);

  let session = 0;
  let state = null;
  let editing = null; // the box whose typing the current history entry holds
  let shownMessages = []; // the boxes whose messages are shown
  let repeatTimer = 0; // a held stepper's next step
  let repeatRun = 0; // counts the holds ended, so that an ended one schedules no more
  const stopRepeat = () => {
    clearTimeout(repeatTimer);
    ++repeatRun;
  };

  function call(action, a = 0, b = 0, text = "") {
    const size = core.lengthBytesUTF8(text) + 1;
    const textPtr = core._malloc(size);
    core.stringToUTF8(text, textPtr, size);
    const actionPtr = core._malloc(16);
    core.stringToUTF8(action, actionPtr, 16);
    const answer = JSON.parse(core.UTF8ToString(core._page_act(session, actionPtr, a, b, textPtr)));
    core._free(textPtr);
    core._free(actionPtr);
    return answer;
  }

  function setWords() {
    const tr = (text) => PageTexts.tr("caption", text);
    const words = [...catalogue.caption.labels, ...catalogue.caption.units].map(tr).join("\n");
    const size = core.lengthBytesUTF8(words) + 1;
    const ptr = core._malloc(size);
    core.stringToUTF8(words, ptr, size);
    core._page_set_words(session, ptr);
    core._free(ptr);
  }

  const dpiFor = (ratio) => SightCanvas.dpiFor(ratio, catalogue.ranges.dpi);
  let dpi = dpiFor(window.devicePixelRatio);
  function paint() {
    const lines = SightCanvas.paint(core, session, canvas, dpi);
    const label = [PageTexts.tr("stelovir::Form1", "Изображение прицела"), ...lines].join(". ");
    if (canvas.getAttribute("aria-label") !== label) canvas.setAttribute("aria-label", label);
  }

  // Shows what the core answered: texts put back, bars, enabled states,
  // messages next to their boxes and in the live region, the picture.
  function show(answer) {
    state = answer;
    // Only what changed is written: each write can cost a style recalculation.
    const set = (el, key, value) => {
      if (el[key] !== value) el[key] = value;
    };
    answer.texts.forEach((text, i) => set(boxes[i], "value", text));
    set($("HScroll1"), "value", String(answer.scale));
    set($("Label8"), "value", answer.scaleLabel + " %");
    if ($("HScroll1").getAttribute("aria-valuetext") !== answer.scaleLabel + " %")
      $("HScroll1").setAttribute("aria-valuetext", answer.scaleLabel + " %");
    set($("Combo1"), "value", answer.reticle);
    set($("Combo2"), "value", answer.target);
    set($("Check1"), "checked", answer.errors);
    set($("Check2"), "checked", answer.marker);
    // A label is shown disabled; a control is disabled.
    for (const id of catalogue.switchable) {
      const control = $(id);
      if (control instanceof HTMLLabelElement) control.classList.toggle("disabled", !answer.enabled[id]);
      else set(control, "disabled", !answer.enabled[id]);
    }
    for (const box of shownMessages) {
      $(`${box}-message`).textContent = "";
      $(box).removeAttribute("aria-invalid");
    }
    shownMessages = [];
    const said = [];
    for (const message of answer.messages) {
      const text = PageTexts.tr("inputs", message.text);
      const place = $(`${message.box}-message`);
      if (!place) continue;
      place.textContent = text;
      $(message.box).setAttribute("aria-invalid", "true");
      shownMessages.push(message.box);
      said.push(text);
    }
    if (said.length) {
      // A message ends the input in progress: a held stepper stops, so that
      // one press gives one message.
      stopRepeat();
      // A new text each time, so that the same message is announced again.
      announce.textContent = "";
      requestAnimationFrame(() => (announce.textContent = said.join(". ")));
    }
    if (answer.pictureChanged) paint();
  }

  // A user action: run, show, and keep the inputs in the address. Typing or
  // stepping with keys in one box makes one history entry; any other action
  // adds its own. The address is written once the actions pause (the
  // browser refuses more than a few hundred writes in ten seconds), and at
  // once before an action that makes a new entry.
  let pendingUrl = null;
  let pendingPush = false;
  let urlTimer = 0;
  function writeUrl() {
    clearTimeout(urlTimer);
    if (pendingUrl === null) return;
    const current = location.pathname + location.search;
    if (pendingPush && pendingUrl !== current) history.pushState(null, "", pendingUrl);
    else if (pendingUrl !== current) history.replaceState(null, "", pendingUrl);
    pendingUrl = null;
    pendingPush = false;
  }
  function act(action, a = 0, b = 0, text = "", typing = null) {
    const answer = call(action, a, b, text);
    show(answer);
    const sameEntry = typing !== null && editing === typing;
    if (!sameEntry) {
      writeUrl();
      pendingPush = true;
    }
    pendingUrl = location.pathname + urlState.query(answer, PageTexts.language());
    editing = typing;
    clearTimeout(urlTimer);
    urlTimer = setTimeout(writeUrl, 250);
  }
  window.addEventListener("pagehide", writeUrl);

  // A fresh session brought to the state the address names.
  function start() {
    if (session) core._page_destroy(session);
    session = core._page_create();
    setWords();
    let answer = null;
    const pending = [];
    for (const [action, a = 0, b = 0, text = ""] of urlState.actions(location.search)) {
      answer = call(action, a, b, text);
      pending.push(...answer.messages);
    }
    answer = call("refresh");
    answer.messages = pending;
    answer.pictureChanged = true;
    show(answer);
    editing = null;
  }

  function applyLanguage() {
    const en = PageTexts.language() === "en";
    document.documentElement.lang = en ? "en" : "ru";
    document.querySelectorAll("[data-text]").forEach((el) => (el.textContent = PageTexts.tr("stelovir::Form1", el.dataset.text)));
    document.querySelectorAll("[data-title]").forEach((el) => {
      const text = PageTexts.tr("stelovir::Form1", el.dataset.title);
      el.title = text;
      el.setAttribute("aria-label", text);
    });
    document.title = PageTexts.tr("stelovir::Form1", "Стеловир");
    $("about-text").textContent = PageTexts.tr("stelovir::Form1", "Стеловир, версия %1\n\nРасчёт выноса прицела при бомбометании с пикирования.").replace("%1", PageTexts.version());
    const language = $("language");
    language.textContent = en ? "Русский" : "English";
    language.lang = en ? "ru" : "en";
    const fill = (select, entries) => {
      select.replaceChildren(...entries.map(({ name }) => new Option(PageTexts.tr("lists", name), name)));
    };
    fill($("Combo1"), catalogue.reticles);
    fill($("Combo2"), catalogue.targets);
    if (state) {
      $("Combo1").value = state.reticle;
      $("Combo2").value = state.target;
    }
    document.querySelectorAll(".stepper").forEach((stepper) => {
      const label = stepper.parentElement.querySelector("label").textContent;
      stepper.querySelector(".down").setAttribute("aria-label", `${label} −1`);
      stepper.querySelector(".up").setAttribute("aria-label", `${label} +1`);
    });
  }

  // Wiring. Text boxes run their handler after every edit, as the window's do.
  boxes.forEach((box, i) => {
    box.addEventListener("input", () => act("text", i + 1, 0, box.value, box));
    box.addEventListener("change", () => (editing = null));
    box.addEventListener("blur", () => (editing = null));
    if (i < 3)
      box.addEventListener("keydown", (event) => {
        const step = { ArrowUp: 1, ArrowDown: -1 }[event.key];
        if (!step) return;
        event.preventDefault();
        act("bar", i + 1, state.bars[i] + step, "", box);
      });
  });
  document.querySelectorAll(".field[data-box]").forEach((field) => {
    const stepper = field.querySelector(".stepper");
    if (!stepper) return;
    const box = field.dataset.box;
    const step = (by) => {
      if (box === "scale") act("scale", state.scale + by);
      else act("bar", Number(box), state.bars[Number(box) - 1] + by);
    };
    // Held down, a stepper repeats as a scroll bar's arrow does; a key on it
    // (Enter, Space) steps once.
    for (const [selector, by] of [[".down", -1], [".up", 1]]) {
      const button = stepper.querySelector(selector);
      const repeat = (delay) => {
        const run = repeatRun;
        repeatTimer = setTimeout(() => {
          step(by);
          if (run === repeatRun) repeat(50);
        }, delay);
      };
      button.addEventListener("pointerdown", (event) => {
        if (event.button !== 0) return;
        stopRepeat();
        const run = repeatRun;
        step(by);
        if (run === repeatRun) repeat(400);
      });
      for (const end of ["pointerup", "pointerleave", "pointercancel", "blur"]) button.addEventListener(end, stopRepeat);
      button.addEventListener("click", (event) => {
        if (event.detail === 0) step(by);
      });
    }
  });
  $("HScroll1").addEventListener("input", () => act("scale", Number($("HScroll1").value)));
  $("Check1").addEventListener("change", () => act("errors", $("Check1").checked ? 1 : 0));
  $("Check2").addEventListener("change", () => act("marker", $("Check2").checked ? 1 : 0));
  $("Combo1").addEventListener("change", () => act("reticle", 0, 0, $("Combo1").value));
  $("Combo2").addEventListener("change", () => act("target", 0, 0, $("Combo2").value));
  // Each pan button moves the drawing the opposite way to its name.
  for (const id of ["up", "down", "left", "right", "recentre"]) $(id).addEventListener("click", () => act("move", 0, 0, id));
  $("save").addEventListener("click", () => {
    canvas.toBlob((blob) => {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = "Bomb_sight.png";
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    }, "image/png");
  });
  $("about").addEventListener("click", () => {
    const text = $("about-text");
    text.hidden = !text.hidden;
    $("about").setAttribute("aria-expanded", String(!text.hidden));
  });
  $("language").addEventListener("click", () => {
    PageTexts.setLanguage(PageTexts.language() === "en" ? "ru" : "en");
    applyLanguage();
    setWords();
    writeUrl();
    history.replaceState(null, "", location.pathname + urlState.query(state, PageTexts.language()));
    paint();
  });
  window.addEventListener("popstate", () => {
    clearTimeout(urlTimer);
    pendingUrl = null;
    PageTexts.setLanguage(UrlState.language(location.search) === "en" ? "en" : "ru");
    applyLanguage();
    start();
  });
  // A move to a screen of another pixel ratio redraws at that ratio.
  const watchRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      "change",
      () => {
        dpi = dpiFor(window.devicePixelRatio);
        paint();
        watchRatio();
      },
      { once: true },
    );
  };
  watchRatio();

  applyLanguage();
  start();
  performance.mark("first-picture");
  document.body.dataset.ready = "true";
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("service_worker.js").catch(() => {});
})();
