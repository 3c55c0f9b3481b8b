// Writes the page's interface texts, each Russian text with its English
// translation, from the program's translation file (Qt's .ts XML).
// Usage: node extract_texts.mjs stelovir_en.ts texts.json VERSION
import { readFileSync, writeFileSync, mkdirSync } from "node:fs";
import { dirname } from "node:path";

// The contexts whose texts the page shows.
const wanted = new Set(["caption", "inputs", "lists", "language", "page", "readout", "stelovir::Form1"]);

const unescape = (text) =>
  text
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&#x([0-9a-fA-F]+);/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&#([0-9]+);/g, (_, dec) => String.fromCodePoint(Number(dec)))
    .replace(/&amp;/g, "&");

const [source, target, version] = process.argv.slice(2);
if (!source || !target || !version) {
  console.error("usage: node extract_texts.mjs FILE.ts texts.json VERSION");
  process.exit(2);
}
const xml = readFileSync(source, "utf8");
const texts = {};
let count = 0;
for (const context of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
  const name = unescape(/<name>([\s\S]*?)<\/name>/.exec(context[1])?.[1] ?? "");
  if (!wanted.has(name)) continue;
  const table = (texts[name] = {});
  for (const message of context[1].matchAll(/<message>([\s\S]*?)<\/message>/g)) {
    const from = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
    const to = /<translation(?:\s[^>]*)?>([\s\S]*?)<\/translation>/.exec(message[1]);
    if (!from || !to || /type="(unfinished|vanished|obsolete)"/.test(to[0])) continue;
    table[unescape(from[1])] = unescape(to[1]);
    ++count;
  }
}
for (const name of wanted)
  if (!texts[name] || Object.keys(texts[name]).length === 0) {
    console.error(`${source}: no translated texts in the context ${name}`);
    process.exit(1);
  }
mkdirSync(dirname(target), { recursive: true });
writeFileSync(target, JSON.stringify({ version, en: texts }));
console.log(`${target}: ${count} texts`);
