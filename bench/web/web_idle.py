"""The measurements of bench/web-idle.sh (see there)."""
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from web_startup import serve  # noqa: E402

SECONDS = 10.0
SETTLE = 3.0
# An idle page may cost at most this share of the same page drawing every frame.
MAX_IDLE_SHARE = 0.3
TICKS = os.sysconf("SC_CLK_TCK")


def tree(pid):
    """pid and every process below it."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except OSError:
            continue
    out, todo = [], [pid]
    while todo:
        p = todo.pop()
        out.append(p)
        todo.extend(children.get(p, []))
    return out


def cpu_seconds(pids):
    total = 0
    for p in pids:
        try:
            with open(f"/proc/{p}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            continue
    return total / TICKS


def measure(url):
    """CPU seconds of every Chromium process over SECONDS of the page, and the frames it ran."""
    with cdp.Browser() as b:
        b.navigate(url)
        if not b.wait_for("typeof faceoffStats === 'object' && faceoffStats.frames > 0", 30):
            raise SystemExit("web-idle: the page drew no frame within 30 s")
        b.pump(SETTLE)
        pids = tree(b.proc.pid)
        frames0 = b.evaluate("faceoffStats.frames")
        before = cpu_seconds(pids)
        b.pump(SECONDS)
        used = cpu_seconds(tree(b.proc.pid)) - before
        frames = b.evaluate("faceoffStats.frames") - frames0
    return used, frames


def native(build, scene):
    """CPU seconds of the desktop game and its X server over SECONDS of the scene."""
    game = os.path.join(build, "faceoff")
    data = subprocess.run(["mktemp", "-d"], capture_output=True, text=True).stdout.strip()
    proc = subprocess.Popen(["xvfb-run", "-a", "-s", "-screen 0 740x1160x24", game, "--scene", scene,
                             "--window", "540x960", "--data-dir", data, "--seed", "7"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        time.sleep(SETTLE)
        pids = tree(proc.pid)
        before = cpu_seconds(pids)
        time.sleep(SECONDS)
        return cpu_seconds(tree(proc.pid)) - before
    finally:
        os.killpg(proc.pid, 15)
        proc.wait()


def spread(values):
    return f"min {min(values):.2f}, median {statistics.median(values):.2f}, max {max(values):.2f}"


def main():
    web, native_build, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
    server, port = serve(web)
    base = f"http://127.0.0.1:{port}/faceoff.html"
    idle, forced, duel, duel_native = [], [], [], []
    try:
        # Alternating, so a busy machine weighs on both sides alike.
        for _ in range(runs):
            used, frames = measure(f"{base}?scene=MainScene")
            idle.append(used)
            used, forced_frames = measure(f"{base}?scene=MainScene&redraw=1")
            forced.append(used)
            if native_build:
                used, _ = measure(f"{base}?scene=GamePlayScene&seed=7")
                duel.append(used)
                duel_native.append(native(native_build, "GamePlayScene"))
    finally:
        server.terminate()
        server.wait()
    share = statistics.median(idle) / max(statistics.median(forced), 1e-9)
    print(f"Chromium CPU seconds over {SECONDS:.0f} s on the menu, {runs} runs:")
    print(f"  idle (frames not drawn when nothing changed): {spread(idle)}")
    print(f"  forced to draw every frame (&redraw=1):       {spread(forced)}")
    print(f"  idle / forced (medians): {share:.2f} (target at most {MAX_IDLE_SHARE})")
    if duel:
        ratio = statistics.median(duel) / max(statistics.median(duel_native), 1e-9)
        print(f"During a duel, {SECONDS:.0f} s: Chromium {spread(duel)}; the desktop game and its X server "
              f"{spread(duel_native)}; browser / native (medians) {ratio:.2f}")
    return 1 if share > MAX_IDLE_SHARE else 0


if __name__ == "__main__":
    sys.exit(main())
