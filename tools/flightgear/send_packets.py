#!/usr/bin/env python3
"""Sends a packet log's datagrams to 127.0.0.1:PORT, as they arrived
(their recorded spacing), or faster by a factor.

usage: send_packets.py LOG PORT [--speedup N]"""
import argparse
import os
import socket
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import packet_log  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("log")
parser.add_argument("port", type=int)
parser.add_argument("--speedup", type=float, default=1.0)
args = parser.parse_args()
_, packets = packet_log.read(args.log)
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
start = time.monotonic()
for arrival, data in packets:
    delay = start + arrival / args.speedup - time.monotonic()
    if delay > 0:
        time.sleep(delay)
    s.sendto(data, ("127.0.0.1", args.port))
