// The page as a whole: its address keeps the inputs, the back button undoes
// a gesture, it opens without a network once visited and says when a new
// version is ready, it fits a phone with its picture in view.
import assert from "node:assert/strict";
import { cp, mkdir, readFile, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { test } from "node:test";
import { browserFixture, canvasPicture, frames, hold, openPage, paste, siteDir, waitLimit } from "./support.mjs";
import { serve } from "../tools/static_server.mjs";

const fixture = browserFixture("page");

const inputs = (page) =>
  page.evaluate(() => ({
    texts: [1, 2, 3, 4, 5, 6, 7].map((n) => document.getElementById(`Text${n}`).value),
    reticle: document.getElementById("Combo1").value,
    target: document.getElementById("Combo2").value,
    checks: [document.getElementById("Check1").checked, document.getElementById("Check2").checked],
    scale: document.getElementById("HScroll1").getAttribute("aria-valuenow"),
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
  const own = await serve(siteDir);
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

const screens = [
  { name: "phone-portrait", width: 390, height: 844, ratio: 3, mobile: true },
  { name: "small-phone", width: 360, height: 640, ratio: 2, mobile: true },
  { name: "phone-landscape", width: 844, height: 390, ratio: 3, mobile: true },
  { name: "tablet", width: 820, height: 1180, ratio: 2, mobile: true },
  { name: "tablet-landscape", width: 1180, height: 820, ratio: 2, mobile: true },
  { name: "phone-dark", width: 390, height: 844, ratio: 2, mobile: true, dark: true },
];

test("phone and tablet: no zoom, no sideways scrolling, every control 44 px or more", async () => {
  const shots = process.env.STELOVIR_SCREENSHOTS || join(fixture.work.dir, "screenshots");
  await mkdir(shots, { recursive: true });
  for (const screen of screens) {
    const page = await openPage(fixture.browser, fixture.site.url + "?t=tank&ts=20&e=10,2,10", screen);
    const layout = await page.evaluate(() => {
      const small = [];
      // What a finger touches: buttons, boxes, lists, bars, and a check
      // box's label, which holds it.
      for (const el of document.querySelectorAll("button, select, input:not([type=checkbox]), [role=slider], label:has(> input[type=checkbox])")) {
        const box = el.getBoundingClientRect();
        if (box.width < 44 || box.height < 44) small.push(`${el.id || el.className || el.textContent} ${box.width}x${box.height}`);
      }
      for (const check of document.querySelectorAll("input[type=checkbox]"))
        if (!check.closest("label")) small.push(`${check.id} outside its label`);
      return { small, overflow: document.documentElement.scrollWidth - window.innerWidth };
    });
    assert.deepEqual(layout.small, [], screen.name);
    assert.ok(layout.overflow <= 0, `${screen.name}: ${layout.overflow} px wider than the screen`);
    await page.screenshot({ path: join(shots, `${screen.name}.png`), fullPage: screen.name === "phone-portrait" });
    await page.close();
  }
  if (process.env.STELOVIR_SCREENSHOTS) console.log(`screenshots in ${shots}`);
});

// Every control of the inputs, reached as a user reaches it (the focus
// brings it into view), with the whole picture on the screen beside it and
// nothing over it.
test("phone and tablet: the picture stays in view while any of its inputs is set", async () => {
  for (const screen of screens.slice(0, 5)) {
    const page = await openPage(fixture.browser, fixture.site.url + "?t=tank&ts=20&e=10,2,10", screen);
    const ids = await page.$$eval(".inputs input, .inputs select, .inputs button, .inputs [role=slider], .commands button", (els) =>
      els.map((el, i) => (el.id ||= `control-${i}`)),
    );
    for (const id of ids) {
      await page.focus(`#${id}`);
      await frames(page, 2);
      const seen = await page.evaluate((focused) => {
        const picture = document.getElementById("sight").getBoundingClientRect();
        const el = document.getElementById(focused);
        const box = el.getBoundingClientRect();
        const atCentre = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return {
          picture: picture.top >= 0 && picture.left >= 0 && picture.bottom <= innerHeight && picture.right <= innerWidth,
          control: box.top >= 0 && box.bottom <= innerHeight + 1 && (atCentre === el || el.contains(atCentre) || el.closest("label")?.contains(atCentre)),
        };
      }, id);
      assert.deepEqual(seen, { picture: true, control: true }, `${screen.name}: ${id}`);
    }
    await page.close();
  }
});

test("address: a value is kept as typed, whatever its characters", async () => {
  const page = await openPage(fixture.browser, fixture.site.url + "?t=tank");
  await paste(page, "Text1", "4e+2");
  await paste(page, "Text7", "1&t=carrier #2");
  await page.waitForFunction(() => new URLSearchParams(location.search).get("ts") === "1&t=carrier #2");
  const copy = await openPage(fixture.browser, fixture.site.url + (await page.evaluate(() => location.search)));
  assert.deepEqual(await copy.$$eval("#Text1, #Text7, #Combo2", (els) => els.map((el) => el.value)), ["4e+2", "Танк Т-34", "1&t=carrier #2"]);
  await copy.close();
  await page.close();
});

// One gesture, one entry: the back button undoes it whole.
const gestures = [
  {
    name: "a stepper held for 1.5 s",
    async run(page) {
      await hold(page, "[data-box='1'] .up", 1500);
      return page.$eval("#Text1", (box) => Number(box.value) > 410);
    },
    back: () => document.getElementById("Text1").value === "400",
  },
  {
    name: "the scale dragged from 100 to 170 %",
    async run(page) {
      const bar = await page.$eval("#HScroll1", (el) => {
        const box = el.getBoundingClientRect();
        return { left: box.left + 14, span: box.width - 28, y: box.top + box.height / 2 };
      });
      const at = (position) => bar.left + ((position - 1) / 39) * bar.span;
      await page.mouse.move(at(20), bar.y);
      await page.mouse.down();
      for (let position = 21; position <= 34; ++position) {
        await page.mouse.move(at(position), bar.y);
        await frames(page, 1);
      }
      await page.mouse.up();
      return page.$eval("#Label8", (label) => label.value === "170 %");
    },
    back: () => document.getElementById("Label8").value === "100 %",
  },
  {
    name: "a burst of ten pans",
    async run(page) {
      for (let i = 0; i < 10; ++i) await page.click(i % 2 ? "#right" : "#up");
      await page.waitForFunction(() => new URLSearchParams(location.search).get("c") === "-6,93");
      return true;
    },
    back: () => location.search === "",
  },
];

for (const gesture of gestures)
  test(`address: ${gesture.name} is one entry of the history`, async () => {
    const page = await openPage(fixture.browser, fixture.site.url);
    const length = await page.evaluate(() => history.length);
    assert.ok(await gesture.run(page), "the gesture did not do what it should");
    await page.waitForFunction(() => location.search !== "");
    assert.equal(await page.evaluate(() => history.length), length + 1);
    await page.goBack();
    await page.waitForFunction(gesture.back);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test("update: a new version is offered quietly once its worker has taken over", async () => {
  // A copy of the site of its own, in a context of its own, so that its
  // worker is this test's; the second build differs in one file and so in
  // its worker's version.
  const dir = join(fixture.work.dir, "site-copy");
  await cp(siteDir, dir, { recursive: true });
  const own = await serve(dir);
  const context = await fixture.browser.createBrowserContext();
  try {
    await offeredOnce(context, own.url, dir);
  } finally {
    await context.close();
    own.server.closeAllConnections();
    own.server.close();
  }
});

async function offeredOnce(context, url, dir) {
  const page = await context.newPage();
  page.setDefaultTimeout(waitLimit);
  await page.goto(url);
  await page.waitForSelector("body[data-ready]");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  assert.equal(await page.$eval("#update", (el) => el.textContent), "", "no notice for the first version");

  const index = join(dir, "index.html");
  await writeFile(index, (await readFile(index, "utf8")).replace("<title>", '<meta name="build" content="second">\n<title>'));
  const worker = join(dir, "service_worker.js");
  await writeFile(worker, (await readFile(worker, "utf8")).replace(/stelovir-[0-9a-f]+/, "stelovir-second"));

  // The page comes from the first version's cache; the new version is
  // offered without a word from the page otherwise.
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  assert.equal(await page.$("meta[name=build]"), null);
  await page.waitForFunction(() => document.getElementById("update").textContent.includes("Готова новая версия страницы."));
  assert.equal(await page.$eval("#update", (el) => el.getAttribute("role")), "status");
  await Promise.all([page.waitForNavigation(), page.click("#update button")]);
  await page.waitForSelector("body[data-ready]");
  assert.notEqual(await page.$("meta[name=build]"), null);
  assert.equal(await page.$eval("#update", (el) => el.textContent), "");
}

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
