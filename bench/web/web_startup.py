"""The measurements of bench/web-startup.sh (see there)."""
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import cdp  # noqa: E402

MAX_DOWNLOAD = 8 * 1000 * 1000
MAX_FIRST_FRAME_MS = 2000
MAX_FRAME_CPU_MS = 4.0


def sizes(web):
    """What the duel's page sends: the site's Brotli copies when there is a site, else gzip -9."""
    import glob
    total = 0
    rows = []
    site = os.path.join(web, "site")
    for name in ("faceoff.wasm", "faceoff.data", "faceoff.js", "faceoff.html"):
        raw = open(os.path.join(web, name), "rb").read()
        stem, ext = os.path.splitext(name)
        sent = glob.glob(os.path.join(site, f"{stem}.*{ext}.br")) + glob.glob(os.path.join(site, f"{name}.br"))
        packed = os.path.getsize(sent[0]) if sent else len(gzip.compress(raw, 9))
        total += packed
        rows.append((name, len(raw), packed))
    return total, rows


def data_contents(web):
    """The packed files by folder, from the loader's file list in faceoff.js."""
    import json
    import re
    js = open(os.path.join(web, "faceoff.js"), encoding="utf-8", errors="ignore").read()
    m = re.search(r'loadPackage\((\{"files".*?\})\)', js, re.S)
    if not m:
        return {}
    by_folder = {}
    for f in json.loads(m.group(1))["files"]:
        folder = "/".join(f["filename"].split("/")[:2])
        by_folder[folder] = by_folder.get(folder, 0) + f["end"] - f["start"]
    return by_folder


def serve(web):
    work = tempfile.mkdtemp(prefix="faceoff-web-bench-")
    port_file = os.path.join(work, "port")
    server = subprocess.Popen([os.path.join(ROOT, "scripts", "serve-web.py"), web, "--port", "0",
                               "--port-file", port_file], stdout=subprocess.DEVNULL,
                              env=dict(os.environ, SERVE_WEB_QUIET="1"))
    while not os.path.exists(port_file):
        if server.poll() is not None:
            raise SystemExit("web-startup: the loopback server did not start")
        time.sleep(0.05)
    return server, int(open(port_file).read())


def steady_cpu(url, scene):
    """Main-thread CPU per drawn frame over five seconds of a scene; True when over the target."""
    with cdp.Browser() as b:
        b.call("Performance.enable", timeSource="threadTicks")
        b.navigate(url)
        b.wait_for("faceoffStats.frames > 0", timeout=30)
        b.pump(3.0)  # past start-up work

        def sample():
            m = {x["name"]: x["value"] for x in b.call("Performance.getMetrics")["metrics"]}
            s = b.evaluate("({frames: faceoffStats.frames, busy: faceoffStats.busyMs})")
            return m, s
        m0, s0 = sample()
        b.pump(5.0)
        m1, s1 = sample()
    frames = s1["frames"] - s0["frames"]
    task_ms = (m1["TaskDuration"] - m0["TaskDuration"]) * 1000
    loop_ms = s1["busy"] - s0["busy"]
    per_frame = task_ms / max(frames, 1)
    print(f"Steady frames ({scene}): {frames / 5.0:.0f} per second; main-thread CPU {per_frame:.2f} ms per "
          f"drawn frame (all tasks; the game's frame itself {loop_ms / max(frames, 1):.2f} ms; "
          f"target at most {MAX_FRAME_CPU_MS} ms)")
    return per_frame > MAX_FRAME_CPU_MS or frames == 0


def main():
    web, scenes, runs = sys.argv[1], sys.argv[2].split(","), int(sys.argv[3])
    scene = scenes[0]
    failed = False
    total, rows = sizes(web)
    print("Download (as the site sends it: Brotli; gzip -9 without a site):")
    for name, raw, packed in rows:
        print(f"  {name:14} {raw / 1e6:7.2f} MB -> {packed / 1e6:6.2f} MB")
    print(f"  {'total':14} {'':10} {total / 1e6:6.2f} MB (target at most {MAX_DOWNLOAD / 1e6:.0f} MB)")
    for folder, size in sorted(data_contents(web).items(), key=lambda kv: -kv[1]):
        print(f"    .data {folder:16} {size / 1e6:6.2f} MB")
    failed |= total > MAX_DOWNLOAD

    server, port = serve(web)
    url = f"http://127.0.0.1:{port}/faceoff.html?scene={scene}"
    first_frames = []
    try:
        for _ in range(runs):
            with cdp.Browser() as b:
                b.navigate(url)
                ms = b.wait_for("faceoffStats.firstFrameMs >= 0 && faceoffStats.firstFrameMs", timeout=30)
                if not ms:
                    print("\n".join(b.console_lines()[-20:]))
                    raise SystemExit("web-startup: the page drew no frame within 30 s")
                first_frames.append(ms)
        first = statistics.median(first_frames)
        print(f"First frame from navigation ({scene}, cold, median of {runs}): {first:.0f} ms "
              f"(runs {', '.join(f'{v:.0f}' for v in first_frames)}; target at most {MAX_FIRST_FRAME_MS} ms)")
        failed |= first > MAX_FIRST_FRAME_MS

        for steady_scene in scenes:
            failed |= steady_cpu(f"http://127.0.0.1:{port}/faceoff.html?scene={steady_scene}", steady_scene)
    finally:
        server.terminate()
        server.wait()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
