#!/usr/bin/env python3
"""Peak memory of ostrel-compress against the number of files it runs through.

Makes libraries of tiny JPEGs (hard links to one 16x16 file, 1000 per folder) on a tmpfs and runs
`ostrel-compress --json --keep-folders --out` over each, printing per file count: wall seconds, the
seconds until the first file was reported (the run streams: compression starts before the scan
ends), peak resident memory, and its growth over a 1000-file run in bytes per file. The reference is
the same run over 1000 files, in the same session.

    bench/cli_memory_bench.py [COUNT ...]     # default: 1000 10000 30000 100000
Environment: OSTREL_BUILD_DIR (default build/), TMPFS (default /dev/shm).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("OSTREL_BUILD_DIR", os.path.join(ROOT, "build"))
PROGRAM = os.path.join(BUILD, "bin", "ostrel-compress")
PER_FOLDER = 1000


def make_library(folder, count, seed_file):
    for index in range(count):
        sub = os.path.join(folder, "f%04d" % (index // PER_FOLDER))
        if index % PER_FOLDER == 0:
            os.makedirs(sub)
        os.link(seed_file, os.path.join(sub, "IMG_%07d.jpg" % index))


def run(library, out):
    """Wall seconds, seconds to the first reported file, peak RSS in bytes, lines reported."""
    os.makedirs(out)
    peak_file = out + ".peak"
    start = time.monotonic()
    first = None
    lines = 0
    # GNU time reports the child's own peak (in KiB), whatever ran before it.
    with subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", peak_file, PROGRAM, "--json", "--keep-folders",
                           "--no-skip-if-larger", "--out", out, library], stdout=subprocess.PIPE) as process:
        for _ in process.stdout:
            lines += 1
            if first is None:
                first = time.monotonic() - start
        process.wait()
    wall = time.monotonic() - start
    with open(peak_file) as stream:
        peak = int(stream.read().split()[-1]) * 1024
    os.remove(peak_file)
    return wall, first, peak, lines - 1


def main():
    counts = [int(arg) for arg in sys.argv[1:]] or [1000, 10000, 30000, 100000]
    counts = sorted(set([1000] + counts))
    subprocess.run([os.path.join(ROOT, "scripts", "build.sh"), "--target", "ostrel-compress"], check=True,
                   stdout=subprocess.DEVNULL)
    work = tempfile.mkdtemp(prefix="ostrel-memory-", dir=os.environ.get("TMPFS", "/dev/shm"))
    try:
        seed = os.path.join(work, "seed.jpg")
        subprocess.run(["vips", "black", seed + "[Q=90]", "16", "16", "--bands", "3"], check=True)
        print("%9s %9s %12s %12s %14s" % ("files", "wall s", "first file s", "peak RSS MB", "growth B/file"))
        reference = None
        for count in counts:
            library = os.path.join(work, "library")
            make_library(library, count, seed)
            wall, first, peak, reported = run(library, os.path.join(work, "out"))
            if reported != count:
                raise SystemExit("%d files reported of %d" % (reported, count))
            reference = reference or peak
            growth = (peak - reference) / count if count > 1000 else 0
            print("%9d %9.1f %12.2f %12.1f %14.0f" % (count, wall, first, peak / 1e6, growth), flush=True)
            shutil.rmtree(library)
            shutil.rmtree(os.path.join(work, "out"))
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
