// The page's inputs as a user meets them: a rejected value shows its
// message next to its box, as the box's description and in the live region,
// and is put back; steppers, keys and check boxes run the window's handlers
// in the window's order; the target speed takes a sign and a decimal comma
// from any keypad.
import assert from "node:assert/strict";
import { test } from "node:test";
import { readFile, readdir } from "node:fs/promises";
import { join } from "node:path";
import { accessible, browserFixture, canvasPicture, differencesOutsideCaption, frames, hold, openPage, paste, readPng, recordAnnouncements, renderAsShown, waitLimit } from "./support.mjs";

const fixture = browserFixture("inputs");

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
  { name: "a link's height under its range", query: "?h=99", steps: [], box: "Text1", message: "Диапазон значений от 100 до 3000", texts: { 0: "400" } },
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
    // A screen reader on the box hears why, as long as the message stands.
    assert.equal((await accessible(page, `#${row.box}`)).description, row.message);
    // The next accepted edit clears the message, the mark and the description.
    await paste(page, row.box, row.box === "Text1" ? "500" : row.box === "Text2" ? "45" : row.box === "Text3" ? "300" : "1");
    const cleared = await controls(page);
    assert.deepEqual(cleared.messages, {});
    assert.deepEqual(cleared.invalid, []);
    assert.equal((await accessible(page, `#${row.box}`)).description, "");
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
  // Arrow keys move the bar, up and down: 401, 399, and the picture follows.
  await page.keyboard.press("ArrowUp");
  assert.equal((await controls(page)).texts[0], "401");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  assert.equal((await controls(page)).texts[0], "399");
  const shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderAsShown(page, ["--height", "399"], fixture.work.dir)), []);
  await page.close();
});

test("keys: a key held past a message repeats no more until it comes up", async () => {
  const page = await openPage(fixture.browser, fixture.site.url + "?h=101");
  await recordAnnouncements(page);
  await page.focus("#Text1");
  await page.keyboard.down("ArrowDown"); // 100
  for (let i = 0; i < 4; ++i) await page.keyboard.down("ArrowDown"); // 99: the message; then repeats
  await page.keyboard.up("ArrowDown");
  await frames(page, 2);
  assert.equal((await controls(page)).texts[0], "400");
  assert.deepEqual(await page.evaluate(() => window.said), ["Диапазон значений от 100 до 3000"]);
  await page.keyboard.press("ArrowDown"); // a new press steps again
  assert.equal((await controls(page)).texts[0], "399");
  await page.close();
});

test("pasted backslash and quotes: kept in the box, the page goes on", async () => {
  const page = await openPage(fixture.browser, fixture.site.url + "?t=tank");
  await paste(page, "Text1", "400\\");
  await paste(page, "Text7", '-5"\\n');
  const after = await controls(page);
  assert.deepEqual([after.texts[0], after.texts[6]], ["400\\", '-5"\\n']);
  assert.deepEqual(page.errors, []);
  const shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderAsShown(page, ["--target", "tank", "--target-speed", "-5"], fixture.work.dir)), []);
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
  assert.equal(await page.$eval("#HScroll1", (bar) => bar.getAttribute("aria-valuetext")), "95 %");
  const shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderAsShown(page, ["--angle", "45", "--scale", "95"], fixture.work.dir)), []);
  await page.close();
});

test("check boxes: the band goes over the picture shown, the target speed box follows the target", async () => {
  const page = await openPage(fixture.browser, fixture.site.url);
  const enabled = () => page.evaluate(() => ["Text4", "Text5", "Text6", "Combo2", "Text7"].map((id) => !document.getElementById(id).disabled));
  assert.deepEqual(await enabled(), [false, false, false, false, false]);
  await page.click("#Check1");
  assert.deepEqual(await enabled(), [true, true, true, false, false]);
  let shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderAsShown(page, ["--errors", "0,0,0"], fixture.work.dir)), []);
  await page.click("#Check2");
  assert.deepEqual(await enabled(), [true, true, true, true, false]);
  await page.select("#Combo2", "Танк Т-34");
  assert.deepEqual(await enabled(), [true, true, true, true, true]);
  await paste(page, "Text7", "50");
  await page.click("#up");
  shown = await canvasPicture(page);
  const options = ["--errors", "0,0,0", "--target", "tank", "--target-speed", "50", "--center", "44,53"];
  assert.deepEqual(differencesOutsideCaption(shown, await renderAsShown(page, options, fixture.work.dir)), []);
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
  for (const id of ["language", "up", "left", "recentre", "right", "down", "save", "full", "Text1", "VScroll1", "Text2", "VScroll2", "Text3", "VScroll3", "HScroll1", "Combo1", "Check1", "Check2"])
    assert.ok(reached.has(id), `${id} is not reached`);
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
  assert.deepEqual(differencesOutsideCaption(shown, await renderAsShown(page, ["--target", "tank", "--lang", "en"], fixture.work.dir)), []);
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
  await frames(page, 10);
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

// Held past its range, a stepper repeats until its message and not after:
// the hold lasts well past the wait before a repeat starts.
const heldPastTheEnd = [
  { name: "height held below 100", query: "?h=103", button: "[data-box='1'] .down", text: [0, "400"], said: ["Диапазон значений от 100 до 3000"] },
  { name: "angle at its bar's end", query: "?a=1", button: "[data-box='2'] .down", text: [1, "1"], said: [] },
  { name: "speed held above 700", query: "?v=698", button: "[data-box='3'] .up", text: [2, "440"], said: ["Диапазон значений от 100 до 700"] },
];

for (const row of heldPastTheEnd)
  test(`stepper held: ${row.name}`, async () => {
    const page = await openPage(fixture.browser, fixture.site.url + row.query);
    await recordAnnouncements(page);
    await hold(page, row.button, 900);
    await frames(page, 2);
    const [index, text] = row.text;
    assert.equal((await controls(page)).texts[index], text);
    assert.deepEqual(await page.evaluate(() => window.said), row.said);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test("target speed: the sign button and a decimal comma, as a phone's keypad gives them", async () => {
  const page = await openPage(fixture.browser, fixture.site.url + "?t=carrier&ts=20");
  const speed = () => page.$eval("#Text7", (box) => box.value);
  await page.click("#sign");
  assert.equal(await speed(), "-20");
  let shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderAsShown(page, ["--target", "carrier", "--target-speed", "-20"], fixture.work.dir)), []);
  await page.click("#sign");
  assert.equal(await speed(), "20");
  // Typed key by key, a comma is the point the box reads.
  await page.click("#Text7", { clickCount: 3 });
  await page.keyboard.type("-7,5");
  assert.equal(await speed(), "-7.5");
  shown = await canvasPicture(page);
  assert.deepEqual(differencesOutsideCaption(shown, await renderAsShown(page, ["--target", "carrier", "--target-speed", "-7.5"], fixture.work.dir)), []);
  await page.waitForFunction(() => new URLSearchParams(location.search).get("ts") === "-7.5");
  // The button is there whenever the box can be typed into.
  await page.click("#Check2");
  assert.deepEqual(await page.$$eval("#Text7, #sign", (els) => els.map((el) => el.disabled)), [true, true]);
  assert.deepEqual(page.errors, []);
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
