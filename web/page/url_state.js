"use strict";
// The page's inputs kept in its address, so that a link reproduces the
// picture: h, a, v (height, angle, speed as typed), s (scale, per cent),
// r (reticle), t (target, when its marker is shown), ts (target speed),
// e (the three errors, when the band is shown), c (the reticle centre, mm)
// and lang. Values at their start-up setting are left out. The names, the
// start-up values and the ranges are the core's (its catalogue).
const UrlState = (() => {
  function forCatalogue(catalogue) {
    const { reticles, targets, startup } = catalogue;
    const reach = catalogue.ranges.centre;
    const shortName = (table, name) => (table.find((entry) => entry.name === name) || { short: name }).short;
    const fullName = (table, short) => {
      const found = table.find((entry) => entry.short === short.toLowerCase() || entry.name === short);
      return found ? found.name : null;
    };

    // The query for the page's state (the answer of the core).
    function query(state, language) {
      const p = new URLSearchParams();
      const [h, a, v, e1, e2, e3, ts] = state.texts;
      const at = startup.texts;
      if (h !== at[0]) p.set("h", h);
      if (a !== at[1]) p.set("a", a);
      if (v !== at[2]) p.set("v", v);
      if (state.scaleLabel !== startup.scaleLabel) p.set("s", state.scaleLabel);
      if (state.reticle !== startup.reticle) p.set("r", shortName(reticles, state.reticle));
      if (state.marker) p.set("t", shortName(targets, state.target));
      if (ts !== at[6]) p.set("ts", ts);
      if (state.errors) p.set("e", [e1, e2, e3].join(","));
      if (state.center[0] !== startup.center[0] || state.center[1] !== startup.center[1])
        p.set("c", state.center.join(","));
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
        const m = /^(-?\d{1,9}),(-?\d{1,9})$/.exec(p.get("c"));
        if (m && Math.abs(m[1]) <= reach && Math.abs(m[2]) <= reach) list.push(["centre", Number(m[1]), Number(m[2])]);
      }
      if (p.has("r")) {
        const reticle = fullName(reticles, p.get("r"));
        if (reticle) list.push(["reticle", 0, 0, reticle]);
      }
      return list;
    }

    return { query, actions };
  }

  return { forCatalogue, language: (search) => new URLSearchParams(search).get("lang") };
})();
