// The bars beside height, angle and speed: each moves as the window's scroll
// bar does, through the core, with the same values, rounding and messages;
// dragged by a mouse or a finger, or moved with keys.
import assert from "node:assert/strict";
import { test } from "node:test";
import { browserFixture, canvasPicture, differencesOutsideCaption, frames, openPage, paste, recordAnnouncements, renderAsShown } from "./support.mjs";

const fixture = browserFixture("bars");

const bar = (page, id) =>
  page.$eval(`#${id}`, (el) => ({
    value: Number(el.getAttribute("aria-valuenow")),
    min: Number(el.getAttribute("aria-valuemin")),
    max: Number(el.getAttribute("aria-valuemax")),
  }));
const text = (page, n) => page.$eval(`#Text${n}`, (box) => box.value);

// The point on a bar where its thumb's centre stands for a share of its
// range (0 the left end, 1 the right), in the page's coordinates.
async function pointOn(page, id, share) {
  return page.$eval(
    `#${id}`,
    (el, at) => {
      const box = el.getBoundingClientRect();
      const half = el.querySelector(".thumb").offsetWidth / 2;
      return { x: box.left + half + at * (box.width - 2 * half), y: box.top + box.height / 2 };
    },
    share,
  );
}

// Drags with the mouse from one share of a bar to others, a few moves each.
async function drag(page, id, from, ...to) {
  const start = await pointOn(page, id, from);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  for (const share of to) {
    const point = await pointOn(page, id, share);
    await page.mouse.move(point.x, point.y, { steps: 8 });
    await frames(page, 2);
  }
  await page.mouse.up();
}

test("bars: each has its scroll bar's range and stands where the box's number puts it", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  assert.deepEqual(await bar(page, "VScroll1"), { value: 400, min: 1, max: 3000 });
  assert.deepEqual(await bar(page, "VScroll2"), { value: 60, min: 1, max: 90 });
  assert.deepEqual(await bar(page, "VScroll3"), { value: 440, min: 1, max: 800 });
  assert.deepEqual(await bar(page, "HScroll1"), { value: 20, min: 1, max: 40 });
  // A fraction typed: the bar takes the nearest whole number, halves to even.
  await paste(page, "Text2", "44.5");
  assert.equal((await bar(page, "VScroll2")).value, 44);
  await paste(page, "Text3", "620.6");
  assert.equal((await bar(page, "VScroll3")).value, 621);
  assert.equal(await text(page, 3), "621");
  await page.close();
});

test("bars: a far height in one drag, the picture with it", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  const length = await page.evaluate(() => history.length);
  await drag(page, "VScroll1", 400 / 3000, 0.5, 0.8, 1.2);
  assert.equal(await text(page, 1), "3000");
  assert.equal((await bar(page, "VScroll1")).value, 3000);
  const shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderAsShown(page, ["--height", "3000"], fixture.work.dir)), []);
  // The drag is one entry of the history, written when it ends.
  await page.waitForFunction(() => location.search === "?h=3000");
  assert.equal(await page.evaluate(() => history.length), length + 1);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Dragged into numbers the box rejects: its message once, the value put
// back, and the drag over, as the window's message box ends a press.
const rejectedDrags = [
  { name: "height under 100", bar: "VScroll1", box: 1, from: 400 / 3000, to: [0.1, 0.001, 0.5], message: "Диапазон значений от 100 до 3000", back: "400" },
  { name: "speed over 700", bar: "VScroll3", box: 3, from: 440 / 800, to: [0.8, 0.99, 0.3], message: "Диапазон значений от 100 до 700", back: "440" },
];

for (const row of rejectedDrags)
  test(`bars: dragged to a ${row.name}`, async () => {
    const page = await openPage(fixture.browser, fixture.site.url);
    await recordAnnouncements(page);
    await drag(page, row.bar, row.from, ...row.to);
    await frames(page, 2);
    assert.deepEqual(await page.evaluate(() => window.said), [row.message]);
    assert.equal(await text(page, row.box), row.back);
    assert.equal((await bar(page, row.bar)).value, Number(row.back));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test("bars: keys step by one and go to the ends, through the box's rule", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  await page.focus("#VScroll1");
  await page.keyboard.press("ArrowRight");
  assert.equal(await text(page, 1), "401");
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("ArrowDown");
  assert.equal(await text(page, 1), "399");
  await page.keyboard.press("End");
  assert.equal(await text(page, 1), "3000");
  await page.keyboard.press("Home"); // 1: rejected, put back
  assert.equal(await text(page, 1), "400");
  assert.equal(await page.$eval("#Text1-message", (p) => p.textContent), "Диапазон значений от 100 до 3000");
  await page.focus("#HScroll1");
  await page.keyboard.press("PageUp");
  assert.equal(await page.$eval("#HScroll1", (el) => el.getAttribute("aria-valuetext")), "105 %");
  await page.close();
});

test("bars: a finger drags the speed on a phone, and the page does not scroll", async () => {
  const page = await openPage(fixture.browser, fixture.site.url, { width: 390, height: 844, ratio: 3, mobile: true });
  await page.$eval("#VScroll3", (el) => el.scrollIntoView({ block: "center" }));
  const scrolled = await page.evaluate(() => scrollY);
  const start = await pointOn(page, "VScroll3", 440 / 800);
  const end = await pointOn(page, "VScroll3", 0.75);
  await page.touchscreen.touchStart(start.x, start.y);
  for (let i = 1; i <= 8; ++i) {
    await page.touchscreen.touchMove(start.x + ((end.x - start.x) * i) / 8, start.y + i);
    await frames(page, 1);
  }
  await page.touchscreen.touchEnd();
  const speed = Number(await text(page, 3));
  assert.ok(speed > 560 && speed < 640, `speed ${speed}`);
  assert.equal((await bar(page, "VScroll3")).value, speed);
  assert.equal(await page.evaluate(() => scrollY), scrolled);
  await page.close();
});
