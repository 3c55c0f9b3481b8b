// The page's picture against the command line's: for the same inputs every
// pixel outside the caption is the one render writes at the resolution the
// page drew at, which fills the room the screen gives the picture; the
// caption's box is the program's.
import assert from "node:assert/strict";
import { test } from "node:test";
import { browserFixture, canvasPicture, differencesOutsideCaption, drawnDpi, inkInCorner, openPage, renderAsShown } from "./support.mjs";

const fixture = browserFixture("picture");

// The address's inputs, the same inputs as render's options, the pixel ratio.
const states = [
  { name: "start-up", query: "", options: [] },
  { name: "height, angle and speed", query: "?h=1200&a=45&v=600", options: ["--height", "1200", "--angle", "45", "--speed", "600"] },
  { name: "a fraction the bar keeps", query: "?a=60.4", options: ["--angle", "60.4"] },
  { name: "Mk III at 150 %", query: "?r=mk3&s=150", options: ["--reticle", "mk3", "--scale", "150"] },
  { name: "Mk VIII at 50 %, centre moved", query: "?r=mk8&s=50&c=24,63", options: ["--reticle", "mk8", "--scale", "50", "--center", "24,63"] },
  { name: "Type 89 with the circle", query: "?r=type89&t=circle", options: ["--reticle", "type89", "--target", "circle"] },
  { name: "moving tank", query: "?t=tank&ts=40&h=800", options: ["--target", "tank", "--target-speed", "40", "--height", "800"] },
  { name: "carrier coming on", query: "?t=carrier&ts=-20&a=70", options: ["--target", "carrier", "--target-speed", "-20", "--angle", "70"] },
  { name: "error band", query: "?e=50,5,50", options: ["--errors", "50,5,50"] },
  { name: "English caption and band", query: "?e=10,2,20&lang=en", options: ["--errors", "10,2,20", "--lang", "en"] },
  { name: "twice the pixels", query: "?t=tank&ts=30", options: ["--target", "tank", "--target-speed", "30"], ratio: 2 },
  { name: "three times the pixels, Mk VIII", query: "?r=mk8&e=20,3,30", options: ["--reticle", "mk8", "--errors", "20,3,30"], ratio: 3 },
];

for (const state of states)
  test(`picture: ${state.name}`, async () => {
    const ratio = state.ratio || 1;
    const page = await openPage(fixture.browser, fixture.site.url + state.query, { ratio });
    const shown = await canvasPicture(page);
    const rendered = await renderAsShown(page, state.options, fixture.work.dir);
    const scale = (await drawnDpi(page)) / 96;
    assert.deepEqual(page.errors, []);
    await page.close();
    // The caption's box is the four lines at the top left, not the picture.
    assert.ok(shown.captionWidth > 100 * scale && shown.captionWidth < 220 * scale, `caption ${shown.captionWidth} wide`);
    assert.ok(shown.captionHeight > 40 * scale && shown.captionHeight < 64 * scale, `caption ${shown.captionHeight} high`);
    assert.deepEqual(differencesOutsideCaption(shown, rendered, ratio), []);
  });

test("picture: another state's picture differs", async () => {
  const page = await openPage(fixture.browser, fixture.site.url + "?h=401");
  const shown = await canvasPicture(page);
  const rendered = await renderAsShown(page, [], fixture.work.dir);
  await page.close();
  assert.notDeepEqual(differencesOutsideCaption(shown, rendered), []);
});

// Screens and the least the picture grows to on each (times its size at 96
// dots per inch, in CSS pixels): a phone's width, a tablet's or a desktop's
// room.
const screens = [
  { name: "phone upright", width: 390, height: 844, ratio: 3, mobile: true, grows: 1.05 },
  { name: "small phone", width: 360, height: 640, ratio: 2, mobile: true, grows: 0.99 },
  { name: "phone on its side", width: 844, height: 390, ratio: 3, mobile: true, grows: 1.1 },
  { name: "tablet", width: 820, height: 1180, ratio: 2, mobile: true, grows: 1.7 },
  { name: "desktop", width: 1280, height: 800, ratio: 1, grows: 1.7 },
];

test("picture: grows to the room it has, drawn by the core at that resolution, never scaled", async () => {
  for (const screen of screens) {
    const page = await openPage(fixture.browser, fixture.site.url + "?t=tank&ts=20&e=10,2,10", screen);
    const drawn = await page.$eval("#sight", (canvas) => {
      const box = canvas.getBoundingClientRect();
      return { pixels: canvas.width, cssWidth: box.width, cssHeight: box.height, bottom: box.bottom, right: box.right };
    });
    const shown = await canvasPicture(page);
    const rendered = await renderAsShown(page, ["--target", "tank", "--target-speed", "20", "--errors", "10,2,10"], fixture.work.dir);
    assert.deepEqual(page.errors, []);
    await page.close();
    assert.ok(Math.abs(drawn.pixels / drawn.cssWidth - screen.ratio) < 1e-3, `${screen.name}: ${drawn.pixels / drawn.cssWidth} canvas pixels per CSS pixel`);
    assert.ok(drawn.cssWidth >= 333 * screen.grows && drawn.cssHeight >= 324 * screen.grows, `${screen.name}: ${drawn.cssWidth}x${drawn.cssHeight}`);
    assert.ok(drawn.right <= screen.width && drawn.bottom <= screen.height, `${screen.name}: the picture leaves the screen`);
    assert.deepEqual(differencesOutsideCaption(shown, rendered, screen.ratio), [], screen.name);
  }
});

test("picture: the full view fills the screen at its resolution and ends with Escape", async () => {
  const page = await openPage(fixture.browser, fixture.site.url + "?r=mk3&t=carrier", { width: 1280, height: 800 });
  const before = await drawnDpi(page);
  await page.click("#full");
  await page.waitForFunction((dpi) => document.getElementById("sight").dataset.dpi !== dpi, {}, before);
  const full = await page.$eval("#sight", (canvas) => {
    const box = canvas.getBoundingClientRect();
    return { height: box.height, top: box.top, bottom: box.bottom, pressed: document.getElementById("full").getAttribute("aria-pressed") };
  });
  assert.ok(full.height >= 0.95 * 800 && full.top >= 0 && full.bottom <= 800, `full view ${JSON.stringify(full)}`);
  assert.equal(full.pressed, "true");
  const shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderAsShown(page, ["--reticle", "mk3", "--target", "carrier"], fixture.work.dir)), []);
  // The readout and the commands stay on the screen beside the picture.
  const beside = await page.evaluate(() =>
    ["readout", "up", "full"].map((id) => {
      const box = document.getElementById(id).getBoundingClientRect();
      return box.width > 0 && box.bottom <= innerHeight && box.right <= innerWidth;
    }),
  );
  assert.deepEqual(beside, [true, true, true]);
  await page.keyboard.press("Escape");
  await page.waitForFunction((dpi) => document.getElementById("sight").dataset.dpi === dpi, {}, before);
  assert.equal(await page.$eval("#full", (button) => button.getAttribute("aria-pressed")), "false");
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The caption written in the program's font at its size: its ink covers the
// box the program's own caption covers, to a pixel, at every resolution.
const captions = [
  { name: "one to one", width: 500, height: 900, ratio: 1 },
  { name: "twice", width: 500, height: 900, ratio: 2 },
  { name: "three times", width: 500, height: 900, ratio: 3 },
  { name: "grown on a desktop, English", width: 1280, height: 800, ratio: 1, lang: "en" },
  { name: "grown on a tablet", width: 820, height: 1180, ratio: 2 },
];

test("picture: the caption's box is the program's", async () => {
  for (const row of captions) {
    // The reticle moved away, so that the caption is all that is drawn in
    // the corner; the target speed's line the longest.
    const query = `?c=300,300&t=tank&ts=-12.5${row.lang ? "&lang=en" : ""}`;
    const options = ["--center", "300,300", "--target", "tank", "--target-speed", "-12.5", ...(row.lang ? ["--lang", "en"] : [])];
    const page = await openPage(fixture.browser, fixture.site.url + query, row);
    const shown = inkInCorner(await canvasPicture(page));
    const rendered = inkInCorner(await renderAsShown(page, options, fixture.work.dir));
    await page.close();
    assert.ok(rendered[2] > 100 * row.ratio, `${row.name}: the program's caption ends at ${rendered[2]}`);
    shown.forEach((edge, i) => assert.ok(Math.abs(edge - rendered[i]) <= 1, `${row.name}: the caption covers ${shown}, the program's ${rendered}`));
  }
});
