// What the browser tests share: the site served on 127.0.0.1, headless
// Chromium from the system, the command line's pictures and a comparison
// of pixels outside the caption.
import { after, before } from "node:test";
import { execFile } from "node:child_process";
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { inflateSync } from "node:zlib";
import puppeteer from "puppeteer-core";
import { serve } from "../tools/static_server.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, "../..");
export const siteDir = resolve(process.env.STELOVIR_SITE || join(repo, "build-web/site"));
export const programPath = resolve(process.env.STELOVIR_PROGRAM || join(repo, "build/stelovir"));
const chromiumPath = process.env.CHROMIUM || "/usr/bin/chromium";

// Every wait of the tests is on a condition, bounded by this.
export const waitLimit = 30000;

export async function startSite() {
  return serve(siteDir);
}

export async function launchBrowser() {
  return puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-extensions"],
    protocolTimeout: waitLimit * 4,
  });
}

// A page at url whose script has shown its first picture; page errors fail
// the test that made it.
export async function openPage(browser, url, { width = 1000, height = 900, ratio = 1, mobile = false, dark = false } = {}) {
  const page = await browser.newPage();
  page.setDefaultTimeout(waitLimit);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.errors = errors;
  await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: mobile, hasTouch: mobile });
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: dark ? "dark" : "light" }]);
  await page.goto(url);
  await page.waitForSelector("body[data-ready]");
  return page;
}

// A scratch folder that is removed with everything in it.
export async function scratch(name) {
  const dir = await mkdtemp(join(tmpdir(), `stelovir-${name}-`));
  return { dir, remove: () => rm(dir, { recursive: true, force: true }) };
}

// The picture `stelovir render` writes for the options, as RGB rows.
export async function renderPicture(options, dir) {
  const file = join(dir, `render-${Math.random().toString(36).slice(2)}.bmp`);
  await promisify(execFile)(programPath, ["render", ...options, "-o", file], { timeout: waitLimit });
  return readBmp(await readFile(file));
}

// A 24-bit Windows bitmap as {width, height, rgb} with rows top to bottom.
export function readBmp(bytes) {
  if (bytes.toString("latin1", 0, 2) !== "BM") throw new Error("not a bitmap");
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const rawHeight = bytes.readInt32LE(22);
  const bits = bytes.readUInt16LE(28);
  if (bits !== 24) throw new Error(`a bitmap of ${bits} bits per pixel`);
  const height = Math.abs(rawHeight);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const rgb = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const row = offset + (rawHeight > 0 ? height - 1 - y : y) * stride;
    for (let x = 0; x < width; ++x) {
      const s = row + x * 3;
      const d = (y * width + x) * 3;
      rgb[d] = bytes[s + 2];
      rgb[d + 1] = bytes[s + 1];
      rgb[d + 2] = bytes[s];
    }
  }
  return { width, height, rgb };
}

// The canvas's pixels as RGB rows and the box its caption covers.
export async function canvasPicture(page) {
  const { width, height, data, caption } = await page.$eval("#sight", (canvas) => {
    const ctx = canvas.getContext("2d");
    const image = ctx.getImageData(0, 0, canvas.width, canvas.height);
    let text = "";
    const bytes = image.data;
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, data: btoa(text), caption: canvas.dataset.caption };
  });
  const rgba = Buffer.from(data, "base64");
  const rgb = new Uint8Array(width * height * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
    rgb[j] = rgba[i];
    rgb[j + 1] = rgba[i + 1];
    rgb[j + 2] = rgba[i + 2];
  }
  const [captionWidth, captionHeight] = caption.split(",").map(Number);
  return { width, height, rgb, captionWidth, captionHeight };
}

// The pixels that differ between the canvas and a rendered picture outside
// the caption's box, as "x,y" texts, at most `limit` of them. The box is the
// page's lines, written in the program's font at its size, with a margin of
// two pixels per pixel ratio for the two text engines' antialiasing.
export function differencesOutsideCaption(shown, rendered, ratio = 1, limit = 10) {
  if (shown.width !== rendered.width || shown.height !== rendered.height)
    return [`size ${shown.width}x${shown.height} against ${rendered.width}x${rendered.height}`];
  const margin = Math.ceil(2 * ratio);
  const right = shown.captionWidth + margin;
  const bottom = shown.captionHeight + margin;
  const found = [];
  for (let y = 0; y < shown.height; ++y)
    for (let x = 0; x < shown.width; ++x) {
      if (x < right && y < bottom) continue;
      const i = (y * shown.width + x) * 3;
      if (shown.rgb[i] !== rendered.rgb[i] || shown.rgb[i + 1] !== rendered.rgb[i + 1] || shown.rgb[i + 2] !== rendered.rgb[i + 2]) {
        found.push(`${x},${y}: ${shown.rgb.slice(i, i + 3).join(" ")} against ${rendered.rgb.slice(i, i + 3).join(" ")}`);
        if (found.length >= limit) return found;
      }
    }
  return found;
}

// The box [left, top, right, bottom] of every pixel unlike the top-left one
// in the picture's top-left corner: the caption's ink, where nothing else is
// drawn there (the reticle moved away).
export function inkInCorner(picture) {
  const { width, height, rgb } = picture;
  let [left, top, right, bottom] = [width, height, -1, -1];
  for (let y = 0; y < height / 3; ++y)
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * 3;
      if (rgb[i] === rgb[0] && rgb[i + 1] === rgb[1] && rgb[i + 2] === rgb[2]) continue;
      [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
    }
  return [left, top, right, bottom];
}

// The dots per inch the page drew its picture at, as render's --dpi takes it.
export const drawnDpi = (page) => page.$eval("#sight", (canvas) => canvas.dataset.dpi);

// The picture `stelovir render` writes for the options at the resolution the
// page drew at.
export async function renderAsShown(page, options, dir) {
  return renderPicture([...options, "--dpi", await drawnDpi(page)], dir);
}

// Pastes text whole into a box, as one edit.
export async function paste(page, box, text) {
  await page.$eval(`#${box}`, (input, value) => {
    input.value = value;
    input.dispatchEvent(new Event("input", { bubbles: true }));
  }, text);
}

// What assistive technology is told of an element: its accessible name and
// description, from the browser's accessibility tree.
export async function accessible(page, selector) {
  const cdp = await page.createCDPSession();
  try {
    const { root } = await cdp.send("DOM.getDocument", { depth: 0 });
    const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector });
    const { nodes } = await cdp.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
    const node = nodes.find((n) => !n.ignored) || nodes[0];
    return { name: node.name?.value ?? "", description: node.description?.value ?? "", role: node.role?.value ?? "" };
  } finally {
    await cdp.detach();
  }
}

// Holds the pointer down on an element for at least ms milliseconds of the
// page's clock, then lets go.
export async function hold(page, selector, ms) {
  const box = await (await page.$(selector)).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  const start = await page.evaluate(() => performance.now());
  await page.mouse.down();
  await page.waitForFunction((until) => performance.now() >= until, { polling: "raf" }, start + ms);
  await page.mouse.up();
}

// Keeps every text the page's live region is given from now on, in
// window.said.
export const recordAnnouncements = (page) =>
  page.evaluate(() => {
    window.said = [];
    const region = document.getElementById("announce");
    new MutationObserver(() => region.textContent && window.said.push(region.textContent)).observe(region, { childList: true, characterData: true, subtree: true });
  });

// Waits for the next n frames the page paints.
export const frames = (page, n) =>
  page.evaluate((count) => new Promise((done) => {
    let seen = 0;
    const next = () => (++seen >= count ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }), n);

// An 8-bit RGB or RGBA PNG as {width, height, rgb} (no interlace).
export function readPng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error("not a PNG");
  let offset = 8;
  let header = null;
  const data = [];
  while (offset < bytes.length) {
    const length = bytes.readUInt32BE(offset);
    const type = bytes.toString("latin1", offset + 4, offset + 8);
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9], interlace: body[12] };
    else if (type === "IDAT") data.push(body);
    offset += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[header.colour];
  if (header.depth !== 8 || !channels || header.interlace !== 0) throw new Error(`a PNG of colour type ${header.colour}, depth ${header.depth}`);
  const { width, height } = header;
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = new Uint8Array(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c;
      const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      rows[y * stride + x] = (line[x] + predictor) & 255;
    }
  }
  const rgb = new Uint8Array(width * height * 3);
  for (let i = 0, j = 0; i < rows.length; i += channels, j += 3) rgb.set(rows.subarray(i, i + 3), j);
  return { width, height, rgb };
}

// A site served, a browser and a scratch folder for one file of tests, made
// before its tests and ended after them.
export function browserFixture(name) {
  const fixture = {};
  before(async () => {
    fixture.site = await startSite();
    fixture.browser = await launchBrowser();
    fixture.work = await scratch(name);
  });
  after(async () => {
    await fixture.browser?.close();
    fixture.site?.server.close();
    await fixture.work?.remove();
  });
  return fixture;
}
