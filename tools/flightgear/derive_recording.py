#!/usr/bin/env python3
"""From a recorded dive's generic-protocol packets, writes beside them:

  xplane.packets  the same flight as X-Plane's DATA output would send it,
                  built from X-Plane's documented packet format (rows 3, 4,
                  18, 20 and 21), since X-Plane cannot run here;
  values.csv      time,height,angle,speed per packet, for csv: and as the
                  values the checks expect: the path angle and speed from
                  the change of the positions over the last second.

usage: derive_recording.py RUN_DIR"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import geometry  # noqa: E402
import packet_log  # noqa: E402

FOOT = geometry.FOOT
KNOT = 1852.0 / 3600.0
UNUSED = -999.0

run = sys.argv[1]
_, packets = packet_log.read(os.path.join(run, "flightgear.packets"))
lines = []
for arrival, data in packets:
    numbers = geometry.generic_fields(data)
    if numbers is not None:
        lines.append((arrival, numbers))
points = [(n[0], math.radians(n[3]), math.radians(n[4]), n[2] * FOOT) for _, n in lines]
paths = geometry.trailing(points)

with open(os.path.join(run, "values.csv"), "w") as out:
    out.write("time,height,angle,speed\n")
    for (arrival, n), path in zip(lines, paths):
        if path is not None:
            out.write("%r,%r,%r,%r\n" % (n[0], n[1] * FOOT, path[0], path[1]))


def row(index, values):
    values = list(values) + [UNUSED] * (8 - len(values))
    return struct.pack("<i8f", index, *values)


# The velocity X-Plane would send: the true one, from the positions either
# side of each packet (half a second each way).
xplane = []
origin = points[0]
for i, (arrival, n) in enumerate(lines):
    t = points[i][0]
    before = max(j for j in range(i + 1) if points[j][0] >= t - 0.5 or j == 0)
    after = min(j for j in range(i, len(points)) if points[j][0] >= t + 0.5 or j == len(points) - 1)
    if before == after:
        continue
    a, b = points[before], points[after]
    north, east, up = geometry.local_metres(a[1], a[2], a[3], b[1], b[2], b[3])
    dt = b[0] - a[0]
    vn, ve, vu = north / dt, east / dt, up / dt
    x_north, x_east, x_up = geometry.local_metres(origin[1], origin[2], origin[3],
                                                 points[i][1], points[i][2], points[i][3])
    speed = math.sqrt(vn * vn + ve * ve + vu * vu)
    path = math.degrees(math.atan2(vu, math.hypot(vn, ve)))
    lat, lon = n[3], n[4]
    datagram = b"DATA*" + b"".join([
        row(3, [speed / KNOT, speed / KNOT, speed / KNOT, math.hypot(vn, ve) / KNOT, UNUSED,
                speed / KNOT * 1.15078, speed / KNOT * 1.15078, math.hypot(vn, ve) / KNOT * 1.15078]),
        row(4, [speed / 340.0, UNUSED, vu / FOOT * 60, UNUSED, 1.0, 0.0, 0.0, UNUSED]),
        row(18, [0.0, 0.0, math.degrees(math.atan2(ve, vn)) % 360, path, UNUSED, UNUSED, UNUSED, 0.0]),
        row(20, [lat, lon, n[2], n[1], 0.0, n[2], math.floor(lat), math.floor(lon)]),
        row(21, [x_east, x_up, -x_north, ve, vu, -vn, 0.0, 0.0]),
    ])
    xplane.append((arrival, datagram))
packet_log.write(os.path.join(run, "xplane.packets"), "xplane", xplane)
print("%s: values.csv %d lines, xplane.packets %d datagrams" % (run, len(lines), len(xplane)))
