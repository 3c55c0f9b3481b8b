#!/usr/bin/env python3
"""Flies one dive in a running FlightGear and records its telemetry.

Commands the UFO into a dive over FlightGear's HTTP property interface,
records every UDP datagram of the generic protocol (stelovir.xml) and of
--native-fdm as it arrives, and writes them, trimmed to the dive, as packet
logs (see packet_log.py), with the values each packet gives as CSV.

usage: fly_dive.py --http PORT --generic PORT --native PORT --out DIR
                   [--angle 45] [--speed 450] [--seconds 30] [--floor 150]
                   [--timeout 150]
Exit status 0 when the dive held: the path angle within 5 degrees of the one
asked for and the speed within 15 % for most of it, the height falling."""
import argparse
import http.client
import json
import math
import os
import select
import socket
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import geometry  # noqa: E402
import packet_log  # noqa: E402

FOOT = 0.3048

parser = argparse.ArgumentParser()
parser.add_argument("--http", type=int, required=True)
parser.add_argument("--generic", type=int, required=True)
parser.add_argument("--native", type=int, required=True)
parser.add_argument("--out", required=True)
parser.add_argument("--angle", type=float, default=45.0)
parser.add_argument("--speed", type=float, default=450.0, help="km/h")
parser.add_argument("--seconds", type=float, default=30.0, help="of established dive")
parser.add_argument("--floor", type=float, default=150.0, help="m above ground: stop there")
parser.add_argument("--timeout", type=float, default=150.0)
args = parser.parse_args()
started = time.monotonic()


def log(*words):
    print("[fly_dive %5.1fs]" % (time.monotonic() - started), *words, file=sys.stderr, flush=True)


class Properties:
    """FlightGear's /json property interface over one kept-alive connection."""

    def __init__(self, port):
        self.port = port
        self.connection = None

    def request(self, method, path, body=None):
        for attempt in (1, 2):
            try:
                if self.connection is None:
                    self.connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=3)
                headers = {"Content-Type": "application/json"} if body else {}
                self.connection.request(method, path, body=body, headers=headers)
                response = self.connection.getresponse()
                return response.status, response.read()
            except (OSError, http.client.HTTPException):
                self.connection = None
                if attempt == 2:
                    raise

    def get(self, name):
        status, data = self.request("GET", "/json" + name)
        return json.loads(data).get("value") if status == 200 else None

    def set(self, name, value):
        status, _ = self.request("POST", "/json" + name, json.dumps({"value": value}))
        if status != 200:
            raise RuntimeError("could not set %s" % name)


def receiver(port):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 1 << 20)
    s.bind(("127.0.0.1", port))
    s.setblocking(False)
    return s


props = Properties(args.http)
# The main loop answers HTTP only once it runs; the scenery is then loaded.
while True:
    if time.monotonic() - started > args.timeout:
        log("FAIL: FlightGear did not load its scenery within %.0f s" % args.timeout)
        sys.exit(2)
    try:
        if props.get("/sim/sceneryloaded") is True:
            break
    except OSError:
        pass
    time.sleep(0.25)
log("scenery loaded")

generic = receiver(args.generic)
native = receiver(args.native)

# The UFO flies at throttle times speed-max-mps and pitches to -elevator x 90 degrees.
props.set("/engines/engine/speed-max-mps", 200.0)
props.set("/controls/engines/engine[0]/throttle", args.speed / 3.6 / 200.0)
props.set("/controls/flight/elevator", args.angle / 90.0)
log("dive commanded: %.0f deg at %.0f km/h" % (args.angle, args.speed))
commanded = time.monotonic()

packets = {"flightgear": [], "flightgear-native": []}
points = []  # (sim time, lat rad, lon rad, alt m) per generic line
values = []  # (arrival, sim time, height m, path angle deg, speed km/h) from the positions
established = None
done = False
while not done:
    now = time.monotonic()
    if now - started > args.timeout:
        log("FAIL: timeout")
        break
    ready, _, _ = select.select([generic, native], [], [], 0.2)
    for s in ready:
        while True:
            try:
                data = s.recv(65536)
            except BlockingIOError:
                break
            arrival = time.monotonic()
            name = "flightgear" if s is generic else "flightgear-native"
            packets[name].append((arrival, data))
            if s is not generic:
                continue
            numbers = geometry.generic_fields(data)
            if numbers is None:
                continue
            sim_time, agl_ft, msl_ft, lat, lon = numbers[:5]
            points.append((sim_time, math.radians(lat), math.radians(lon), msl_ft * FOOT))
            path = geometry.trailing(points[-60:])[-1]
            if path is None:
                continue
            angle, speed = path
            values.append((arrival, sim_time, agl_ft * FOOT, angle, speed))
            if established is None and abs(angle - args.angle) <= 5:
                established = arrival
                log("dive established at %.1f m above ground" % (agl_ft * FOOT))
            if established is not None and (arrival - established >= args.seconds or
                                            agl_ft * FOOT < args.floor):
                done = True
    if established is None and time.monotonic() - commanded > 30:
        log("FAIL: the dive was not established within 30 s")
        break

# Level off and slow down, so that the aircraft is not flown into the ground.
try:
    props.set("/controls/flight/elevator", 0.0)
    props.set("/controls/engines/engine[0]/throttle", 0.0)
except (OSError, RuntimeError):
    pass

if established is None or not values:
    # Kept whole, to see what the aircraft did.
    for name, recorded in packets.items():
        packet_log.write(os.path.join(args.out, name + ".untrimmed.packets"), name, recorded)
        log("%s: %d packets, kept whole" % (name, len(recorded)))
    sys.exit(3)
# The logs keep the dive: from a second before it was established.
begin = established - 1.0
os.makedirs(args.out, exist_ok=True)
# Where the arrivals count from on the machine's monotonic clock, for readers
# that note times of their own (the end-to-end test's screenshots).
with open(os.path.join(args.out, "log_start_monotonic"), "w") as f:
    f.write("%.6f\n" % begin)
for name, recorded in packets.items():
    kept = [(arrival, data) for arrival, data in recorded if arrival >= begin]
    packet_log.write(os.path.join(args.out, name + ".packets"), name,
                     [(arrival - begin, data) for arrival, data in kept])
    log("%s: %d packets kept of %d" % (name, len(kept), len(recorded)))

dive = [v for v in values if v[0] >= established]
rate = (len(dive) - 1) / (dive[-1][0] - dive[0][0]) if len(dive) > 1 else 0.0
held = [v for v in dive if abs(v[3] - args.angle) <= 5 and abs(v[4] - args.speed) <= 0.15 * args.speed]
print("dive: %.1f s, %d generic lines at %.1f Hz" % (dive[-1][0] - dive[0][0], len(dive), rate))
print("height above ground %.0f m -> %.0f m" % (dive[0][2], dive[-1][2]))
for label, index in (("path angle, deg", 3), ("speed, km/h", 4)):
    column = [v[index] for v in dive]
    print("  %-16s min %7.2f  median %7.2f  max %7.2f" %
          (label, min(column), statistics.median(column), max(column)))
print("lines with the angle and the speed held: %d of %d" % (len(held), len(dive)))
good = len(held) >= 0.8 * len(dive) and dive[0][2] - dive[-1][2] > 300
print("RESULT:", "PASS" if good else "FAIL")
sys.exit(0 if good else 1)
