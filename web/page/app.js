"use strict";
// The page: the window's controls wired to the core's handlers. Every user
// action goes to the core, which answers what the controls show, the
// messages of rejected values and whether the picture changed.
(async () => {
  const $ = (id) => document.getElementById(id);
  const canvas = $("sight");
  const stage = $("stage");
  const announce = $("announce");
  const boxes = [1, 2, 3, 4, 5, 6, 7].map((n) => $(`Text${n}`));

  const urlLanguage = UrlState.language(location.search);
  PageTexts.setLanguage(urlLanguage === "en" ? "en" : "ru");
  const [core] = await Promise.all([createSightCore(), PageTexts.load(), SightCanvas.loadFont()]);
  // The form's lists, caption words, start-up values, ranges and switched
  // controls, and the page's own texts, as the core holds them.
  const catalogue = (() => {
    const text = core._page_catalogue();
    const parsed = JSON.parse(core.UTF8ToString(text));
    core._free(text);
    return parsed;
  })();
  const urlState = UrlState.forCatalogue(catalogue);
  document.documentElement.style.setProperty("--picture-aspect", catalogue.picture.join(" / "));
  const word = (key) => PageTexts.tr("page", catalogue.words[key]);

  let session = 0;
  let state = null;
  let shownMessages = []; // the boxes whose messages are shown
  const entries = HistoryEntries.create(250);

  // Calls the core with texts copied into its memory for the call.
  function withTexts(texts, use) {
    const pointers = texts.map((text) => {
      const size = core.lengthBytesUTF8(text) + 1;
      const pointer = core._malloc(size);
      core.stringToUTF8(text, pointer, size);
      return pointer;
    });
    try {
      return use(...pointers);
    } finally {
      pointers.forEach((pointer) => core._free(pointer));
    }
  }

  const call = (action, a = 0, b = 0, text = "") =>
    withTexts([action, text], (actionPtr, textPtr) => JSON.parse(core.UTF8ToString(core._page_act(session, actionPtr, a, b, textPtr))));

  // The caption's words and the readout's sentences in the page's language.
  function setWords() {
    const tr = (text) => PageTexts.tr("caption", text);
    const words = [...catalogue.caption.labels, ...catalogue.caption.units].map(tr).join("\n");
    withTexts([words], (pointer) => core._page_set_words(session, pointer));
    const sentences = Object.entries(PageTexts.table("readout"))
      .filter(([written, shown]) => !`${written}${shown}`.includes("\n"))
      .flat()
      .join("\n");
    const language = PageTexts.language();
    const decimal = new Intl.NumberFormat(language).formatToParts(1.5).find((part) => part.type === "decimal").value;
    withTexts([sentences, decimal], (sentencesPtr, decimalPtr) => core._page_set_readout(session, sentencesPtr, decimalPtr));
  }

  // The picture: drawn by the core at the resolution that fills the stage.
  let dpi = 0;
  function pictureDpi() {
    const style = getComputedStyle(stage);
    const px = (value) => parseFloat(value) || 0;
    const frame = 2; // the frame's border
    const limit = parseFloat(style.maxHeight);
    const room = {
      width: stage.clientWidth - px(style.paddingLeft) - px(style.paddingRight) - frame,
      height: (Number.isFinite(limit) ? limit : Infinity) - px(style.paddingTop) - px(style.paddingBottom) - frame,
    };
    return SightCanvas.dpiFor(window.devicePixelRatio, room, catalogue.picture, catalogue.ranges.dpi);
  }
  let readoutShown = "";
  function paint() {
    const lines = SightCanvas.paint(core, session, canvas, dpi, window.devicePixelRatio || 1);
    const label = [PageTexts.tr("stelovir::Form1", "Изображение прицела"), ...lines].join(". ");
    if (canvas.getAttribute("aria-label") !== label) canvas.setAttribute("aria-label", label);
    const readout = core.UTF8ToString(core._page_readout(session));
    if (readout !== readoutShown) {
      readoutShown = readout;
      $("readout").replaceChildren(
        ...JSON.parse(readout).map((line) => {
          const p = document.createElement("p");
          p.textContent = line;
          return p;
        }),
      );
    }
  }
  // Where the picture stays at the top over the controls, a control that
  // takes the focus is scrolled clear of it.
  const view = document.querySelector(".view");
  function keepControlsClear() {
    const covers = [view, stage].filter((el) => getComputedStyle(el).getPropertyValue("--over-controls").trim() === "1");
    const height = Math.max(0, ...covers.map((el) => el.offsetHeight));
    document.documentElement.style.scrollPaddingTop = height ? `${height}px` : "";
  }
  let fitFrame = 0;
  function refit() {
    cancelAnimationFrame(fitFrame);
    fitFrame = requestAnimationFrame(() => {
      const next = pictureDpi();
      if (next !== dpi) {
        dpi = next;
        paint();
      }
      keepControlsClear();
    });
  }

  // The input in progress, which a message ends: a held stepper stops, a
  // dragged bar is let go, a held key repeats no more until it comes up.
  let repeatTimer = 0; // a held stepper's next step
  let repeatRun = 0; // counts the holds ended, so that an ended one schedules no more
  const stopRepeat = () => {
    clearTimeout(repeatTimer);
    ++repeatRun;
  };
  let repeatsSwallowed = false;
  window.addEventListener("keyup", () => (repeatsSwallowed = false));
  const swallowed = (event) => event && event.repeat && repeatsSwallowed;
  const sliders = [];
  function endInput() {
    stopRepeat();
    sliders.forEach((slider) => slider.stop());
    repeatsSwallowed = true;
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
    answer.bars.forEach((value, i) => sliders[i].show(value));
    const scaleText = answer.scaleLabel + " %";
    set($("Label8"), "value", scaleText);
    sliders[3].show(answer.scale, scaleText);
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
    set($("sign"), "disabled", boxes[6].disabled);
    // A message stands beside its box, and is the box's description (and
    // its bar's), until the next action.
    const described = (box) => [$(box), $(box.replace("Text", "VScroll"))].filter(Boolean);
    for (const box of shownMessages) {
      $(`${box}-message`).textContent = "";
      $(box).removeAttribute("aria-invalid");
      described(box).forEach((el) => el.removeAttribute("aria-describedby"));
    }
    shownMessages = [];
    const said = [];
    for (const message of answer.messages) {
      const text = PageTexts.tr("inputs", message.text);
      const place = $(`${message.box}-message`);
      if (!place) continue;
      place.textContent = text;
      $(message.box).setAttribute("aria-invalid", "true");
      described(message.box).forEach((el) => el.setAttribute("aria-describedby", place.id));
      shownMessages.push(message.box);
      said.push(text);
    }
    if (said.length) {
      // One press gives one message.
      endInput();
      // A new text each time, so that the same message is announced again.
      announce.textContent = "";
      requestAnimationFrame(() => (announce.textContent = said.join(". ")));
    }
    if (answer.pictureChanged) paint();
  }

  // A user action: run, show, and keep the inputs in the address, one
  // history entry for each gesture (see HistoryEntries); null: an entry of
  // its own.
  function act(action, a = 0, b = 0, text = "", gesture = null) {
    const answer = call(action, a, b, text);
    show(answer);
    entries.step(gesture, location.pathname + urlState.query(answer, PageTexts.language()));
  }
  window.addEventListener("pagehide", () => entries.flush());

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
  }

  let newVersionReady = false;
  function showNewVersion() {
    const place = $("update");
    if (!newVersionReady) return place.replaceChildren();
    const text = document.createElement("span");
    text.textContent = word("newVersion");
    const reload = document.createElement("button");
    reload.type = "button";
    reload.textContent = word("reload");
    reload.addEventListener("click", () => location.reload());
    const dismiss = document.createElement("button");
    dismiss.type = "button";
    dismiss.textContent = "×";
    dismiss.setAttribute("aria-label", word("dismiss"));
    dismiss.title = word("dismiss");
    dismiss.addEventListener("click", () => {
      newVersionReady = false;
      place.replaceChildren();
    });
    place.replaceChildren(text, reload, dismiss);
  }

  const fullView = FullView.create($("full"), () => {
    labelFullView();
    refit();
  });
  function labelFullView() {
    const text = word(fullView.active() ? "leaveFullView" : "fullView");
    $("full").title = text;
    $("full").setAttribute("aria-label", text);
  }

  function applyLanguage() {
    const en = PageTexts.language() === "en";
    document.documentElement.lang = en ? "en" : "ru";
    document.querySelectorAll("[data-text]").forEach((el) => (el.textContent = PageTexts.tr("stelovir::Form1", el.dataset.text)));
    const titled = (el, text) => {
      el.title = text;
      el.setAttribute("aria-label", text);
    };
    document.querySelectorAll("[data-title]").forEach((el) => titled(el, PageTexts.tr("stelovir::Form1", el.dataset.title)));
    document.querySelectorAll("[data-word-title]").forEach((el) => titled(el, word(el.dataset.wordTitle)));
    labelFullView();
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
      const label = stepper.closest(".field").querySelector("label").textContent;
      stepper.querySelector(".down").setAttribute("aria-label", `${label} −1`);
      stepper.querySelector(".up").setAttribute("aria-label", `${label} +1`);
    });
    showNewVersion();
  }

  // Wiring. Text boxes run their handler after every edit, as the window's
  // do; a typed decimal comma is the decimal point the boxes read.
  boxes.forEach((box, i) => {
    box.addEventListener("input", () => {
      if (box.value.includes(",")) {
        const caret = box.selectionStart;
        box.value = box.value.replaceAll(",", ".");
        box.setSelectionRange(caret, caret);
      }
      act("text", i + 1, 0, box.value, box);
    });
    box.addEventListener("change", () => entries.end(box));
    box.addEventListener("blur", () => entries.end(box));
    if (i < 3)
      box.addEventListener("keydown", (event) => {
        const step = { ArrowUp: 1, ArrowDown: -1 }[event.key];
        if (!step) return;
        event.preventDefault();
        if (!swallowed(event)) act("bar", i + 1, state.bars[i] + step, "", box);
      });
  });
  // The sign of the target speed, which a phone's keypad for numbers may
  // not have.
  $("sign").addEventListener("click", () => {
    const text = boxes[6].value;
    const flipped = /^\s*-/.test(text) ? text.replace(/^(\s*)-/, "$1") : "-" + text.replace(/^\s*\+/, "");
    act("text", 7, 0, flipped, boxes[6]);
  });

  // The bars: VScroll1 to VScroll3, then the scale.
  const barAction = (index, value) => (index < 3 ? ["bar", index + 1, value] : ["scale", value, 0]);
  ["VScroll1", "VScroll2", "VScroll3", "HScroll1"].forEach((id, index) => {
    const range = index < 3 ? catalogue.ranges.bars[index] : catalogue.ranges.scale;
    sliders.push(
      BarSlider.create(
        $(id),
        range,
        (value, gesture, event) => {
          if (!swallowed(event)) act(...barAction(index, value), "", gesture);
        },
        (gesture) => entries.end(gesture),
      ),
    );
  });
  document.querySelectorAll(".field[data-box]").forEach((field) => {
    const stepper = field.querySelector(".stepper");
    if (!stepper) return;
    const index = field.dataset.box === "scale" ? 3 : Number(field.dataset.box) - 1;
    const step = (by, gesture) => act(...barAction(index, (index < 3 ? state.bars[index] : state.scale) + by), "", gesture);
    // Held down, a stepper repeats as a scroll bar's arrow does, the whole
    // hold one gesture; a key on it (Enter, Space) steps once.
    for (const [selector, by] of [[".down", -1], [".up", 1]]) {
      const button = stepper.querySelector(selector);
      let hold = null;
      const repeat = (delay) => {
        const run = repeatRun;
        repeatTimer = setTimeout(() => {
          step(by, hold);
          if (run === repeatRun) repeat(50);
        }, delay);
      };
      button.addEventListener("pointerdown", (event) => {
        if (event.button !== 0) return;
        stopRepeat();
        hold = {};
        const run = repeatRun;
        step(by, hold);
        if (run === repeatRun) repeat(400);
      });
      const release = () => {
        stopRepeat();
        if (hold) entries.end(hold);
        hold = null;
      };
      for (const end of ["pointerup", "pointerleave", "pointercancel"]) button.addEventListener(end, release);
      button.addEventListener("blur", () => {
        release();
        entries.end(button);
      });
      button.addEventListener("keydown", (event) => {
        if (swallowed(event) && (event.key === "Enter" || event.key === " ")) event.preventDefault();
      });
      button.addEventListener("click", (event) => {
        if (event.detail === 0) step(by, button);
      });
    }
  });
  $("Check1").addEventListener("change", () => act("errors", $("Check1").checked ? 1 : 0));
  $("Check2").addEventListener("change", () => act("marker", $("Check2").checked ? 1 : 0));
  $("Combo1").addEventListener("change", () => act("reticle", 0, 0, $("Combo1").value));
  $("Combo2").addEventListener("change", () => act("target", 0, 0, $("Combo2").value));
  // Each pan button moves the drawing the opposite way to its name; pans
  // that follow each other within a second are one gesture.
  let pans = null;
  let lastPan = 0;
  for (const id of ["up", "down", "left", "right", "recentre"])
    $(id).addEventListener("click", () => {
      const now = performance.now();
      if (!pans || now - lastPan > 1000) pans = {};
      lastPan = now;
      act("move", 0, 0, id, pans);
    });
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
    entries.replace(location.pathname + urlState.query(state, PageTexts.language()));
    paint();
  });
  window.addEventListener("popstate", () => {
    entries.forget();
    PageTexts.setLanguage(UrlState.language(location.search) === "en" ? "en" : "ru");
    applyLanguage();
    start();
  });
  // A change of the room the picture has, or of the screen's pixel ratio,
  // redraws it at the resolution that fills the room.
  new ResizeObserver(refit).observe(stage);
  window.addEventListener("resize", refit);
  const watchRatio = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener(
      "change",
      () => {
        refit();
        watchRatio();
      },
      { once: true },
    );
  };
  watchRatio();

  applyLanguage();
  dpi = pictureDpi();
  start();
  keepControlsClear();
  performance.mark("first-picture");
  document.body.dataset.ready = "true";
  // A new version of the site, once its worker has taken over from the one
  // this page came from, is offered quietly; the page goes on as it is.
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    const cameFromWorker = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (!cameFromWorker) return;
      newVersionReady = true;
      showNewVersion();
    });
    navigator.serviceWorker
      .register("service_worker.js")
      .then((registration) => {
        document.addEventListener("visibilitychange", () => {
          if (document.visibilityState === "visible") registration.update().catch(() => {});
        });
      })
      .catch(() => {});
  }
})();
