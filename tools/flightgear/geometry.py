"""The path angle and speed from recorded positions, worked out apart from
the program's own code, for the checks of the live sight."""
import math

# WGS 84
A = 6378137.0
E2 = 6.69437999014e-3
FOOT = 0.3048


def local_metres(lat1, lon1, alt1, lat2, lon2, alt2):
    """North, east and up metres from point 1 to point 2 (radians, metres)."""
    lat = 0.5 * (lat1 + lat2)
    h = 0.5 * (alt1 + alt2)
    s2 = math.sin(lat) ** 2
    m = A * (1 - E2) / (1 - E2 * s2) ** 1.5
    n = A / math.sqrt(1 - E2 * s2)
    dlon = (lon2 - lon1 + math.pi) % (2 * math.pi) - math.pi
    return (lat2 - lat1) * (m + h), dlon * (n + h) * math.cos(lat), alt2 - alt1


def trailing(points, window=1.0, least=0.5):
    """For each (time, lat, lon, alt) the path angle below the horizon (deg)
    and speed (km/h) over the last second of points: from the oldest point
    no more than `window` back (one just before it when none is), if it lies
    at least `least` back; None before that."""
    out = []
    first = 0
    for i, (t, lat, lon, alt) in enumerate(points):
        while first + 1 < i and points[first + 1][0] <= t - window:
            first += 1
        t0, lat0, lon0, alt0 = points[first]
        if t - t0 < least:
            out.append(None)
            continue
        north, east, up = local_metres(lat0, lon0, alt0, lat, lon, alt)
        dt = t - t0
        horizontal = math.hypot(north, east) / dt
        down = -up / dt
        out.append((math.degrees(math.atan2(down, horizontal)),
                    math.sqrt(horizontal ** 2 + down ** 2) * 3.6))
    return out


def generic_fields(data):
    """The numbers of one line of the stelovir.xml protocol, or None."""
    fields = data.decode("ascii", "replace").strip().split(",")
    if len(fields) != 13 or fields[0] != "stelovir-1":
        return None
    return [float(x) for x in fields[1:]]
