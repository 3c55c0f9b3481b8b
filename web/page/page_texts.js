"use strict";
// The interface's texts: Russian as written, English from the program's
// translation (texts.json, extracted from it when the site is built).
const PageTexts = (() => {
  let english = null;
  let version = "";
  let language = "ru";
  return {
    async load() {
      const response = await fetch("texts.json");
      const texts = await response.json();
      english = texts.en;
      version = texts.version;
    },
    setLanguage(code) {
      language = code === "en" ? "en" : "ru";
    },
    language: () => language,
    version: () => version,
    // Every text of a context with its translation into the page's
    // language: none while it is Russian, as written.
    table: (context) => (language === "en" ? english[context] || {} : {}),
    // The text in the page's language; the context is the translation's.
    tr(context, text) {
      if (language !== "en") return text;
      const table = english[context] || {};
      return table[text] !== undefined ? table[text] : text;
    },
  };
})();
