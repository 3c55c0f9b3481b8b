"use strict";
// Paints the core's picture into the canvas at the screen's pixel ratio and
// writes the caption over it with the browser's font, at the place and size
// the desktop picture has: a sans-serif of 8 points at 96 dots per inch.
const SightCanvas = (() => {
  const fontFamily = '"DejaVu Sans", "Liberation Sans", Arial, sans-serif';
  let metrics = null; // the font's line height and ascent at the last dpi

  function fontAt(dpi) {
    return `${(8 * dpi) / 72}px ${fontFamily}`;
  }

  function measure(ctx, dpi) {
    if (metrics && metrics.dpi === dpi) return metrics;
    ctx.font = fontAt(dpi);
    const m = ctx.measureText("Высота Hg");
    const ascent = m.fontBoundingBoxAscent ?? m.actualBoundingBoxAscent;
    const descent = m.fontBoundingBoxDescent ?? m.actualBoundingBoxDescent;
    metrics = { dpi, ascent, lineHeight: ascent + descent };
    return metrics;
  }

  // The dots per inch that give the screen's pixel ratio (a CSS pixel is a
  // 96th of an inch), within the range [lowest, highest] a picture is drawn
  // at, as the command line's --dpi takes them.
  function dpiFor(ratio, [lowest, highest]) {
    return Math.min(highest, Math.max(lowest, Math.round(96 * (ratio || 1))));
  }

  // Draws the picture; answers the caption's lines and the box they cover,
  // in canvas pixels.
  function paint(core, session, canvas, dpi) {
    const ctx = canvas.getContext("2d", { alpha: false, willReadFrequently: false });
    const { lineHeight, ascent } = measure(ctx, dpi);
    const info = JSON.parse(core.UTF8ToString(core._page_draw(session, dpi, lineHeight)));
    const { width, height } = info;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const ratio = dpi / 96;
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${height / ratio}px`;
    const bytes = width * height * 4;
    // A view of the core's memory, not a copy: it is read at once.
    const image = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, info.pixels, bytes), width, height);
    ctx.putImageData(image, 0, 0);
    ctx.font = fontAt(dpi);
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

  return { paint, dpiFor };
})();
