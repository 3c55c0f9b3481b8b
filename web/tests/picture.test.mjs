// The page's picture against the command line's: for the same inputs every
// pixel outside the caption is the same.
import assert from "node:assert/strict";
import { test } from "node:test";
import { browserFixture, canvasPicture, differencesOutsideCaption, openPage, renderPicture } from "./support.mjs";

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
  { name: "twice the pixels", query: "?t=tank&ts=30", options: ["--target", "tank", "--target-speed", "30", "--dpi", "192"], ratio: 2 },
  { name: "three times the pixels, Mk VIII", query: "?r=mk8&e=20,3,30", options: ["--reticle", "mk8", "--errors", "20,3,30", "--dpi", "288"], ratio: 3 },
];

for (const state of states)
  test(`picture: ${state.name}`, async () => {
    const ratio = state.ratio || 1;
    const page = await openPage(fixture.browser, fixture.site.url + state.query, { ratio });
    const shown = await canvasPicture(page);
    assert.deepEqual(page.errors, []);
    await page.close();
    // The caption's box is the four lines at the top left, not the picture.
    assert.ok(shown.captionWidth > 100 * ratio && shown.captionWidth < 220 * ratio, `caption ${shown.captionWidth} wide`);
    assert.ok(shown.captionHeight > 40 * ratio && shown.captionHeight < 64 * ratio, `caption ${shown.captionHeight} high`);
    const rendered = await renderPicture(state.options, fixture.work.dir);
    assert.deepEqual(differencesOutsideCaption(shown, rendered, ratio), []);
  });

test("picture: another state's picture differs", async () => {
  const page = await openPage(fixture.browser, fixture.site.url + "?h=401");
  const shown = await canvasPicture(page);
  await page.close();
  const rendered = await renderPicture([], fixture.work.dir);
  assert.notDeepEqual(differencesOutsideCaption(shown, rendered), []);
});
