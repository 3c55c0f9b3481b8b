"use strict";
// Paints the core's picture into the canvas and writes the caption over it
// as the program writes its own: DejaVu Sans (shipped with the site, cut
// down to the caption's characters) at 8 points, its size in whole pixels
// and its ascent and descent in 64ths of a pixel, as the program's font
// engine gives them, so that the caption's box is the program's.
const SightCanvas = (() => {
  const family = "Stelovir caption";
  let fontUnits = null; // the font's ascent and descent at 2048 px: its units
  let metrics = null; // the caption's font at the last dpi

  // Loads the caption's font; the picture is painted once it is there.
  async function loadFont() {
    const face = new FontFace(family, "url(caption_font.woff2)");
    document.fonts.add(await face.load());
    const ctx = document.createElement("canvas").getContext("2d");
    ctx.font = `2048px "${family}"`;
    const m = ctx.measureText("");
    fontUnits = { ascent: m.fontBoundingBoxAscent, descent: m.fontBoundingBoxDescent };
  }

  function measure(dpi) {
    if (metrics && metrics.dpi === dpi) return metrics;
    const px = Math.round((8 * dpi) / 72);
    const in64ths = (units) => Math.round((units * px * 64) / 2048) / 64;
    const ascent = in64ths(fontUnits.ascent);
    metrics = { dpi, font: `${px}px "${family}"`, ascent, lineHeight: ascent + in64ths(fontUnits.descent) };
    return metrics;
  }

  // The dots per inch at which the picture, size [width, height] pixels at
  // 96 dots per inch, fills room (CSS pixels) on a screen of the pixel ratio
  // without leaving it, within the range [lowest, highest] a picture is
  // drawn at (the command line's --dpi).
  function dpiFor(ratio, room, [width, height], [lowest, highest]) {
    const r = ratio || 1;
    // One device pixel spare: the picture's size is rounded up.
    const fit = Math.min((room.width * r - 1) / width, (room.height * r - 1) / height);
    return Math.min(highest, Math.max(lowest, Math.floor(96 * fit)));
  }

  // Draws the picture at dpi on a screen of the pixel ratio; answers the
  // caption's lines.
  function paint(core, session, canvas, dpi, ratio) {
    const ctx = canvas.getContext("2d", { alpha: false, willReadFrequently: false });
    const { font, lineHeight, ascent } = measure(dpi);
    const info = JSON.parse(core.UTF8ToString(core._page_draw(session, dpi, lineHeight)));
    const { width, height } = info;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const cssWidth = `${width / ratio}px`;
    if (canvas.style.width !== cssWidth) {
      canvas.style.width = cssWidth;
      canvas.style.height = `${height / ratio}px`;
    }
    canvas.dataset.dpi = String(dpi);
    const bytes = width * height * 4;
    // A view of the core's memory, not a copy: it is read at once.
    const image = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, info.pixels, bytes), width, height);
    ctx.putImageData(image, 0, 0);
    ctx.font = font;
    ctx.fillStyle = "#000";
    ctx.textBaseline = "alphabetic";
    let captionWidth = 0;
    for (const line of info.lines) {
      ctx.fillText(line.text, line.x, line.y + ascent);
      captionWidth = Math.max(captionWidth, line.x + ctx.measureText(line.text).width);
    }
    // The band ticked on over the picture lies over the caption too: each
    // pixel is masked with what the band's strokes mask it with.
    if (info.overlay) {
      const shown = ctx.getImageData(0, 0, width, height);
      const mask = new Uint8Array(core.HEAPU8.buffer, info.overlay, bytes);
      const d = shown.data;
      for (let i = 0; i < bytes; ++i) d[i] &= mask[i];
      ctx.putImageData(shown, 0, 0);
    }
    const last = info.lines[info.lines.length - 1];
    const captionHeight = last ? last.y + lineHeight : 0;
    canvas.dataset.caption = `${Math.ceil(captionWidth)},${Math.ceil(captionHeight)}`;
    return info.lines.map((line) => line.text.trim());
  }

  return { loadFont, paint, dpiFor };
})();
