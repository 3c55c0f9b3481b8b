"use strict";
// The page's inputs kept in its address, so that a link reproduces the
// picture: h, a, v (height, angle, speed as typed), s (scale, per cent),
// r (reticle), t (target, when its marker is shown), ts (target speed),
// e (the three errors, when the band is shown), c (the reticle centre, mm)
// and lang. Values at their start-up setting are left out.
const UrlState = (() => {
  const reticles = [["revi", "Revi"], ["mk3", "MK3"], ["mk8", "MK8"], ["type89", "Тип 89"]];
  const targets = [["circle", "Круг"], ["tank", "Танк Т-34"], ["carrier", "Авианосец Акаги"]];
  const shortName = (table, name) => (table.find((entry) => entry[1] === name) || [name])[0];
  const fullName = (table, short) => {
    const found = table.find((entry) => entry[0] === short.toLowerCase() || entry[1] === short);
    return found ? found[1] : null;
  };

  // The query for the page's state (the answer of the core).
  function query(state, language) {
    const p = new URLSearchParams();
    const [h, a, v, e1, e2, e3, ts] = state.texts;
    if (h !== "400") p.set("h", h);
    if (a !== "60") p.set("a", a);
    if (v !== "440") p.set("v", v);
    if (state.scaleLabel !== "100") p.set("s", state.scaleLabel);
    if (state.reticle !== "Revi") p.set("r", shortName(reticles, state.reticle));
    if (state.marker) p.set("t", shortName(targets, state.target));
    if (ts !== "0") p.set("ts", ts);
    if (state.errors) p.set("e", [e1, e2, e3].join(","));
    if (state.center[0] !== 44 || state.center[1] !== 43) p.set("c", state.center.join(","));
    if (language === "en") p.set("lang", "en");
    const text = p.toString();
    return text ? "?" + text : "";
  }

  // The actions that bring a fresh page to the state a query names, in the
  // order a user would take them. Unknown or malformed values are skipped.
  function actions(search) {
    const p = new URLSearchParams(search);
    const list = [];
    const percent = p.get("s");
    if (percent !== null && /^\d{1,4}$/.test(percent)) list.push(["percent", Number(percent)]);
    [["h", 1], ["a", 2], ["v", 3]].forEach(([key, box]) => {
      if (p.has(key)) list.push(["text", box, 0, p.get(key)]);
    });
    if (p.has("t")) {
      const target = fullName(targets, p.get("t"));
      if (target) list.push(["marker", 1], ["target", 0, 0, target]);
    }
    if (p.has("ts")) list.push(["text", 7, 0, p.get("ts")]);
    if (p.has("e")) {
      const parts = p.get("e").split(",");
      if (parts.length === 3) {
        list.push(["errors", 1]);
        parts.forEach((text, i) => list.push(["text", 4 + i, 0, text]));
      }
    }
    if (p.has("c")) {
      const m = /^(-?\d{1,5}),(-?\d{1,5})$/.exec(p.get("c"));
      if (m && Math.abs(m[1]) <= 10000 && Math.abs(m[2]) <= 10000)
        list.push(["centre", Number(m[1]), Number(m[2])]);
    }
    if (p.has("r")) {
      const reticle = fullName(reticles, p.get("r"));
      if (reticle) list.push(["reticle", 0, 0, reticle]);
    }
    return list;
  }

  return { query, actions, language: (search) => new URLSearchParams(search).get("lang") };
})();
