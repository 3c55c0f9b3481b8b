#!/usr/bin/env python3
"""Watches the window in live mode as its user would, while a dive is flown:
starts `stelovir --live flightgear:PORT` on the X server DISPLAY names, sets
the sight's scale to 25 % with the pointer and the keys (so that the aim mark
stays on the picture through a 45 degree dive), then takes a screenshot of
the window every few tenths of a second until the file STOP appears, and a
last one a second after that (the feed then silent). Each screenshot is read
at once: when it was taken, how the picture is marked (live, out of range,
not live) and which rows of the picture hold a dark bar across the aim
mark's middle. Writes one JSON object a line to WORK/window.jsonl, and keeps
three screenshots as PPM files for a look.

usage: window_watch.py STELOVIR_BINARY PORT WORK STOP
Needs xdotool and ImageMagick's import."""
import json
import os
import subprocess
import sys
import time

binary, port, work, stop = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
os.makedirs(work, exist_ok=True)

# The window's layout, in pixels at 96 dpi: the picture's place in the
# window, its size, the scale bar.
PICTURE = (16, 24, 333, 324)
SCALE_BAR = (120, 376, 185, 17)
PX_PER_MM = 96 / 25.4
SCALE = 5  # the scale bar's position for 25 %
CENTER = (44, 43)  # the reticle centre, mm


def log(*words):
    print("[window_watch %.1f]" % time.monotonic(), *words, file=sys.stderr, flush=True)


def run(*command):
    return subprocess.run(command, capture_output=True, timeout=20)


def find_window(timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = run("xdotool", "search", "--name", "^Стеловир$").stdout.split()
        if found:
            return found[0].decode()
        time.sleep(0.2)
    return None


def screenshot(window):
    """The window's pixels: (width, height, bytes of RGB)."""
    shot = run("import", "-window", window, "-depth", "8", "ppm:-").stdout
    # "P6", the width, the height and the largest value, each after blanks,
    # then one blank and the RGB bytes.
    fields, at = [], 0
    while len(fields) < 4 and at < len(shot):
        while at < len(shot) and shot[at:at + 1].isspace():
            at += 1
        start = at
        while at < len(shot) and not shot[at:at + 1].isspace():
            at += 1
        fields.append(shot[start:at])
    if len(fields) < 4 or fields[0] != b"P6" or fields[3] != b"255":
        return None
    width, height = int(fields[1]), int(fields[2])
    data = shot[at + 1:]
    return (width, height, data) if len(data) >= 3 * width * height else None


def pixel(shot, x, y):
    width, _, data = shot
    at = 3 * (y * width + x)
    return data[at], data[at + 1], data[at + 2]


def marking(shot):
    """How the picture is marked, from an empty patch of its ground at the
    right, below the indicator: the ground is a light warm grey; out of range
    tints it red, not live hatches it in grey."""
    px, py, _, _ = PICTURE
    reds = greens = blues = 0
    count = 0
    for y in range(py + 110, py + 140):
        for x in range(px + 280, px + 320):
            r, g, b = pixel(shot, x, y)
            reds += r
            greens += g
            blues += b
            count += 1
    r, g, b = reds / count, greens / count, blues / count
    if r - g > 25:
        return "out_of_range", (r, g, b)
    if r + g + b < 3 * 215:
        return "not_live", (r, g, b)
    return "live", (r, g, b)


def aim_rows(shot):
    """Rows of the picture (in mm from its top) dark all across the middle of
    the aim mark's bar, which runs R/4 mm either side of the centre."""
    px, py, _, height = PICTURE
    half = SCALE / 4 - 0.4
    left = px + int(round((CENTER[0] - half) * PX_PER_MM))
    right = px + int(round((CENTER[0] + half) * PX_PER_MM))
    rows = []
    for y in range(py, py + height):
        if all(sum(pixel(shot, x, y)) < 300 for x in range(left, right + 1)):
            rows.append((y - py + 0.5) / PX_PER_MM)
    return rows


def save(shot, name):
    width, height, data = shot
    with open(os.path.join(work, name), "wb") as f:
        f.write(b"P6 %d %d 255\n" % (width, height) + data)


window_log = open(os.path.join(work, "window.log"), "w")
program = subprocess.Popen([binary, "--live", "flightgear:%s" % port], stdout=window_log,
                           stderr=window_log)
window = find_window()
if window is None:
    log("the window did not open")
    program.kill()
    sys.exit(1)
time.sleep(1)
# The scale to 25 %: a click on the scale bar gives it the focus (and may
# step it), Home takes it to its left end (5 %), Right four steps on. The
# keys go to the window under the pointer.
bx, by, bw, bh = SCALE_BAR
run("xdotool", "mousemove", "--window", window, str(bx + bw // 2), str(by + bh // 2), "click", "1")
time.sleep(0.3)
run("xdotool", "key", "Home")
for _ in range(SCALE - 1):
    time.sleep(0.1)
    run("xdotool", "key", "Right")
# Away from the picture, so that no tooltip covers it.
run("xdotool", "mousemove", "--window", window, "600", "20")

kept = set()
with open(os.path.join(work, "window.jsonl"), "w") as out:
    last = False
    while True:
        if os.path.exists(stop) and not last:
            last = True
            time.sleep(1.0)
        before = time.monotonic()
        shot = screenshot(window)
        after = time.monotonic()
        if shot is None:
            log("no screenshot")
            break
        state, colour = marking(shot)
        record = {"before": before, "after": after, "state": state, "colour": colour,
                  "rows_mm": aim_rows(shot) if state == "live" else [], "last": last}
        out.write(json.dumps(record) + "\n")
        out.flush()
        name = "stale" if last else state
        if name not in kept:
            kept.add(name)
            save(shot, "window-%s.ppm" % name)
        if last:
            break
        time.sleep(0.25)
program.terminate()
program.wait(10)
