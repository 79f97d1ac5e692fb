#!/usr/bin/env python3
"""Puts a crowd of idle and dripping clients on a running quillspar-server, and times normal requests meanwhile.

    tools/server-load.py --port 8080 --idle 1000 --drip 200 --normal 200

Idle clients connect and say nothing; dripping clients send their headers and then one byte of their body every half
second. Both connect again whenever the server lets them go, so the crowd stays as large as asked. A normal request
is a registration, timed from its connect to the end of its reply, and `--burst` of them connect at once; with
`--form-delay` each sends its form that long after its headers, as over a slow link. The figures are printed once
they have all ended. `--source` gives the crowd a loopback address of its own, such as 127.0.0.2, so that a crowd can
come from several addresses while the normal requests come from another. With `--normal 0` it only holds the crowd,
so that a crowd larger than one process drives can come from several, and the timing from one that has nothing else
to do:

    tools/server-load.py --port 8080 --idle 1000 --normal 0 --hold 40 &
    tools/server-load.py --port 8080 --normal 200
"""

import argparse
import asyncio
import statistics
import time

FORM = b"language=English&app_ver=1.1.0&model=load&legal_ver=0"
HEAD = (b"POST /Android/Main/Register HTTP/1.1\r\nHost: localhost\r\n"
        b"Content-Type: application/x-www-form-urlencoded\r\n")
# As long as the game gives its requests that must be answered.
GIVE_UP = 30.0


async def idle_client(host, port, source, stop):
    while not stop.is_set():
        try:
            reader, writer = await asyncio.open_connection(host, port, local_addr=source)
            await reader.read()
            writer.close()
        except OSError:
            pass
        await asyncio.sleep(0.05)


async def dripping_client(host, port, source, stop):
    while not stop.is_set():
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


async def normal_request(host, port, form_delay):
    """Seconds until the whole reply has come, or None when it fails or takes longer than the game waits."""
    start = time.monotonic()
    try:
        async def exchange():
            reader, writer = await asyncio.open_connection(host, port)
            # Read to the end, even through a proxy that would keep the connection.
            writer.write(HEAD + b"Connection: close\r\nContent-Length: %d\r\n\r\n" % len(FORM))
            if form_delay > 0:
                await writer.drain()
                await asyncio.sleep(form_delay)
            writer.write(FORM)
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
    parser.add_argument("--normal", type=int, default=100, help="normal requests to time")
    parser.add_argument("--burst", type=int, default=1, help="normal requests that connect at once")
    parser.add_argument("--spacing", type=float, default=0.05, help="seconds between bursts of normal requests")
    parser.add_argument("--settle", type=float, default=2.0, help="seconds for the crowd to gather first")
    parser.add_argument("--hold", type=float, default=30.0, help="seconds that a crowd stays without normal requests")
    parser.add_argument("--source", help="the address that the crowd connects from")
    parser.add_argument("--form-delay", type=float, default=0.0,
                        help="seconds between a normal request's headers and its form")
    options = parser.parse_args()

    stop = asyncio.Event()
    source = (options.source, 0) if options.source else None
    crowd = [asyncio.create_task(idle_client(options.host, options.port, source, stop)) for _ in range(options.idle)]
    crowd += [asyncio.create_task(dripping_client(options.host, options.port, source, stop))
              for _ in range(options.drip)]
    await asyncio.sleep(options.settle)
    if options.normal == 0:
        await asyncio.sleep(options.hold)

    timed = []
    while len(timed) < options.normal:
        for _ in range(min(options.burst, options.normal - len(timed))):
            timed.append(asyncio.create_task(normal_request(options.host, options.port, options.form_delay)))
        await asyncio.sleep(options.spacing)
    results = await asyncio.gather(*timed)
    stop.set()
    for client in crowd:
        client.cancel()
    await asyncio.gather(*crowd, return_exceptions=True)

    if not results:
        return
    answered = sorted(seconds for seconds in results if seconds is not None)
    print(f"idle {options.idle}, dripping {options.drip}: {len(answered)} of {len(results)} normal requests answered")
    if answered:
        print(f"  median {statistics.median(answered) * 1000:.1f} ms, "
              f"99th percentile {percentile(answered, 0.99) * 1000:.1f} ms, slowest {answered[-1] * 1000:.1f} ms")


if __name__ == "__main__":
    asyncio.run(main())
