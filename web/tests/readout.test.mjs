// The solution on the page: the window's tooltip lines (fall time, ground
// range, lead angle, sight offset), shown under the picture without hover
// and told as the picture's description, the same numbers solve prints.
import assert from "node:assert/strict";
import { test } from "node:test";
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { accessible, browserFixture, openPage, paste, programPath, waitLimit } from "./support.mjs";

const fixture = browserFixture("readout");

// solve's lines, its lead angle without the mils the tooltip leaves out.
async function solved(options) {
  const { stdout } = await promisify(execFile)(programPath, [...options, "solve"], { timeout: waitLimit });
  return stdout.trimEnd().split("\n").map((line) => line.replace(/ \([^)]* (мил|mil)\)$/, ""));
}

const readout = (page) =>
  page.evaluate(() => {
    const place = document.getElementById("readout");
    const box = place.getBoundingClientRect();
    return { lines: [...place.children].map((p) => p.textContent), shown: box.height > 0 && box.bottom <= innerHeight && getComputedStyle(place).visibility === "visible" };
  });

const rows = [
  { name: "start-up", query: "", options: [] },
  { name: "far, slow and steep, in English", query: "?h=2500&a=80&v=150&lang=en", options: ["--lang", "en", "--height", "2500", "--angle", "80", "--speed", "150"] },
  { name: "a phone upright", query: "?h=1200&a=45", options: ["--height", "1200", "--angle", "45"], screen: { width: 390, height: 844, ratio: 3, mobile: true } },
];

for (const row of rows)
  test(`readout: ${row.name}`, async () => {
    const page = await openPage(fixture.browser, fixture.site.url + row.query, row.screen);
    const expected = await solved(row.options);
    const shown = await readout(page);
    assert.equal(shown.lines.length, 4);
    assert.deepEqual(shown.lines, expected);
    assert.ok(shown.shown, "the readout is on the screen as the page opens");
    assert.equal((await accessible(page, "#sight")).description, expected.join(" "));
    await page.close();
  });

test("readout: follows every change of the picture, and the language", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  await paste(page, "Text3", "600");
  assert.deepEqual((await readout(page)).lines, await solved(["--speed", "600"]));
  await page.click("#language");
  assert.deepEqual((await readout(page)).lines, await solved(["--lang", "en", "--speed", "600"]));
  // A rejected number leaves the solution of the picture shown.
  await paste(page, "Text1", "50");
  assert.deepEqual((await readout(page)).lines, await solved(["--lang", "en", "--speed", "600"]));
  await page.close();
});
