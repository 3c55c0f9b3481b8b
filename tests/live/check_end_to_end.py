#!/usr/bin/env python3
"""Checks what `stelovir live` wrote during a flown dive against the dive's
recorded packets, solved here apart from the program: the values from the
positions (tools/flightgear/geometry.py), the window boxes' numbers, and the
drag-free release problem.

usage: check_end_to_end.py WORK_DIR   (as end_to_end.sh leaves it)"""
import json
import math
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "tools", "flightgear"))
import geometry  # noqa: E402
import packet_log  # noqa: E402

work = sys.argv[1]
passed = failed = 0


def check(ok, what):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
        print("FAIL:", what)
    return ok


def drag_free(h, a_deg, v_kmh):
    g = 9.81
    a = math.radians(a_deg)
    v = v_kmh / 3.6
    down = v * math.sin(a)
    t = (-down + math.sqrt(down * down + 2 * g * h)) / g
    rng = v * math.cos(a) * t
    lead = 90 - a_deg - math.degrees(math.atan(rng / h))
    return t, rng, lead, 400 * math.tan(math.radians(lead))


def box(value, low, high):
    """The number a window box takes for a live value: the value as measured,
    None when it lies outside the box's range."""
    return value if low - 1 < value < high + 1 else None


def lines(name):
    with open(os.path.join(work, name)) as f:
        return [json.loads(line) for line in f if line.strip()]


# The recorded dive: each generic line with the values from its positions.
_, generic_packets = packet_log.read(os.path.join(work, "dive", "flightgear.packets"))
recorded = []
for arrival, data in generic_packets:
    n = geometry.generic_fields(data)
    if n is not None:
        recorded.append((arrival, n))
points = [(n[0], math.radians(n[3]), math.radians(n[4]), n[2] * geometry.FOOT) for _, n in recorded]
paths = geometry.trailing(points)
by_time = {}
settled_from = recorded[0][1][0] + 1.5  # the readers' last second reaches before the log
for (arrival, n), path in zip(recorded, paths):
    if path is not None and n[0] >= settled_from:
        by_time[n[0]] = (arrival, n[1] * geometry.FOOT, path[0], path[1])


def check_line(source, line, expected, contradictions):
    height, angle, speed = expected
    m = line["measured"]
    what = "%s at %.3f s" % (source, line["time_s"])
    check(abs(m["height_m"] - height) < 0.01, "%s: height %r, recorded %r" % (what, m["height_m"], height))
    check(abs(m["angle_deg"] - angle) < 0.3, "%s: angle %r, from the positions %r" % (what, m["angle_deg"], angle))
    check(abs(m["speed_kmh"] - speed) < 0.01 * speed,
          "%s: speed %r, from the positions %r" % (what, m["speed_kmh"], speed))
    check(set(contradictions) <= set(line["contradictions"]),
          "%s: contradictions %r, expected %r" % (what, line["contradictions"], contradictions))
    boxes = (box(m["height_m"], 100, 3000), box(m["angle_deg"], 1, 90), box(m["speed_kmh"], 100, 700))
    if None in boxes:
        check(line["state"] == "out_of_range" and line["nominal"] is None,
              "%s: state %s for %r" % (what, line["state"], m))
        return "out_of_range"
    if not check(line["state"] == "solved", "%s: state %s for %r" % (what, line["state"], m)):
        return None
    nominal = line["nominal"]
    check((nominal["height_m"], nominal["angle_deg"], nominal["speed_kmh"]) == boxes,
          "%s: boxes %r, expected %r" % (what, nominal, boxes))
    t, rng, lead, offset = drag_free(*boxes)
    check(abs(nominal["fall_time_s"] - t) < 1e-6 * t and abs(nominal["ground_range_m"] - rng) < 1e-6 * rng
          and abs(nominal["lead_angle_deg"] - lead) < 1e-5 and abs(nominal["sight_offset_mm"] - offset) < 1e-3,
          "%s: solution %r, solved apart %r" % (what, nominal, (t, rng, lead, offset)))
    return "solved"


summary = {}
# FlightGear's generic protocol: the simulator's own clock matches the lines.
states = {"solved": 0, "out_of_range": 0}
for line in lines("live-flightgear.jsonl"):
    if line["state"] in ("solved", "out_of_range") and line["time_s"] in by_time:
        _, h, a, v = by_time[line["time_s"]]
        state = check_line("flightgear", line, (h, a, v), ["velocity", "vertical_speed", "ground_speed"])
        if state:
            states[state] += 1
summary["flightgear"] = states

# Native-fdm: no clock; a packet is found by its height, the values by its arrival.
_, native_packets = packet_log.read(os.path.join(work, "dive", "flightgear-native.packets"))
native_arrival = {}
for arrival, data in native_packets:
    agl = struct.unpack_from(">f", data, 32)[0]
    native_arrival[agl] = arrival
settled = sorted(by_time.values())
states = {"solved": 0, "out_of_range": 0}
for line in lines("live-flightgear-native.jsonl"):
    if line["state"] not in ("solved", "out_of_range"):
        continue
    arrival = native_arrival.get(line["measured"]["height_m"])
    if arrival is None or arrival < settled[0][0] or arrival > settled[-1][0]:
        continue
    nearest = min(settled, key=lambda row: abs(row[0] - arrival))
    if abs(nearest[0] - arrival) > 0.01:
        continue
    state = check_line("flightgear-native", line, nearest[1:], ["velocity", "vertical_speed"])
    if state:
        states[state] += 1
summary["flightgear-native"] = states

# X-Plane: made from the same flight, its velocity true; nothing contradicts.
# The values each datagram carries, decoded here: the height above ground
# (row 20), the path angle from the velocity (row 21), the true airspeed
# (row 3).
def xplane_values(datagram):
    rows = {}
    for at in range(5, len(datagram) - 35, 36):
        index, *values = struct.unpack_from("<i8f", datagram, at)
        rows[index] = values
    east, up, south = rows[21][3], rows[21][4], rows[21][5]
    angle = math.degrees(math.atan2(-up, math.hypot(east, south)))
    return rows[20][3] * geometry.FOOT, angle, rows[3][2] * 1852.0 / 3600.0 * 3.6


_, xplane_packets = packet_log.read(os.path.join(work, "dive", "xplane.packets"))
sent = {}
for _, data in xplane_packets:
    height, angle, speed = xplane_values(data)
    sent[height] = (angle, speed)
states = {"solved": 0, "out_of_range": 0}
xplane_lines = lines("live-xplane.jsonl")
# While the dive is being established the path angle X-Plane reports (the
# instant's) and the last second's positions may disagree.
xplane_settled = xplane_lines[0]["time_s"] + 2
for line in xplane_lines:
    if line["state"] not in ("solved", "out_of_range"):
        continue
    m = line["measured"]
    if m["height_m"] not in sent:
        continue
    if line["time_s"] >= xplane_settled:
        check(line["contradictions"] == [], "xplane at %r: contradictions %r" % (m, line["contradictions"]))
    a, v = sent[m["height_m"]]
    check(abs(m["angle_deg"] - a) < 1e-9 and abs(m["speed_kmh"] - v) < 1e-9 * v,
          "xplane: %r against the datagram's %r" % (m, (a, v)))
    states[line["state"]] += 1
    if line["state"] == "solved":
        nominal = line["nominal"]
        t, rng, lead, offset = drag_free(nominal["height_m"], nominal["angle_deg"], nominal["speed_kmh"])
        check(abs(nominal["sight_offset_mm"] - offset) < 1e-3 and abs(nominal["fall_time_s"] - t) < 1e-6 * t,
              "xplane: solution %r, solved apart %r" % (nominal, (t, rng, lead, offset)))
summary["xplane"] = states

# The window, fed by the flying simulator: its screenshots against the
# recorded values that had arrived when each was taken, solved apart. The
# watcher set the scale to 25 %: the aim mark lies 100 tan(lead) mm below
# the centre, 43 mm from the picture's top.
def window_checks():
    path = os.path.join(work, "window.jsonl")
    shots = [json.loads(line) for line in open(path)] if os.path.exists(path) else []
    if not check(len(shots) > 0, "the window: no screenshots (see window.log, window-watch.err)"):
        return
    with open(os.path.join(work, "dive", "log_start_monotonic")) as f:
        log_start = float(f.read())
    recorded_rows = sorted((log_start + arrival, h, a, v) for arrival, h, a, v in by_time.values())
    live = out_of_range = 0
    for shot in shots:
        if shot["last"]:
            check(shot["state"] == "not_live",
                  "the window a second after the feed ended: %s, not marked" % shot["state"])
            continue
        # What had arrived by the screenshot, within the time the window may
        # take; the simulator goes on sending before the log begins and after
        # it ends, so only screenshots the log covers are read.
        since = shot["before"] - 0.25
        if since < recorded_rows[0][0] or shot["after"] > recorded_rows[-1][0]:
            continue
        arrived = [row for row in recorded_rows if since <= row[0] <= shot["after"]]
        if not arrived:
            continue
        heights = [h for _, h, _, _ in arrived]
        if min(heights) > 3001:
            out_of_range += 1
            check(shot["state"] == "out_of_range",
                  "the window at %.1f m: %s, not marked out of range" % (heights[-1], shot["state"]))
        elif 100 < min(heights) and max(heights) < 3000:
            live += 1
            if not check(shot["state"] == "live",
                         "the window at %.1f m: %s, not live" % (heights[-1], shot["state"])):
                continue
            expected = [43 + 100 * math.tan(math.radians(drag_free(h, a, v)[2]))
                        for _, h, a, v in arrived]
            check(any(abs(row - e) <= 0.6 for row in shot["rows_mm"] for e in expected),
                  "the window at %.1f m: the aim mark at %r mm, solved apart %.2f to %.2f mm"
                  % (heights[-1], shot["rows_mm"], min(expected), max(expected)))
    print("%-18s live %4d, out of range %4d (screenshots)" % ("window", live, out_of_range))
    check(live >= 15, "the window: only %d screenshots while in range" % live)
    check(out_of_range >= 3, "the window: only %d screenshots above 3000 m" % out_of_range)


window_checks()

for source in ("flightgear", "flightgear-native", "xplane"):
    s = summary[source]
    print("%-18s solved %4d, out of range %4d" % (source, s["solved"], s["out_of_range"]))
    check(s["solved"] >= 200, "%s: only %d lines solved" % (source, s["solved"]))
    check(s["out_of_range"] >= 20, "%s: only %d lines above 3000 m" % (source, s["out_of_range"]))
    with open(os.path.join(work, "live-%s.err" % source)) as f:
        err = f.read()
    words = err.strip().splitlines()[-1] if err.strip() else ""
    # Nothing dropped: "отброшено 0" in the summary line.
    check("отброшено 0" in words, "%s dropped packets: %s" % (source, words))

print("%d passed, %d failed" % (passed, failed))
sys.exit(0 if failed == 0 else 1)
