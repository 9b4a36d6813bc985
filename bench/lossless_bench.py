#!/usr/bin/env python3
"""The lossless pass against the tools that do the same work directly, in the same run.

PNG: our re-deflate (libdeflate 12, the stream's own filters) against `zopflipng -m` and
`optipng -o2`, on pngquant's outputs and on PNGs the lossy path skips. JPEG: our coefficient
transcode against `jpegtran -copy all -optimize -progressive`. Every tool runs as a child process
and is measured alike: bytes saved, and CPU seconds (user + system, getrusage) per MB of input; the
machine is shared, so CPU time, not wall time, is the fair measure. Each output is decoded and
checked pixel for pixel against its input.

  bench/lossless_bench.py [PHOTOS] [SCREENSHOTS] [--no-zopfli-on-skipped]     (OSTREL_BUILD_DIR: the build folder)

zopflipng takes about 400 CPU-s per MB of truecolour photo; the last flag leaves it out of that set.
"""
import os
import resource
import subprocess
import sys
import tempfile
from pathlib import Path

root = Path(__file__).resolve().parent.parent
build = Path(os.environ.get("OSTREL_BUILD_DIR", root / "build"))
counts = [a for a in sys.argv[1:] if not a.startswith("--")]
photos = int(counts[0]) if len(counts) > 0 else 4
screenshots = int(counts[1]) if len(counts) > 1 else 4
zopfli_on_skipped = "--no-zopfli-on-skipped" not in sys.argv


def child_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run(command):
    before = child_cpu()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return child_cpu() - before


def same_pixels(a, b):
    """Decoded with libvips, the largest absolute difference over all bands is 0."""
    diff, absolute = f"{b}.diff.v", f"{b}.abs.v"
    result = subprocess.run(["sh", "-c", 'vips subtract "$1" "$2" "$3" && vips abs "$3" "$4" && vips max "$4"', "sh",
                             str(a), str(b), diff, absolute], capture_output=True, text=True)
    for leftover in (diff, absolute):
        Path(leftover).unlink(missing_ok=True)
    return result.returncode == 0 and float(result.stdout.strip()) == 0.0


def tools(kind, with_zopfli=True):
    repack = str(build / "bin" / "lossless_repack")
    if kind == "png":
        chosen = {"ours (libdeflate 12)": lambda i, o: [repack, i, o],
                  "zopflipng -m": lambda i, o: ["zopflipng", "-m", "-y", i, o],
                  "optipng -o2": lambda i, o: ["optipng", "-quiet", "-o2", "-out", o, i]}
        if not with_zopfli:
            del chosen["zopflipng -m"]
        return chosen
    return {"ours (coefficients)": lambda i, o: [repack, i, o],
            "jpegtran -optimize -progressive": lambda i, o: ["jpegtran", "-copy", "all", "-optimize", "-progressive",
                                                             "-outfile", o, i]}


def measure(label, files, kind, work, with_zopfli=True):
    total_in = sum(f.stat().st_size for f in files)
    print(f"\n{label}: {len(files)} files, {total_in / 1e6:.2f} MB")
    print(f"  {'tool':34} {'bytes':>11} {'saved':>7} {'CPU-s/MB':>9} {'vs ours':>8}  pixels")
    results = {}
    for name, command in tools(kind, with_zopfli).items():
        out_bytes, cpu, identical = 0, 0.0, True
        for f in files:
            out = work / f"{name.split()[0]}-{f.name}"
            out.unlink(missing_ok=True)
            cpu += run(command(str(f), str(out)))
            # A tool that cannot do better may leave the input as it is; count that as no saving.
            size = out.stat().st_size if out.exists() else f.stat().st_size
            out_bytes += min(size, f.stat().st_size)
            identical &= (not out.exists()) or same_pixels(f, out)
        results[name] = (out_bytes, cpu)
        ours_cpu = next(iter(results.values()))[1]
        print(f"  {name:34} {out_bytes:11d} {100 * (1 - out_bytes / total_in):6.1f}% {cpu / (total_in / 1e6):9.3f}"
              f" {cpu / ours_cpu if ours_cpu else 0:7.2f}x  {'identical' if identical else 'DIFFER'}")


def main():
    for tool in ["zopflipng", "optipng", "jpegtran", "pngquant", "vips"]:
        if subprocess.run(["sh", "-c", f"command -v {tool}"], capture_output=True).returncode != 0:
            sys.exit(f"{tool} is missing (apt-get install zopfli optipng for the comparison tools)")
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        corpus = work / "corpus"
        corpus.mkdir()
        subprocess.run([str(build / "bin" / "make_corpus"), str(corpus), str(photos), str(screenshots), "1600", "1200"],
                       check=True)
        # Photos as truecolour PNGs too: the kind pngquant cannot bring within its quality range.
        for jpeg in sorted(corpus.glob("photo*.jpg")):
            subprocess.run(["vips", "copy", str(jpeg), str(corpus / (jpeg.stem + ".png"))], check=True)
        quantized, skipped = [], []
        for png in sorted(corpus.glob("*.png")):
            out = work / f"pq-{png.name}"
            status = subprocess.run(["pngquant", "--force", "--strip", "--speed", "4", "--quality", "65-80",
                                     "--output", str(out), "256", "--", str(png)]).returncode
            if status == 0 and out.stat().st_size < png.stat().st_size:
                quantized.append(out)
            else:
                skipped.append(png)
        measure("pngquant outputs (balanced preset)", quantized, "png", work)
        if skipped:
            measure("PNGs the lossy path skips", skipped, "png", work, zopfli_on_skipped)
        measure("camera JPEGs (Q 92, standard tables)", sorted(corpus.glob("photo*.jpg")), "jpeg", work)


if __name__ == "__main__":
    main()
