// The page as a user meets it, measured in headless Chromium on 127.0.0.1:
// the first picture after navigation, one input step from key to painted
// canvas on four screens, and the size of the page's code as a server sends
// it compressed.
// Usage: node page_bench.mjs   (STELOVIR_SITE: the built site)
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { launchBrowser, siteDir, startSite } from "../tests/support.mjs";

const budget = { firstPictureMs: 300, stepMs: 2, codeKB: 300 };
const loads = 15;
const steps = 100;
const screens = [
  { name: "small window", width: 800, height: 600, deviceScaleFactor: 1 },
  { name: "desktop", width: 1280, height: 800, deviceScaleFactor: 1 },
  { name: "tablet", width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: "phone", width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];
const ms = (v) => `${v.toFixed(2)} ms`;

const site = await startSite();
const browser = await launchBrowser();
let failed = false;
const report = (name, value, limit, unit) => {
  const ok = value <= limit;
  failed ||= !ok;
  console.log(`${name.padEnd(56)} ${unit(value).padStart(12)}   budget ${unit(limit)}${ok ? "" : "   OVER BUDGET"}`);
};

try {
  // First picture: each load in a fresh context, so that nothing is cached
  // but what the browser keeps of the compiled code between contexts.
  const first = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(site.url + "?h=800&t=tank&ts=30&e=10,2,10");
    await page.waitForSelector("body[data-ready]", { timeout: 30000 });
    first.push(await page.evaluate(() => performance.getEntriesByName("first-picture")[0].startTime));
    await context.close();
  }
  console.log(`first picture over ${loads} loads: median ${ms(median(first))}, slowest ${ms(Math.max(...first))}`);
  report("first picture after navigation (median)", median(first), budget.firstPictureMs, ms);

  // One input step: the up and down keys on the height box, each running
  // the handlers, the redraw and the canvas paint before the key returns;
  // then the time until the browser has presented the frame. The picture
  // grows with the screen, and the step with it: on the bench's own small
  // window, a desktop, a tablet and a phone.
  for (const screen of screens) {
    const page = await browser.newPage();
    await page.setViewport(screen);
    await page.goto(site.url + "?t=carrier&ts=20&e=10,2,10&r=mk8");
    await page.waitForSelector("body[data-ready]", { timeout: 30000 });
    const timings = await page.evaluate(async (count) => {
      const box = document.getElementById("Text1");
      const painted = [];
      const framed = [];
      for (let i = 0; i < count; ++i) {
        const key = i % 50 < 25 ? "ArrowUp" : "ArrowDown";
        const t0 = performance.now();
        box.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true }));
        const t1 = performance.now();
        await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
        painted.push(t1 - t0);
        framed.push(performance.now() - t0);
      }
      const canvas = document.getElementById("sight");
      return { painted, framed, size: `${canvas.width}x${canvas.height}` };
    }, steps);
    const where = `${screen.width}x${screen.height} at ${screen.deviceScaleFactor}x, picture ${timings.size}`;
    console.log(`input step over ${steps} keys, ${where}: median ${ms(median(timings.painted))}, 95th percentile ${ms(percentile(timings.painted, 0.95))}, slowest ${ms(Math.max(...timings.painted))}; to the next frame: median ${ms(median(timings.framed))}`);
    report(`input step, key to painted canvas (median), ${screen.name}`, median(timings.painted), budget.stepMs, ms);
    await page.close();
  }

  // The page's code: wasm, scripts, style sheet, page and the caption's
  // font, compressed.
  const code = readdirSync(siteDir).filter((f) => /\.(wasm|js|css|html|woff2)$/.test(f));
  let raw = 0;
  let gzip = 0;
  let brotli = 0;
  for (const file of code) {
    const bytes = readFileSync(join(siteDir, file));
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
    brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  console.log(`page code (${code.join(", ")}): ${(raw / 1024).toFixed(1)} KB, gzip ${(gzip / 1024).toFixed(1)} KB, brotli ${(brotli / 1024).toFixed(1)} KB`);
  report("page code, gzip", gzip / 1024, budget.codeKB, (v) => `${v.toFixed(1)} KB`);
} finally {
  await browser.close();
  site.server.close();
}
process.exit(failed ? 1 : 0);
