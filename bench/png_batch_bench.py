#!/usr/bin/env python3
"""A whole PNG batch through ostrel-compress against direct pngquant on the same files, in the same run.

Variants, run in turn in each round so that load from elsewhere hits them alike: `pngquant` itself
with the engine's default arguments, two files at a time; `ostrel-compress` with `--no-lossless`; and
`ostrel-compress` with the lossless pass at each `--encoder-speed`. Every variant runs pinned to the
same two CPUs (`taskset`), as on a 2-core machine: on a large machine the batch and pngquant's own
threads would otherwise spread over idle cores and hide what the pass costs. Reported per corpus: the
median wall time and CPU seconds (user + system of all child processes) over ROUNDS, each as a ratio
to direct pngquant, and the bytes kept (a file without a smaller result counts as its original)
against pngquant's. Then each speed's results are checked pixel for pixel by ImageMagick's `compare`:
each must have the pixels of pngquant's own result or of the original (the batch keeps the original
where pngquant's result is no smaller, and the pass may still shrink it), both made once more, unpinned
and with OMP_NUM_THREADS=1 alike, as the timed rounds ran pngquant with other thread counts.

  bench/png_batch_bench.py [FOLDER...]
      ROUNDS=5 PHOTOS=4 SCREENSHOTS=12 (the synthetic corpus; SYNTHETIC=0 leaves it out)
      CPUS=2,3: the CPUs every variant is pinned to (default: the third and fourth this process may
          use, else the first two); CPUS=all pins nothing
      OSTREL_BUILD_DIR: the build folder
      BASELINE_BUILD_DIR: another build (of an older commit, say) whose ostrel-compress is measured
          alongside at the default encoder speed, in the same rounds

The folders are the real corpus (their PNGs, not their subfolders); the synthetic one is made by
bench/make_corpus.cpp: screenshot-like PNGs and camera-like photos saved as PNG.
"""
import concurrent.futures
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

root = Path(__file__).resolve().parent.parent
build = Path(os.environ.get("OSTREL_BUILD_DIR", root / "build"))
rounds = int(os.environ.get("ROUNDS", "5"))
photos, screenshots = os.environ.get("PHOTOS", "4"), os.environ.get("SCREENSHOTS", "12")
compress = str(build / "bin" / "ostrel-compress")
baseline = os.environ.get("BASELINE_BUILD_DIR")
speeds = ["faster", "balanced", "smaller"]


def pinned_cpus():
    chosen = os.environ.get("CPUS")
    if chosen:
        return None if chosen == "all" else chosen
    cpus = sorted(os.sched_getaffinity(0))
    return ",".join(map(str, cpus[2:4] if len(cpus) >= 4 else cpus[:2]))


pinned = pinned_cpus()
pinning = ["taskset", "-c", pinned] if pinned else []


def child_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def pngquant_direct(files, out, cpus=pinning, environment=None):
    """The engine's default pngquant call, two files at a time; 99 (quality not reached) is no error."""
    script = ('pngquant --force --strip --speed 4 --quality 65-80 --output "$1/$(basename "$0" .png)-min.png"'
              ' 256 -- "$0" || [ $? -eq 99 ]')
    listing = b"\0".join(str(f).encode() for f in files)
    subprocess.run([*cpus, "xargs", "-0", "-P2", "-I{}", "sh", "-c", script, "{}", str(out)], input=listing,
                   check=True, env=environment)


def ours(arguments, program=compress, cpus=pinning, environment=None):
    def run(files, out):
        subprocess.run([*cpus, program, "--quiet", "--out", str(out), *arguments, *map(str, files)], check=True,
                       stdout=subprocess.DEVNULL, env=environment)
    return run


def kept_bytes(files, out):
    """Per source: its result when there is a smaller one, else the original."""
    total = 0
    for f in files:
        result = out / f"{f.stem}-min.png"
        original = f.stat().st_size
        total += min(result.stat().st_size, original) if result.exists() else original
    return total


def same_pixels(pair):
    """ImageMagick counts the pixels that differ in any channel (at 16 bits): none."""
    result = subprocess.run(["compare", "-metric", "AE", str(pair[0]), str(pair[1]), "null:"], capture_output=True,
                            text=True)
    return result.returncode == 0 and result.stderr.strip() == "0"


def differing(files, quantized, repacked):
    """Sources whose lossless result decodes to the pixels of neither pngquant's result nor the source:
    the pass re-packs whichever the batch keeps, the source where pngquant's result is no smaller."""
    def kept_pixels(source):
        result = repacked / f"{source.stem}-min.png"
        reference = quantized / f"{source.stem}-min.png"
        return (reference.exists() and same_pixels((reference, result))) or same_pixels((source, result))

    written = [f for f in files if (repacked / f"{f.stem}-min.png").exists()]
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        return [f.name for f, same in zip(written, pool.map(kept_pixels, written)) if not same]


def measure(label, files, work):
    variants = {"pngquant (direct)": pngquant_direct, "ours --no-lossless": ours(["--no-lossless"])}
    variants.update({f"ours --encoder-speed {s}": ours(["--encoder-speed", s]) for s in speeds})
    if baseline:
        variants["baseline (default speed)"] = ours([], str(Path(baseline) / "bin" / "ostrel-compress"))
    walls = {name: [] for name in variants}
    cpus = {name: [] for name in variants}
    outs = {name: work / f"out-{i}" for i, name in enumerate(variants)}
    for _ in range(rounds):
        for name, run in variants.items():
            shutil.rmtree(outs[name], ignore_errors=True)
            outs[name].mkdir()
            cpu, start = child_cpu(), time.monotonic()
            run(files, outs[name])
            walls[name].append(time.monotonic() - start)
            cpus[name].append(child_cpu() - cpu)

    total_in = sum(f.stat().st_size for f in files)
    print(f"\n{label}: {len(files)} files, {total_in / 1e6:.2f} MB, {rounds} rounds, medians,"
          f" CPUs {pinned or 'all'}")
    print(f"  {'variant':28} {'wall s':>7} {'ratio':>6} {'CPU s':>7} {'ratio':>6} {'bytes':>11} {'vs pngquant':>11}")
    reference = "pngquant (direct)"
    base_wall, base_cpu = statistics.median(walls[reference]), statistics.median(cpus[reference])
    base_bytes = kept_bytes(files, outs[reference])
    for name in variants:
        wall, cpu = statistics.median(walls[name]), statistics.median(cpus[name])
        kept = kept_bytes(files, outs[name])
        print(f"  {name:28} {wall:7.2f} {wall / base_wall:5.2f}x {cpu:7.2f} {cpu / base_cpu:5.2f}x {kept:11d}"
              f" {100 * (kept / base_bytes - 1):+10.1f}%", flush=True)
    check_pixels(files, work)


def check_pixels(files, work):
    single_thread = dict(os.environ, OMP_NUM_THREADS="1")
    runs = {"pngquant": lambda files, out: pngquant_direct(files, out, [], single_thread)}
    runs.update({speed: ours(["--encoder-speed", speed], cpus=[], environment=single_thread) for speed in speeds})
    outs = {}
    for name, run in runs.items():
        outs[name] = work / f"check-{name}"
        shutil.rmtree(outs[name], ignore_errors=True)
        outs[name].mkdir()
        run(files, outs[name])
    for speed in speeds:
        bad = differing(files, outs["pngquant"], outs[speed])
        print(f"  pixels at {speed}: " + ("identical" if not bad else "DIFFER: " + " ".join(bad)), flush=True)


def copied_pngs(folders, into):
    """The folders' PNGs in one folder, renamed where two share a name."""
    into.mkdir()
    for n, folder in enumerate(folders):
        for png in sorted(Path(folder).glob("*.png")):
            target = into / png.name
            if target.exists():
                target = into / f"{n}-{png.name}"
            shutil.copyfile(png, target)
    return sorted(into.glob("*.png"))


def main():
    for tool in ["pngquant", "vips", "compare", "xargs"] + pinning[:1]:
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is missing")
    subprocess.run([str(root / "scripts" / "build.sh"), "--target", "ostrel-compress", "make_corpus"], check=True,
                   stdout=subprocess.DEVNULL)
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        if sys.argv[1:]:
            measure("real PNGs", copied_pngs(sys.argv[1:], work / "real"), work)
        if os.environ.get("SYNTHETIC") == "0":
            return
        synthetic = work / "synthetic"
        subprocess.run([str(build / "bin" / "make_corpus"), str(synthetic), photos, screenshots, "1600", "1200"], check=True,
                       stdout=subprocess.DEVNULL)
        for jpeg in sorted(synthetic.glob("photo*.jpg")):
            subprocess.run(["vips", "copy", str(jpeg), str(synthetic / (jpeg.stem + ".png"))], check=True)
            jpeg.unlink()
        measure("synthetic PNGs (make_corpus)", sorted(synthetic.glob("*.png")), work)


if __name__ == "__main__":
    main()
