#!/usr/bin/python3
"""The browser build in a real browser, against the desktop build.

1. Records a short scripted duel (the native record_duel) and draws its
   count-down and its game-over dialog with the desktop build under Xvfb.
2. Serves the browser build on 127.0.0.1, opens it in headless Chromium with
   the same scene, seed and replay, and lets the page post the same two frames.
3. Compares each pair: same size, and after shrinking both by four (which
   evens out font rasterising) a small mean difference and few differing spots.
4. Opens the page with a language, reloads it without one, and checks that the
   stored language came back from the browser's storage.
5. The games: the index page lists every game the desktop's --help names, a
   game's page (?game=) stores in its own folder, an unknown game shows the index.

  browser_test.py --web-dir build-web --native-dir build [--out DIR] [--keep]

Prints one line per check and a closing 'N passed, N failed' line.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SEED = 7
WIDTH, HEIGHT = 540, 960
COUNTDOWN_FRAME = 100
# After shrinking by SHRINK: mean difference per channel (0-255) and the share
# of spots that differ by more than SPOT_DIFF in any channel.
SHRINK = 4
MAX_MEAN_DIFF = 6.0
SPOT_DIFF = 64
MAX_SPOT_SHARE = 0.02

results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(f"{'PASS' if ok else 'FAIL'}: {name}{': ' + detail if detail else ''}", flush=True)
    return ok


def wait_done(b, timeout):
    """Waits for the page's 'faceoff: done'; gives up early when it has drawn no frame in 30 s."""
    deadline = time.monotonic() + timeout
    started = time.monotonic()
    while time.monotonic() < deadline:
        state = b.wait_for("document.title === 'faceoff: done' ? 'done' : "
                           "(typeof faceoffStats === 'object' && faceoffStats.frames > 0 ? 'running' : '')", 1.0)
        if state == "done":
            return True
        if state != "running" and time.monotonic() - started > 30:
            print("browser-test: the page drew no frame in 30 s", flush=True)
            return False
    return False


def offline_settings(work):
    """Settings that keep the desktop runs' own downloads off: a test reaches no host but 127.0.0.1."""
    path = os.path.join(work, "offline-settings.json")
    with open(path, "w") as f:
        f.write('{"currency": {"ratesEndpoint": ""}, "firebase": {"analytics": {"measurementUrl": ""}}}')
    return path


def desktop_shot(native_dir, replay, frames, out_png, work):
    data_dir = tempfile.mkdtemp(prefix="desktop-", dir=work)
    cmd = ["xvfb-run", "-a", "-s", f"-screen 0 {WIDTH + 200}x{HEIGHT + 200}x24",
           os.path.join(native_dir, "faceoff"), "--scene", "GamePlayScene", "--seed", str(SEED),
           "--replay", replay, "--window", f"{WIDTH}x{HEIGHT}", "--frames", str(frames),
           "--screenshot", out_png, "--data-dir", data_dir, "--settings", offline_settings(work)]
    r = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
    if r.returncode != 0 or not os.path.exists(out_png):
        print(r.stdout + r.stderr, file=sys.stderr)
        raise SystemExit(f"browser-test: the desktop build did not draw frame {frames}")


def compare(name, desktop_png, web_png, work):
    if not os.path.exists(web_png):
        return check(f"{name}: the page drew the frame", False, f"no {web_png}")
    a = Image.open(desktop_png).convert("RGB")
    b = Image.open(web_png).convert("RGB")
    if not check(f"{name}: same size", a.size == b.size, f"desktop {a.size}, browser {b.size}"):
        return False
    size = (a.width // SHRINK, a.height // SHRINK)
    sa = a.resize(size, Image.BOX)
    sb = b.resize(size, Image.BOX)
    diff = ImageChops.difference(sa, sb)
    pixels = list(diff.getdata())
    mean = sum(sum(p) for p in pixels) / (3 * len(pixels))
    spots = sum(1 for p in pixels if max(p) > SPOT_DIFF) / len(pixels)
    ok = mean <= MAX_MEAN_DIFF and spots <= MAX_SPOT_SHARE
    if not ok:
        diff.point(lambda v: min(255, v * 4)).save(os.path.join(work, f"{name}-diff.png"))
    return check(f"{name}: looks like the desktop", ok,
                 f"mean difference {mean:.2f} (at most {MAX_MEAN_DIFF}), differing spots {spots:.2%} "
                 f"(at most {MAX_SPOT_SHARE:.0%})")


def start_server(web_dir, work, shots_dir):
    port_file = os.path.join(work, "port")
    env = dict(os.environ, SERVE_WEB_QUIET="1")
    server = subprocess.Popen([os.path.join(ROOT, "scripts", "serve-web.py"), web_dir, "--port", "0",
                               "--port-file", port_file, "--mount", f"/replays={work}", "--shots", shots_dir],
                              stdout=subprocess.DEVNULL, env=env)
    deadline = time.monotonic() + 10
    while not os.path.exists(port_file):
        if server.poll() is not None or time.monotonic() > deadline:
            raise SystemExit("browser-test: the loopback server did not start")
        time.sleep(0.05)
    return server, int(open(port_file).read())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--native-dir", default=os.path.join(ROOT, "build"))
    parser.add_argument("--out")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()
    web_dir = os.path.abspath(args.web_dir)
    native_dir = os.path.abspath(args.native_dir)
    for f in ("faceoff.html", "faceoff.js", "faceoff.wasm", "faceoff.data"):
        if not os.path.exists(os.path.join(web_dir, f)):
            raise SystemExit(f"browser-test: {web_dir}/{f} is missing: run `make web` first")
    work = os.path.abspath(args.out) if args.out else tempfile.mkdtemp(prefix="faceoff-web-test-")
    os.makedirs(work, exist_ok=True)
    shots = os.path.join(work, "shots")
    os.makedirs(shots, exist_ok=True)

    replay = os.path.join(work, "duel.jsonl")
    subprocess.run([os.path.join(native_dir, "record_duel"), replay, str(SEED), offline_settings(work)],
                   check=True, timeout=300)
    frames = sum(1 for _ in open(replay))
    gameover_frame = frames - 5
    print(f"browser-test: a duel of {frames} frames; shots at {COUNTDOWN_FRAME} and {gameover_frame}", flush=True)
    desktop_shot(native_dir, replay, COUNTDOWN_FRAME, os.path.join(work, "countdown-desktop.png"), work)
    desktop_shot(native_dir, replay, gameover_frame, os.path.join(work, "gameover-desktop.png"), work)

    server, port = start_server(web_dir, work, shots)
    base = f"http://127.0.0.1:{port}/faceoff.html"
    try:
        with cdp.Browser(WIDTH, HEIGHT, log_path=os.path.join(work, "chromium.log")) as b:
            url = (f"{base}?scene=GamePlayScene&seed={SEED}&replay=replays/duel.jsonl&window={WIDTH}x{HEIGHT}"
                   f"&shots=countdown@{COUNTDOWN_FRAME},gameover@{gameover_frame}")
            b.navigate(url)
            done = wait_done(b, frames / 20 + 60)
            with open(os.path.join(work, "console-duel.txt"), "w") as f:
                f.write("\n".join(b.console_lines()) + "\n")
            check("the page played the replay to its end", bool(done),
                  "" if done else "no 'faceoff: done' (console in console-duel.txt)")
            compare("countdown", os.path.join(work, "countdown-desktop.png"),
                    os.path.join(shots, "countdown.png"), work)
            compare("gameover", os.path.join(work, "gameover-desktop.png"),
                    os.path.join(shots, "gameover.png"), work)

            # A stored preference survives a reload.
            b.events.clear()
            b.navigate(f"{base}?scene=MainScene&lang=Ruski&shots=menu@30")
            stored = wait_done(b, 60)
            # Give the storage's write-back a moment beyond the game's own save.
            b.pump(1.0)
            b.navigate(f"{base}?scene=MainScene&shots=menu2@30")
            wait_done(b, 60)
            prefs = b.evaluate("(() => { try { return FS.readFile('/data/prefs.json', {encoding: 'utf8'}); }"
                               " catch (e) { return ''; } })()")
            with open(os.path.join(work, "console-reload.txt"), "w") as f:
                f.write("\n".join(b.console_lines()) + "\n")
            check("a reload keeps the stored language", bool(stored) and "Ruski" in (prefs or ""),
                  "the language came back" if prefs and "Ruski" in prefs else
                  f"prefs.json after the reload: {' '.join((prefs or '(none)').split())[:200]}")

            # Broken stored preferences: the game still starts, on defaults, and says so.
            b.evaluate("new Promise(done => { FS.writeFile('/data/prefs.json', '{\"jezik\": [broken');"
                       " FS.syncfs(false, () => done(true)); })")
            b.events.clear()
            b.navigate(f"{base}?scene=MainScene&shots=menu3@30")
            started = wait_done(b, 60)
            lines = b.console_lines()
            said = [line for line in lines if "Preference file" in line]
            check("broken stored preferences: the game starts and logs it", bool(started) and bool(said),
                  said[0] if said else "no log line about the preference file")

            # An unknown scene in the address: the first scene, and one line that names it.
            b.events.clear()
            b.navigate(f"{base}?scene=NoSuchScene&shots=first@30")
            started = wait_done(b, 60)
            said = [line for line in b.console_lines() if "NoSuchScene" in line]
            check("an unknown scene in the address starts the first scene with one log line",
                  bool(started) and len(said) == 1, f"{len(said)} lines name it")
            with open(os.path.join(work, "console-bad-input.txt"), "w") as f:
                f.write("\n".join(lines + b.console_lines()) + "\n")

            # The games: the index page lists every game the desktop has, a game's page keeps its
            # preferences in its own folder, and an unknown game shows the index.
            help_text = subprocess.run([os.path.join(args.native_dir, "faceoff"), "--help"],
                                       capture_output=True, text=True, timeout=60).stdout
            listed = help_text.split("Games (--game NAME):\n", 1)[-1].split("Scenes of", 1)[0]
            games = [line.split()[0] for line in listed.splitlines() if line.strip()]
            index = base.rsplit("/", 1)[0] + "/index.html"
            b.navigate(index)
            shown = b.wait_for("Array.from(document.querySelectorAll('#games a')).map(a => a.dataset.game)"
                               ".join(' ')", 20) or ""
            check("the index page lists every game", bool(games) and shown.split() == games,
                  f"desktop {games}, page {shown.split()}")
            b.navigate(f"{base}?game=tictactoe&shots=tictactoe@30")
            started = wait_done(b, 60)
            folders = b.evaluate("(() => { try { return FS.readdir('/data').join(' '); } catch (e) { return ''; } })()")
            check("a game's page keeps its preferences in its own folder",
                  bool(started) and "faceoff-tictactoe" in (folders or "").split(), folders or "no /data")
            b.navigate(f"{base}?game=chess")
            landed = b.wait_for("location.pathname.endsWith('/index.html') ? location.pathname : ''", 20)
            check("an unknown game in the address shows the index", bool(landed), landed or "stayed")
    finally:
        server.terminate()
        server.wait()
    passed, failed = results.count(True), results.count(False)
    print(f"browser-test: pictures and logs in {work}" if (args.keep or failed) else "", flush=True)
    if not (args.keep or failed or args.out):
        shutil.rmtree(work, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
