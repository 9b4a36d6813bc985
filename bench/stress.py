#!/usr/bin/env python3
"""Stress runs of ostrel-compress as a hostile or unlucky user would make them.

Each scenario is tried a number of times; a try "holds" when nothing was lost, nothing hung and the
report says what happened on disk. Prints one line per scenario: tried / held.

    bench/stress.py [--binary build/bin/ostrel-compress] [--runs N] [--only NAME ...]
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HANG_GUARD = 120  # seconds; only a hung run reaches it (--hang-guard)
notes = {}  # scenario name -> remark counts printed with its line


def vips(*args):
    subprocess.run(["vips", *map(str, args)], check=True, stdout=subprocess.DEVNULL)


def image(path, width, height, seed):
    """A noisy colour image; the seed makes images of one size differ."""
    work = Path(path).parent
    noise = work / f".noise{seed}.v"
    vips("gaussnoise", noise, width, height, "--sigma", 40 + seed, "--mean", 128)
    vips("bandjoin", f"{noise} {noise} {noise}", work / ".rgb.v")
    vips("cast", work / ".rgb.v", work / ".rgb8.v", "uchar")
    vips("copy", work / ".rgb8.v", path)
    for scratch in (noise, work / ".rgb.v", work / ".rgb8.v"):
        scratch.unlink()


def width_of(path):
    try:
        return int(subprocess.run(["vipsheader", "-f", "width", str(path)], capture_output=True, text=True,
                                  check=True).stdout)
    except (subprocess.CalledProcessError, ValueError):
        return 0


def reports(stdout):
    lines = [json.loads(line) for line in stdout.decode("utf-8", "surrogatepass").splitlines() if line.strip()]
    return [line for line in lines if "summary" not in line]


def finish(process):
    """Waits for the process; a hung one is killed with its group and the try counts as failed."""
    try:
        return process.communicate(timeout=HANG_GUARD)[0]
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        raise


def ended_by_interrupt(process, untouched):
    """Exit 130 (or 0 when the run was over before the signal); or death by the signal while the
    shared libraries were still loading, before any code of ours ran: then nothing may be touched."""
    if process.returncode == -signal.SIGINT:
        notes["died while loading"] = notes.get("died while loading", 0) + 1
        return untouched
    return process.returncode in (0, 130)


class Scenario:
    def __init__(self, binary, work):
        self.binary = binary
        self.work = Path(work)
        self.env = dict(os.environ, TMPDIR=str(self.work / "tmp"))

    def fresh(self):
        shutil.rmtree(self.work, ignore_errors=True)
        (self.work / "tmp").mkdir(parents=True)
        (self.work / "in").mkdir()
        return self.work / "in"

    def start(self, *args, stdout=subprocess.PIPE):
        # A process group of its own, as a shell gives a foreground job: Ctrl-C reaches the whole group.
        return subprocess.Popen([self.binary, *map(str, args)], stdout=stdout, stderr=subprocess.PIPE,
                                env=self.env, start_new_session=True)

    def run(self, *args):
        process = self.start(*args)
        out = finish(process)
        return process.returncode, out

    def leftovers(self, folder):
        names = [p.name for p in (self.work / "tmp").iterdir()]
        names += [p.name for p in Path(folder).rglob(".ostrel_write_*")]
        return names


def collisions(s, seed):
    """Two items of one run aiming at the same file: the later is skipped, no original is lost."""
    cases = [
        (["photo.jpg", "photo.webp"], ["--overwrite-originals"]),
        (["pic.jpg", "pic.png"], ["--format", "jpeg"]),
        (["pic.jpg", "pic.png"], ["--format", "jpeg", "--overwrite-originals"]),
        (["a/IMG_0001.jpg", "b/IMG_0001.jpg"], ["--out", "OUT"]),
    ]
    names, options = cases[seed % len(cases)]
    folder = s.fresh()
    out = s.work / "out"
    out.mkdir()
    widths = {}
    for index, name in enumerate(names):
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        image(folder / name, 64 + 32 * index, 48, index)
        widths[str(folder / name)] = 64 + 32 * index
    options = [str(out) if option == "OUT" else option for option in options]
    status, stdout = s.run("--json", "--no-skip-if-larger", *options, folder)
    done = [r for r in reports(stdout) if r["status"] == "completed"]
    held = status == 0 and len(done) == 1
    for report in done:
        held &= width_of(report["destination"]) == widths[os.path.normpath(report["file"])]
    return held


def png_bomb(s, seed):
    """A small PNG declaring 20000 x 20000 pixels is refused before the quantizer takes the memory."""
    folder = s.fresh()
    vips("black", folder / "bomb.v", 20000, 20000)
    vips("pngsave", folder / "bomb.v", folder / "bomb.png", "--compression", 9)
    (folder / "bomb.v").unlink()
    process = subprocess.run(["/usr/bin/time", "-f", "%M", s.binary, "--json", folder / "bomb.png"],
                             capture_output=True, env=s.env, timeout=HANG_GUARD)
    peak_kb = int(process.stderr.decode().strip().splitlines()[-1])
    [report] = reports(process.stdout)
    return report["status"] == "failed" and peak_kb < 400_000


def special_files(s, seed):
    """A pipe, a device behind a link, a socket, given by name: each fails at once, the run ends."""
    folder = s.fresh()
    image(folder / "photo.jpg", 64, 48, 0)
    os.mkfifo(folder / "pipe.jpg")
    os.symlink("/dev/zero", folder / "zero.jpg")
    os.symlink("/dev/zero", folder / "zero.png")
    status, stdout = s.run("--json", *[folder / n for n in ("pipe.jpg", "zero.jpg", "zero.png", "photo.jpg")])
    statuses = {Path(r["file"]).name: r["status"] for r in reports(stdout)}
    return status == 1 and statuses == {"pipe.jpg": "failed", "zero.jpg": "failed", "zero.png": "failed",
                                        "photo.jpg": "completed"}


def not_utf8(s, seed):
    """A name with the byte 0xFF, by argument and by scan: the report names the files on disk."""
    folder = s.fresh()
    source = os.fsencode(folder) + b"/p\xff.jpg"
    image(os.fsdecode(source), 64, 48, 0)
    held = True
    for args in ([os.fsdecode(source)], ["--overwrite-originals", os.fsdecode(source)], [folder]):
        status, stdout = s.run("--json", "--no-skip-if-larger", *args)
        [report] = reports(stdout)
        held &= status == 0 and report["status"] == "completed" and os.path.exists(os.fsencode(report["destination"]))
        held &= os.fsencode(report["file"]) == source
        for leftover in Path(folder).glob("*-min*"):
            leftover.unlink()
    return held


def interrupt_pngs(s, seed):
    """Ctrl-C at a random moment over PNGs: exit 130 (or 0 if it was over), no file reported failed,
    nothing temporary left, every written file complete."""
    folder = s.fresh()
    for index in range(4):
        image(folder / f"big{index}.png", 1000, 800, index)
    out = s.work / "out"
    out.mkdir()
    process = s.start("--json", "--speed", 1, "--no-skip-if-larger", "--out", out, folder)
    time.sleep(random.Random(seed).uniform(0.0, 3.0))
    os.killpg(process.pid, signal.SIGINT)
    stdout = finish(process)
    held = ended_by_interrupt(process, not list(out.iterdir())) and not s.leftovers(out)
    held &= all(r["status"] != "failed" for r in reports(stdout))
    held &= all(width_of(p) == 1000 for p in out.iterdir())
    return held


def interrupt_overwrite(s, seed):
    """Ctrl-C at a random moment while originals are replaced: the report lists exactly the originals
    that changed on disk as completed."""
    folder = s.fresh()
    for index in range(6):
        image(folder / f"photo{index}.jpg", 1200, 900, index)
    before = {p.name: p.read_bytes() for p in folder.iterdir()}
    process = s.start("--json", "--overwrite-originals", "--no-skip-if-larger", "--quality", 50, folder)
    time.sleep(random.Random(seed).uniform(0.0, 1.5))
    os.killpg(process.pid, signal.SIGINT)
    stdout = finish(process)
    completed = {Path(r["file"]).name for r in reports(stdout) if r["status"] == "completed"}
    changed = {name for name, data in before.items() if (folder / name).read_bytes() != data}
    return ended_by_interrupt(process, not changed) and completed == changed and not s.leftovers(folder)


def interrupt_at_start(s, seed):
    """SIGINT within the first 200 ms: the process ends as on any Ctrl-C (see ended_by_interrupt)."""
    folder = s.fresh()
    image(folder / "photo.jpg", 64, 48, 0)
    process = s.start("--json", folder)
    time.sleep(random.Random(seed).uniform(0.0, 0.2))
    process.send_signal(signal.SIGINT)
    finish(process)
    return ended_by_interrupt(process, not s.leftovers(folder) and not list(folder.glob("*-min*")))


def killed_then_rerun(s, seed):
    """SIGKILL at a random moment, then a later run into the same places removes our leftovers."""
    folder = s.fresh()
    for index in range(4):
        image(folder / f"big{index}.png", 1000, 800, index)
    process = s.start("--json", "--speed", 1, "--overwrite-originals", folder)
    time.sleep(random.Random(seed).uniform(0.2, 3.0))
    children = subprocess.run(["pgrep", "-P", str(process.pid)], capture_output=True, text=True).stdout.split()
    os.kill(process.pid, signal.SIGKILL)
    process.communicate()
    # Quantizers of the killed run end on their own; their files are then leftovers like any other.
    while any(Path(f"/proc/{pid}").exists() for pid in children):
        time.sleep(0.05)
    s.run("--json", "--speed", 10, "--overwrite-originals", folder)
    return not s.leftovers(folder)


def closed_output(s, seed):
    """"| head -1": the run ends as on Ctrl-C with status 141, instead of dying of SIGPIPE."""
    folder = s.fresh()
    for index in range(4):
        image(folder / f"big{index}.png", 800, 600, index)
    reader = subprocess.Popen(["head", "-n", "1"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL)
    process = s.start("--json", "--speed", 1, folder, stdout=reader.stdin)
    reader.stdin.close()
    finish(process)
    reader.wait()
    return process.returncode == 141 and not s.leftovers(folder)


SCENARIOS = [collisions, png_bomb, special_files, not_utf8, interrupt_pngs, interrupt_overwrite,
             interrupt_at_start, killed_then_rerun, closed_output]


def main():
    global HANG_GUARD
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=str(ROOT / "build" / "bin" / "ostrel-compress"))
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--only", nargs="*", default=[])
    parser.add_argument("--hang-guard", type=float, default=HANG_GUARD)
    options = parser.parse_args()
    HANG_GUARD = options.hang_guard
    with tempfile.TemporaryDirectory() as work:
        scenario = Scenario(options.binary, work)
        for run in SCENARIOS:
            if options.only and run.__name__ not in options.only:
                continue
            runs = 2 if run is png_bomb else options.runs
            held = 0
            for seed in range(runs):
                try:
                    held += bool(run(scenario, seed))
                except (subprocess.TimeoutExpired, ValueError, KeyError, json.JSONDecodeError):
                    pass  # hung, or a report that is not what it should be
            remarks = "".join(f"  ({count} {remark})" for remark, count in notes.items())
            notes.clear()
            print(f"{run.__name__:22} tried {runs:3}  held {held:3}{remarks}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
