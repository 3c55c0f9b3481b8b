// The page as a whole: its address keeps the inputs, the back button undoes
// a change, it opens without a network once visited, it fits a phone.
import assert from "node:assert/strict";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";
import { test } from "node:test";
import { browserFixture, canvasPicture, openPage, startSite } from "./support.mjs";

const fixture = browserFixture("page");

const inputs = (page) =>
  page.evaluate(() => ({
    texts: [1, 2, 3, 4, 5, 6, 7].map((n) => document.getElementById(`Text${n}`).value),
    reticle: document.getElementById("Combo1").value,
    target: document.getElementById("Combo2").value,
    checks: [document.getElementById("Check1").checked, document.getElementById("Check2").checked],
    scale: document.getElementById("HScroll1").value,
  }));

test("address: a link reproduces the inputs and the picture", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  await page.click("[data-box='1'] .up");
  await page.select("#Combo1", "MK8");
  await page.click("#Check2");
  await page.select("#Combo2", "Авианосец Акаги");
  await page.click("#Text7", { clickCount: 3 });
  await page.keyboard.type("25");
  await page.click("#left");
  await page.click("[data-box='scale'] .up");
  // The address is written once the actions pause.
  await page.waitForFunction(() => new URLSearchParams(location.search).get("s") === "105");
  const search = await page.evaluate(() => location.search);
  assert.deepEqual(Object.fromEntries(new URLSearchParams(search)), { h: "401", s: "105", r: "mk8", t: "carrier", ts: "25", c: "54,43" });
  const before = await inputs(page);
  const picture = await canvasPicture(page);
  const copy = await openPage(fixture.browser, fixture.site.url + search);
  assert.deepEqual(await inputs(copy), before);
  assert.deepEqual((await canvasPicture(copy)).rgb, picture.rgb);
  await copy.close();
  await page.close();
});

// Scales a link may name: only a per cent the scale's label can show moves
// the bar; anything else leaves it at start-up.
const scaleLinks = [
  { s: "5", scale: "1" },
  { s: "200", scale: "40" },
  { s: "103", scale: "20" },
  { s: "205", scale: "20" },
  { s: "0", scale: "20" },
  { s: "4294967446", scale: "20" }, // past what the core's number takes
];

test("address: the scale of a link goes where its label shows that per cent", async () => {
  for (const row of scaleLinks) {
    const page = await openPage(fixture.browser, `${fixture.site.url}?s=${row.s}`);
    assert.equal((await inputs(page)).scale, row.scale, `s=${row.s}`);
    await page.close();
  }
});

test("address: the back button undoes one change, typing in a box being one", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  const search = () => page.evaluate(() => decodeURIComponent(location.search));
  await page.click("[data-box='2'] .up"); // a=61
  await page.click("#Check1"); // the band
  await page.click("#Text4");
  await page.keyboard.press("End");
  await page.keyboard.type("50"); // 05, then 050: two edits, one change
  await page.click("#recentre");
  await page.waitForFunction(() => decodeURIComponent(location.search) === "?a=61&e=050,0,0&c=44,40");
  const steps = [
    ["?a=61&e=050,0,0", () => document.getElementById("Text4").value === "050"],
    ["?a=61&e=0,0,0", () => document.getElementById("Text4").value === "0" && document.getElementById("Check1").checked],
    ["?a=61", () => !document.getElementById("Check1").checked && document.getElementById("Text2").value === "61"],
    ["", () => document.getElementById("Text2").value === "60"],
  ];
  for (const [expected, shown] of steps) {
    await page.goBack();
    await page.waitForFunction(shown);
    assert.equal(await search(), expected);
  }
  await page.goForward();
  await page.waitForFunction(() => document.getElementById("Text2").value === "61");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("offline: once visited, the page opens with the server stopped", async () => {
  // A server of its own, stopped halfway; a context of its own, so that the
  // worker is installed here.
  const own = await startSite();
  const context = await fixture.browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(own.url + "?h=900&t=tank");
  await page.waitForSelector("body[data-ready]");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const online = await canvasPicture(page);

  await new Promise((done) => own.server.close(done));
  own.server.closeAllConnections?.();
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  const offline = await canvasPicture(page);
  assert.equal((await inputs(page)).texts[0], "900");
  assert.deepEqual(offline.rgb, online.rgb);
  // The server is really gone: a file the site does not keep is not found.
  const fetched = await page.evaluate(() => fetch("not-kept.txt").then(() => "fetched", () => "failed"));
  assert.equal(fetched, "failed");
  await context.close();
});

test("installable: a manifest with the program's icons and a worker that answers offline", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.createCDPSession();
  assert.deepEqual((await cdp.send("Page.getAppManifest")).errors, []);
  assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  await page.close();
});

test("phone and tablet: no zoom, no sideways scrolling, touch targets of 44 px", async () => {
  const shots = process.env.STELOVIR_SCREENSHOTS || join(fixture.work.dir, "screenshots");
  await mkdir(shots, { recursive: true });
  const screens = [
    { name: "phone-portrait", width: 390, height: 844, ratio: 3, mobile: true },
    { name: "phone-landscape", width: 844, height: 390, ratio: 3, mobile: true },
    { name: "tablet", width: 820, height: 1180, ratio: 2, mobile: true },
    { name: "desktop-2x", width: 1000, height: 900, ratio: 2, mobile: false },
    { name: "phone-dark", width: 390, height: 844, ratio: 2, mobile: true, dark: true },
  ];
  for (const screen of screens) {
    const page = await openPage(fixture.browser, fixture.site.url + "?t=tank&ts=20&e=10,2,10", screen);
    const layout = await page.evaluate(() => {
      const small = [];
      for (const el of document.querySelectorAll("button, select, input:not([type=checkbox]), .check")) {
        const box = el.getBoundingClientRect();
        if (box.width < 44 || box.height < 44) small.push(`${el.id || el.className} ${box.width}x${box.height}`);
      }
      const canvas = document.getElementById("sight");
      return {
        small,
        overflow: document.documentElement.scrollWidth - window.innerWidth,
        canvasPixels: canvas.width / canvas.getBoundingClientRect().width,
      };
    });
    assert.deepEqual(layout.small, [], screen.name);
    assert.ok(layout.overflow <= 0, `${screen.name}: ${layout.overflow} px wider than the screen`);
    assert.equal(layout.canvasPixels, screen.ratio, `${screen.name}: one canvas pixel per screen pixel`);
    await page.screenshot({ path: join(shots, `${screen.name}.png`), fullPage: screen.name === "phone-portrait" });
    await page.close();
  }
  if (process.env.STELOVIR_SCREENSHOTS) console.log(`screenshots in ${shots}`);
});

test("address: holding a key on a box writes the address once it pauses", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  await page.focus("#Text1");
  const length = await page.evaluate(() => history.length);
  for (let i = 0; i < 250; ++i) await page.keyboard.press("ArrowUp");
  await page.waitForFunction(() => location.search === "?h=650");
  // One entry for the whole run of steps, none refused on the way.
  assert.equal(await page.evaluate(() => history.length), length + 1);
  await page.goBack();
  await page.waitForFunction(() => document.getElementById("Text1").value === "400");
  await page.close();
});
