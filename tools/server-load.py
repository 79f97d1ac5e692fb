#!/usr/bin/env python3
"""Puts a crowd of idle and dripping clients on a running quillspar-server, and times normal requests meanwhile.

    tools/server-load.py --port 8080 --idle 1000 --drip 200 --normal 200

Idle clients connect and say nothing; dripping clients send their headers and then one byte of their body every half
second. `--firehose N` adds N clients that send a whole request and then go on sending as fast as they can, and N
that send inside a header that never ends. All of them connect again whenever the server lets them go, so the crowd
stays as large as asked. A normal request is a registration, timed from its connect to the end of its reply, and
`--burst` of them connect at once; with `--form-delay` each sends its form that long after its headers, as over a slow
link, and with `--form-parts` in that many parts, each that long after the one before. The figures are printed once
they have all ended. `--source` gives the crowd a loopback address of its own, such as 127.0.0.2, so that a crowd can
come from several addresses while the normal requests come from another; with `--addresses` the crowd takes that
many addresses from there upward, one after another. With `--normal 0` it only holds the crowd, so that a crowd larger
than one process drives can come from several, and the timing from one that has nothing else to do:

    tools/server-load.py --port 8080 --idle 1000 --normal 0 --hold 40 &
    tools/server-load.py --port 8080 --normal 200

    tools/server-load.py --port 8080 --firehose 8 --source 127.0.0.2 --normal 0 --hold 20 &
    tools/server-load.py --port 8080 --normal 30

    tools/server-load.py --port 8080 --idle 1500 --source 127.0.1.0 --addresses 1000 --normal 0 --hold 20 &
    tools/server-load.py --port 8080 --normal 15 --spacing 0.3 --form-parts 2 --form-delay 0.3

Every client stops once the figures are in, and in any case `--settle` and `--hold` and twice the time that the game
waits after it began.
"""

import argparse
import asyncio
import concurrent.futures
import ipaddress
import socket
import statistics
import struct
import threading
import time

FORM = b"language=English&app_ver=1.1.0&model=load&legal_ver=0"
HEAD = (b"POST /Android/Main/Register HTTP/1.1\r\nHost: localhost\r\n"
        b"Content-Type: application/x-www-form-urlencoded\r\n")
# As long as the game gives its requests that must be answered.
GIVE_UP = 30.0
# How long the game waits for a reply before it tells the player that the server is away.
GAME_WAITS = 10.0
# Sent by a firehose with every write.
FLOOD = b"x" * (1 << 20)
# How often one client of the crowd connects at most, and how often a firehose sends on one connection: far more than a
# server lets it.
MOST_CONNECTIONS = 100_000
MOST_FLOODS = 10_000


async def idle_client(host, port, source, stop):
    for _ in range(MOST_CONNECTIONS):
        if stop.is_set():
            break
        try:
            reader, writer = await asyncio.open_connection(host, port, local_addr=source)
            await reader.read()
            writer.close()
        except OSError:
            pass
        await asyncio.sleep(0.05)


async def dripping_client(host, port, source, stop):
    for _ in range(MOST_CONNECTIONS):
        if stop.is_set():
            break
        try:
            reader, writer = await asyncio.open_connection(host, port, local_addr=source)
            writer.write(HEAD + b"Content-Length: 9999\r\n\r\n")
            while not stop.is_set() and not reader.at_eof():
                writer.write(b"p")
                await writer.drain()
                try:
                    await asyncio.wait_for(reader.read(4096), 0.5)
                except asyncio.TimeoutError:
                    pass
            writer.close()
        except OSError:
            pass
        await asyncio.sleep(0.05)


def firehose_client(host, port, source, stop, opening):
    """Sends `opening`, and then as much as the connection takes, until the server ends it. In a thread of its own,
    since one event loop for them all would send less than the server reads."""
    for _ in range(MOST_CONNECTIONS):
        if stop.is_set():
            break
        try:
            with socket.create_connection((host, port), timeout=1.0, source_address=source) as connection:
                # Blocking, so that the system goes on copying while the server reads, and yet within a second, so
                # that the client notices the end of the crowd.
                connection.settimeout(None)
                connection.setsockopt(socket.SOL_SOCKET, socket.SO_SNDTIMEO, struct.pack("ll", 1, 0))
                connection.sendall(opening)
                for _ in range(MOST_FLOODS):
                    if stop.is_set():
                        break
                    connection.sendall(FLOOD)
        except OSError:
            pass
        stop.wait(0.05)


async def normal_request(host, port, form_delay, form_parts):
    """Seconds until the whole reply has come, or None when it fails or takes longer than the game waits."""
    start = time.monotonic()
    try:
        async def exchange():
            reader, writer = await asyncio.open_connection(host, port)
            # Read to the end, even through a proxy that would keep the connection.
            writer.write(HEAD + b"Connection: close\r\nContent-Length: %d\r\n\r\n" % len(FORM))
            cuts = [len(FORM) * part // form_parts for part in range(form_parts + 1)]
            for first, end in zip(cuts, cuts[1:]):
                if form_delay > 0:
                    await writer.drain()
                    await asyncio.sleep(form_delay)
                writer.write(FORM[first:end])
            reply = await reader.read()
            writer.close()
            return reply
        reply = await asyncio.wait_for(exchange(), GIVE_UP)
    except (OSError, asyncio.TimeoutError):
        return None
    return time.monotonic() - start if reply.startswith(b"HTTP/1.1 200") else None


def percentile(sorted_values, share):
    return sorted_values[min(len(sorted_values) - 1, int(share * len(sorted_values)))]


async def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--idle", type=int, default=0, help="silent clients")
    parser.add_argument("--drip", type=int, default=0, help="clients that drip their bodies")
    parser.add_argument("--firehose", type=int, default=0,
                        help="clients of each kind that never stop sending: after a request, and inside a header")
    parser.add_argument("--normal", type=int, default=100, help="normal requests to time")
    parser.add_argument("--burst", type=int, default=1, help="normal requests that connect at once")
    parser.add_argument("--spacing", type=float, default=0.05, help="seconds between bursts of normal requests")
    parser.add_argument("--settle", type=float, default=2.0, help="seconds for the crowd to gather first")
    parser.add_argument("--hold", type=float, default=30.0, help="seconds that a crowd stays without normal requests")
    parser.add_argument("--source", help="the address that the crowd connects from")
    parser.add_argument("--addresses", type=int, default=1,
                        help="addresses that the crowd takes in turn, from --source upward")
    parser.add_argument("--form-delay", type=float, default=0.0,
                        help="seconds between a normal request's headers and its form, and between its parts")
    parser.add_argument("--form-parts", type=int, default=1, help="parts that a normal request's form is sent in")
    options = parser.parse_args()
    if options.addresses > 1 and not options.source:
        parser.error("--addresses needs --source")

    stop = asyncio.Event()
    threads_stop = threading.Event()

    def end_crowd():
        stop.set()
        threads_stop.set()

    loop = asyncio.get_running_loop()
    # However the rest goes, the crowd ends by then.
    loop.call_later(options.settle + options.hold + 2 * GIVE_UP, end_crowd)
    threads = concurrent.futures.ThreadPoolExecutor(max_workers=max(1, 2 * options.firehose))
    sources = [(str(ipaddress.ip_address(options.source) + number), 0) for number in range(options.addresses)] \
        if options.source else [None]
    kinds = [(idle_client, options.idle, None), (dripping_client, options.drip, None),
             (firehose_client, options.firehose, b"GET / HTTP/1.1\r\nHost: localhost\r\n\r\n"),
             (firehose_client, options.firehose, HEAD + b"X-Filler: ")]
    crowd = []
    for client, count, opening in kinds:
        for _ in range(count):
            source = sources[len(crowd) % len(sources)]
            if opening is None:
                crowd.append(asyncio.create_task(client(options.host, options.port, source, stop)))
            else:
                crowd.append(loop.run_in_executor(
                    threads, client, options.host, options.port, source, threads_stop, opening))
    await asyncio.sleep(options.settle)
    if options.normal == 0:
        await asyncio.sleep(options.hold)

    timed = []
    while len(timed) < options.normal:
        for _ in range(min(options.burst, options.normal - len(timed))):
            timed.append(asyncio.create_task(
                normal_request(options.host, options.port, options.form_delay, options.form_parts)))
        await asyncio.sleep(options.spacing)
    results = await asyncio.gather(*timed)
    end_crowd()
    for client in crowd:
        client.cancel()
    await asyncio.gather(*crowd, return_exceptions=True)
    threads.shutdown()

    if not results:
        return
    answered = sorted(seconds for seconds in results if seconds is not None)
    crowd_kinds = f"idle {options.idle}, dripping {options.drip}"
    if options.firehose:
        crowd_kinds += f", firehoses {options.firehose} of each kind"
    print(f"{crowd_kinds}: {len(answered)} of {len(results)} normal requests answered, "
          f"{sum(seconds <= GAME_WAITS for seconds in answered)} within {GAME_WAITS:g} s, "
          f"{sum(seconds <= 0.5 for seconds in answered)} within 0.5 s")
    if answered:
        print(f"  median {statistics.median(answered) * 1000:.1f} ms, "
              f"99th percentile {percentile(answered, 0.99) * 1000:.1f} ms, slowest {answered[-1] * 1000:.1f} ms")


if __name__ == "__main__":
    asyncio.run(main())
