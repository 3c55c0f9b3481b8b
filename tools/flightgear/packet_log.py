"""Packet logs: the UDP datagrams of one telemetry source as they arrived.

A log is one header line, "stelovir packets 1 FORMAT\n" (FORMAT: flightgear,
flightgear-native or xplane), then one record per datagram: its arrival in
seconds from the log's start (little-endian IEEE double), its length in bytes
(little-endian 32-bit), and its bytes."""
import struct

MAGIC = b"stelovir packets 1 "
RECORD = struct.Struct("<dI")


def write(path, source_format, packets):
    with open(path, "wb") as out:
        out.write(MAGIC + source_format.encode("ascii") + b"\n")
        for arrival, data in packets:
            out.write(RECORD.pack(arrival, len(data)))
            out.write(data)


def read(path):
    """Returns (format, [(arrival, bytes), ...])."""
    with open(path, "rb") as f:
        blob = f.read()
    end = blob.index(b"\n")
    header = blob[:end]
    if not header.startswith(MAGIC):
        raise ValueError("%s is not a packet log" % path)
    packets = []
    at = end + 1
    while at < len(blob):
        arrival, length = RECORD.unpack_from(blob, at)
        at += RECORD.size
        packets.append((arrival, blob[at:at + length]))
        at += length
    return header[len(MAGIC):].decode("ascii"), packets
