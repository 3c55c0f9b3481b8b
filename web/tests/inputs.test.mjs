// The page's inputs as a user meets them: a rejected value shows its
// message next to its box and in the live region and is put back; steppers,
// keys and check boxes run the window's handlers in the window's order.
import assert from "node:assert/strict";
import { test } from "node:test";
import { readFile, readdir } from "node:fs/promises";
import { join } from "node:path";
import { browserFixture, canvasPicture, differencesOutsideCaption, openPage, readPng, renderPicture, waitLimit } from "./support.mjs";

const fixture = browserFixture("inputs");

// Pastes text whole into a box, as one edit.
async function paste(page, box, text) {
  await page.$eval(`#${box}`, (input, value) => {
    input.value = value;
    input.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);
}

const controls = (page) =>
  page.evaluate(() => ({
    texts: [1, 2, 3, 4, 5, 6, 7].map((n) => document.getElementById(`Text${n}`).value),
    messages: Object.fromEntries([...document.querySelectorAll(".message")].filter((p) => p.textContent).map((p) => [p.id.replace("-message", ""), p.textContent])),
    invalid: [...document.querySelectorAll("[aria-invalid=true]")].map((e) => e.id),
    scale: document.getElementById("Label8").value,
  }));

const announced = (page) => page.waitForFunction(() => document.getElementById("announce").textContent, {}).then((h) => h.jsonValue());

// What is done, and what the boxes and messages are afterwards.
const rejections = [
  { name: "height above its range", steps: [["paste", "Text1", "3001"]], box: "Text1", message: "Диапазон значений от 100 до 3000", texts: { 0: "400" } },
  { name: "an emptied height reads 0", steps: [["paste", "Text1", "500"], ["paste", "Text1", ""]], box: "Text1", message: "Диапазон значений от 100 до 3000", texts: { 0: "400" } },
  { name: "angle of exactly 91", steps: [["paste", "Text2", "91"]], box: "Text2", message: "Диапазон значений от 1 до 90", texts: { 1: "60" } },
  { name: "speed stepped below 100", steps: [["paste", "Text3", "100"], ["click", "[data-box='3'] .down"]], box: "Text3", message: "Диапазон значений от 100 до 700", texts: { 2: "440" } },
  { name: "angle error of 11", steps: [["click", "#Check1"], ["paste", "Text5", "11"]], box: "Text5", message: "Диапазон значений от 0 до 10", texts: { 4: "0" } },
  { name: "speed error above 100 in English", query: "?lang=en", steps: [["click", "#Check1"], ["paste", "Text6", "101"]], box: "Text6", message: "Range of values: 0 to 100", texts: { 5: "0" } },
];

for (const row of rejections)
  test(`rejected: ${row.name}`, async () => {
    const page = await openPage(fixture.browser, fixture.site.url + (row.query || ""));
    for (const [kind, target, text] of row.steps) {
      if (kind === "paste") await paste(page, target, text);
      else await page.click(target);
    }
    const said = await announced(page);
    const after = await controls(page);
    assert.deepEqual(after.messages, { [row.box]: row.message });
    assert.equal(said, row.message);
    assert.deepEqual(after.invalid, [row.box]);
    for (const [index, text] of Object.entries(row.texts)) assert.equal(after.texts[index], text);
    // The next accepted edit clears the message.
    await paste(page, row.box, row.box === "Text1" ? "500" : row.box === "Text2" ? "45" : row.box === "Text3" ? "300" : "1");
    assert.deepEqual((await controls(page)).messages, {});
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test("keys: typing a height key by key checks every edit", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  await page.focus("#Text1");
  await page.keyboard.press("End");
  await page.keyboard.type("0"); // 4000
  assert.equal((await controls(page)).texts[0], "400");
  assert.equal(await announced(page), "Диапазон значений от 100 до 3000");
  await page.keyboard.press("Backspace"); // 40
  assert.equal((await controls(page)).texts[0], "400");
  // Arrow keys move the bar: 401, and the picture follows.
  await page.keyboard.press("ArrowUp");
  assert.equal((await controls(page)).texts[0], "401");
  const shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderPicture(["--height", "401"], fixture.work.dir)), []);
  await page.close();
});

test("steppers and scale: a fraction is dropped when the bar moves, the scale label follows", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  await paste(page, "Text2", "44.5"); // halves to even: the bar goes to 44
  assert.equal((await controls(page)).texts[1], "44");
  await paste(page, "Text2", "44.4"); // the bar stays: the text stays as typed
  assert.equal((await controls(page)).texts[1], "44.4");
  await page.click("[data-box='2'] .up");
  assert.equal((await controls(page)).texts[1], "45");
  await page.click("[data-box='scale'] .down");
  assert.equal((await controls(page)).scale, "95 %");
  assert.equal(await page.$eval("#HScroll1", (range) => range.getAttribute("aria-valuetext")), "95 %");
  const shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderPicture(["--angle", "45", "--scale", "95"], fixture.work.dir)), []);
  await page.close();
});

test("check boxes: the band goes over the picture shown, the target speed box follows the target", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  const enabled = () => page.evaluate(() => ["Text4", "Text5", "Text6", "Combo2", "Text7"].map((id) => !document.getElementById(id).disabled));
  assert.deepEqual(await enabled(), [false, false, false, false, false]);
  await page.click("#Check1");
  assert.deepEqual(await enabled(), [true, true, true, false, false]);
  let shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderPicture(["--errors", "0,0,0"], fixture.work.dir)), []);
  await page.click("#Check2");
  assert.deepEqual(await enabled(), [true, true, true, true, false]);
  await page.select("#Combo2", "Танк Т-34");
  assert.deepEqual(await enabled(), [true, true, true, true, true]);
  await paste(page, "Text7", "50");
  await page.click("#up");
  shown = await canvasPicture(page);
  const options = ["--errors", "0,0,0", "--target", "tank", "--target-speed", "50", "--center", "44,53"];
  assert.deepEqual(differencesOutsideCaption(shown, await renderPicture(options, fixture.work.dir)), []);
  await page.click("#Check2");
  assert.deepEqual(await enabled(), [true, true, true, false, false]);
  await page.close();
});

test("keyboard alone: every control is reached with Tab and works with keys", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  const reached = new Set();
  for (let i = 0; i < 40; ++i) {
    await page.keyboard.press("Tab");
    reached.add(await page.evaluate(() => document.activeElement.id || document.activeElement.className));
  }
  for (const id of ["language", "up", "left", "recentre", "right", "down", "save", "Text1", "Text2", "Text3", "HScroll1", "Combo1", "Check1", "Check2"]) assert.ok(reached.has(id), `${id} is not reached`);
  await page.focus("#recentre");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => new URLSearchParams(location.search).get("c") === "44,40");
  await page.focus("#Check1");
  await page.keyboard.press("Space");
  assert.equal(await page.$eval("#Check1", (c) => c.checked), true);
  await page.close();
});

test("language: English with the switch, the caption and the lists in it, and back", async () => {
  const page = await openPage(fixture.browser, fixture.site.url + "?t=tank");
  const texts = () =>
    page.evaluate(() => ({
      lang: document.documentElement.lang,
      height: document.querySelector("label[for=Text1]").textContent,
      target: document.querySelector("#Combo2 option:checked").textContent,
      up: document.getElementById("up").getAttribute("aria-label"),
      picture: document.getElementById("sight").getAttribute("aria-label"),
    }));
  assert.deepEqual(await texts(), {
    lang: "ru",
    height: "Высота сброса, м",
    target: "Танк Т-34",
    up: "Вверх",
    picture: "Изображение прицела. Высота сброса:  400  м. Угол пикирования:  60  град. Скорость самолета:  440  км/ч. Скорость цели:  0  км/ч",
  });
  await page.click("#language");
  assert.deepEqual(await texts(), {
    lang: "en",
    height: "Release height, m",
    target: "T-34 tank",
    up: "Up",
    picture: "Picture of the sight. Release height:  400  m. Dive angle:  60  deg. Aircraft speed:  440  km/h. Target speed:  0  km/h",
  });
  assert.equal(await page.evaluate(() => location.search), "?t=tank&lang=en");
  const shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderPicture(["--target", "tank", "--lang", "en"], fixture.work.dir)), []);
  await page.click("#language");
  assert.equal((await texts()).height, "Высота сброса, м");
  await page.close();
});

test("stepper held down repeats until let go; a key on it steps once", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  const height = () => page.$eval("#Text1", (input) => Number(input.value));
  const button = await page.$("[data-box='1'] .up");
  const box = await button.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.waitForFunction(() => Number(document.getElementById("Text1").value) >= 405);
  await page.mouse.up();
  const released = await height();
  // Ten frames on, nothing more has been stepped.
  await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const next = () => (++frames >= 10 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
  assert.equal(await height(), released);
  await page.focus("[data-box='1'] .up");
  await page.keyboard.press("Enter");
  assert.equal(await height(), released + 1);
  await page.close();
});

test("about: the program's name, version and purpose, without a modal box", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  assert.equal(await page.$eval("#about-text", (el) => el.hidden), true);
  await page.click("#about");
  const about = await page.$eval("#about-text", (el) => ({ hidden: el.hidden, text: el.textContent }));
  assert.deepEqual(about, { hidden: false, text: "Стеловир, версия 1.0.0\n\nРасчёт выноса прицела при бомбометании с пикирования." });
  assert.equal(await page.$eval("#about", (el) => el.getAttribute("aria-expanded")), "true");
  await page.close();
});

test("stepper held down past the range: one message, the value put back, the repeat ended", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  await paste(page, "Text1", "103");
  const button = await page.$("[data-box='1'] .down");
  const box = await button.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  assert.equal(await announced(page), "Диапазон значений от 100 до 3000");
  // Ten frames on, still held: the height stays put back, not stepped on.
  await page.evaluate(() => new Promise((done) => {
    let frames = 0;
    const next = () => (++frames >= 10 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
  assert.equal((await controls(page)).texts[0], "400");
  await page.mouse.up();
  await page.close();
});

test("save: the button downloads the picture shown as a PNG", async () => {
  const page = await openPage(fixture.browser, fixture.site.url + "?t=carrier&ts=15&e=5,1,5", { ratio: 2 });
  const downloads = join(fixture.work.dir, "downloads");
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads, eventsEnabled: true });
  const done = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("no download")), waitLimit);
    cdp.on("Browser.downloadProgress", (event) => {
      if (event.state === "completed") resolve(clearTimeout(timer));
      if (event.state === "canceled") reject(new Error("download canceled"));
    });
  });
  await page.click("#save");
  await done;
  assert.deepEqual(await readdir(downloads), ["Bomb_sight.png"]);
  const saved = readPng(await readFile(join(downloads, "Bomb_sight.png")));
  const shown = await canvasPicture(page);
  assert.deepEqual([saved.width, saved.height], [shown.width, shown.height]);
  assert.ok(Buffer.from(saved.rgb).equals(Buffer.from(shown.rgb)), "the file holds the canvas's pixels");
  await page.close();
});
