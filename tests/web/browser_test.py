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
6. Storage that fails: a corrupt record, a store that throws and a full quota
   each leave the game running, and a setting changed then is in IndexedDB on
   the next load.
7. The page hidden and shown: pause and focus change inside the handler, and
   the session's end is read from IndexedDB while the page is still hidden.
8. The site as a host serves it (build-web/site): the first visit's bytes
   over the wire are counted at the server and printed, the scenes of other
   builds find their pictures, and once the server is stopped a reload plays
   from the service worker's copy.

  browser_test.py --web-dir build-web --native-dir build [--out DIR] [--keep]

Prints one line per check and a closing 'N passed, N failed' line.
"""
import argparse
import os
import re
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
# What a first visit may bring over the wire, every file the service worker keeps included.
MAX_FIRST_VISIT_BYTES = 3 * 1000 * 1000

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


def start_server(web_dir, work, shots_dir, count_file):
    port_file = os.path.join(work, "port")
    # A folder kept from an earlier run (--out) holds that run's port.
    if os.path.exists(port_file):
        os.remove(port_file)
    env = dict(os.environ, SERVE_WEB_QUIET="1")
    server = subprocess.Popen([os.path.join(ROOT, "scripts", "serve-web.py"), web_dir, "--port", "0",
                               "--port-file", port_file, "--mount", f"/replays={work}", "--shots", shots_dir,
                               "--count", count_file],
                              stdout=subprocess.DEVNULL, env=env)
    deadline = time.monotonic() + 10
    while not os.path.exists(port_file):
        if server.poll() is not None or time.monotonic() > deadline:
            raise SystemExit("browser-test: the loopback server did not start")
        time.sleep(0.05)
    return server, int(open(port_file).read())


# IndexedDB as the page keeps it: the database is named after the data folder.
IDB_OPEN = ("new Promise((ok, fail) => { const r = indexedDB.open('/data'); r.onerror = () => fail(r.error);"
            " r.onsuccess = () => ok(r.result); })")


def idb_text(b, path):
    """The stored bytes of `path` as text, read from IndexedDB itself; None when absent."""
    return b.evaluate(f"{IDB_OPEN}.then(db => new Promise(ok => {{"
                      f" if (!db.objectStoreNames.contains('FILE_DATA')) {{ db.close(); return ok(null); }}"
                      f" const g = db.transaction(['FILE_DATA']).objectStore('FILE_DATA').get({path!r});"
                      f" g.onsuccess = () => {{ db.close(); const v = g.result;"
                      f" ok(v && v.contents ? new TextDecoder().decode(v.contents) : null); }};"
                      f" g.onerror = () => {{ db.close(); ok(null); }}; }}))")


def idb_put(b, path, value_js):
    """Stores the JavaScript value `value_js` under `path`, behind the game's back: from another
    page of the same server, since the game writes its own state over the store when its page closes."""
    origin = b.evaluate("location.origin")
    b.navigate(f"{origin}/favicon.png")
    b.wait_for("document.readyState === 'complete' && location.pathname === '/favicon.png'", 10)
    return b.evaluate(f"{IDB_OPEN}.then(db => new Promise((ok, fail) => {{"
                      f" const t = db.transaction(['FILE_DATA'], 'readwrite');"
                      f" t.objectStore('FILE_DATA').put({value_js}, {path!r});"
                      f" t.oncomplete = () => {{ db.close(); ok(true); }}; t.onabort = () => {{ db.close(); fail(t.error); }};"
                      f" }}))")


def stored_language(b):
    text = idb_text(b, "/data/prefs.json") or ""
    for name in ("Ruski", "Arapski", "Japanski", "Kineski", "Nemacki", "Turski"):
        if f'"{name}"' in text:
            return name
    return ""


def lines_with(b, fragment):
    return [line for line in b.console_lines() if fragment in line]


def wait_lines(b, fragment, timeout):
    """The console lines holding `fragment`, once there is one or `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = lines_with(b, fragment)
        if found:
            return found
        b.pump(0.2)
    return lines_with(b, fragment)


def open_refusing(b, base, languages, shot, refusals, error_name, message):
    """Opens the menu with the first of `languages` in a page whose IndexedDB refuses its first
    `refusals` writes with `error_name`; returns the script's identifier and the language set.
    Chromium now and then starts a document without the script; then the next language is set
    (the same one again would write nothing)."""
    identifier = b.call("Page.addScriptToEvaluateOnNewDocument", source=(
        f"(() => {{ window.faceoffRefusalsLeft = {refusals}; const put = IDBObjectStore.prototype.put;"
        f" IDBObjectStore.prototype.put = function () {{ if (window.faceoffRefusalsLeft > 0) {{"
        f" window.faceoffRefusalsLeft--; throw new DOMException({message!r}, {error_name!r}); }}"
        f" return put.apply(this, arguments); }}; }})()"))["identifier"]
    for language in languages:
        b.events.clear()
        b.navigate(f"{base}?scene=MainScene&lang={language}&shots={shot}@30")
        if not wait_done(b, 60):
            raise SystemExit(f"browser-test: the page with {language} drew no frame")
        if b.evaluate("typeof window.faceoffRefusalsLeft === 'number'"):
            break
        print("browser-test: the page started without the refusing script; once more", flush=True)
    # Whether the game has written yet depends on what the earlier pages left: a file of the game's
    # own folder written now makes sure the store is asked, and refuses.
    b.evaluate("(() => { FS.writeFile('/data/refusal-probe.txt', String(Date.now()));"
               " faceoffStorage.flushNow(); return true; })()")
    return identifier, language


def failing_storage_checks(b, base):
    """Each failure leaves the game running, and a setting changed meanwhile is stored on the next load."""

    # A record of another shape than the store's (its timestamp is no Date): set aside, the rest loads.
    idb_put(b, "/data/zz-corrupt.json", "{timestamp: 'yesterday', mode: 33188, contents: new Uint8Array([123])}")
    b.events.clear()
    b.navigate(f"{base}?scene=MainScene&lang=Kineski&shots=corrupt@30")
    started = wait_done(b, 60)
    said = lines_with(b, "zz-corrupt.json")
    check("a corrupt record: the game starts and sets it aside with one line",
          bool(started) and len(said) == 1, said[0] if said else "no line names it")
    b.events.clear()
    b.navigate(f"{base}?scene=MainScene&shots=corrupt2@30")
    started = wait_done(b, 60)
    gone = idb_text(b, "/data/zz-corrupt.json") is None
    aside = b.evaluate("new Promise(ok => { const r = indexedDB.open('/data-set-aside'); r.onsuccess = () => {"
                       " const db = r.result; if (!db.objectStoreNames.contains('records')) { db.close(); return ok(0); }"
                       " const c = db.transaction(['records']).objectStore('records').count();"
                       " c.onsuccess = () => { db.close(); ok(c.result); }; }; r.onerror = () => ok(0); })")
    check("a corrupt record: the next load has the changed setting, the record kept aside",
          bool(started) and stored_language(b) == "Kineski" and gone and aside >= 1,
          f"stored language {stored_language(b) or '(none)'}, record gone from the store: {gone}, set aside: {aside}")

    # A store whose writes throw for a while: one line, retried, and the setting arrives.
    throwing, language = open_refusing(b, base, ["Arapski", "Turski"], "throwing", 3, "UnknownError",
                                       "the test makes this store throw")
    # The game's first write may come after the page says it is done: wait for the refusal first.
    wait_lines(b, "refused the game's data", 20)
    recovered = b.wait_for("faceoffStorage.flushed().then(() => true, () => false)", 30, poll=0.5)
    refused = lines_with(b, "refused the game's data")
    check("a throwing store: the game plays on, one line, and the write is retried",
          bool(recovered) and len(refused) == 1,
          f"{len(refused)} lines about the refusal; written in the end: {bool(recovered)}")
    b.call("Page.removeScriptToEvaluateOnNewDocument", identifier=throwing)
    b.events.clear()
    b.navigate(f"{base}?scene=MainScene&shots=throwing2@30")
    started = wait_done(b, 60)
    check("a throwing store: the next load has the changed setting",
          bool(started) and stored_language(b) == language, f"stored language {stored_language(b) or '(none)'}")

    # A full quota: the browser refuses every write with QuotaExceededError until there is room (the
    # test's script makes room after four refusals; Chromium's quota override does not hold for a
    # page its service worker controls).
    full, language = open_refusing(b, base, ["Japanski", "Nemacki"], "full", 4, "QuotaExceededError",
                                   "the origin is over its quota")
    wait_lines(b, "storage is full", 20)
    recovered = b.wait_for("faceoffStorage.flushed().then(() => true, () => false)", 40, poll=0.5)
    said = lines_with(b, "storage is full")
    if len(said) != 1:
        # What the page said about its storage and how many refusals were left tell a refusal
        # that never came from one that was never reported.
        left = b.evaluate("String(window.faceoffRefusalsLeft)")
        print(f"browser-test: full quota: refusals left {left}; the page's storage lines:", flush=True)
        for line in b.console_lines():
            if "storage" in line.lower() or "stored" in line.lower():
                print(f"  {line}", flush=True)
    check("a full quota: the game plays on, one line, and the write goes in once there is room",
          bool(recovered) and len(said) == 1,
          f"{len(said)} lines about the full storage; written in the end: {bool(recovered)}")
    b.call("Page.removeScriptToEvaluateOnNewDocument", identifier=full)
    b.events.clear()
    b.navigate(f"{base}?scene=MainScene&shots=full2@30")
    started = wait_done(b, 60)
    check("a full quota: the next load has the changed setting",
          bool(started) and stored_language(b) == language, f"stored language {stored_language(b) or '(none)'}")


def session_end(b):
    """EndSessionTimestamp as stored in IndexedDB (0 when absent)."""
    text = idb_text(b, "/data/prefs.json") or ""
    m = re.search(r'"EndSessionTimestamp"\s*:\s*\{[^}]*"value"\s*:\s*"(-?\d+)"', text)
    return int(m.group(1)) if m else 0


def levels_checks(b):
    """The game's lines reach the console by their level: info as log, warnings as warn."""
    lines = b.console_lines()
    info = [line for line in lines if "] [info] " in line]
    warnings = [line for line in lines if "] [warning] " in line]
    wrong = [line for line in info if not line.startswith("[log]")] + \
            [line for line in warnings if not line.startswith("[warning]")]
    check("log lines reach the console by their level", bool(info) and bool(warnings) and not wrong,
          f"{len(info)} info, {len(warnings)} warnings; at the wrong level: {wrong[:2]}")


def set_hidden(b, hidden):
    """Hides the page as another tab in front of it would, or brings it back; True when it is so."""
    if hidden:
        b.other_tab = b.call("Target.createTarget", url="about:blank", background=False)["targetId"]
        b.call("Target.activateTarget", targetId=b.other_tab)
    else:
        b.call("Target.closeTarget", targetId=b.other_tab)
        b.call("Target.activateTarget", targetId=b.target_id)
        b.call("Page.bringToFront")
    want = "hidden" if hidden else "visible"
    return b.wait_for(f"document.visibilityState === '{want}'", 5, poll=0.05) is not None


def lifecycle_checks(b, base):
    """Hidden: focus lost and paused inside the handler, the session's end stored; shown: resumed."""
    b.events.clear()
    b.navigate(f"{base}?scene=GamePlayScene&seed={SEED}")
    running = b.wait_for("faceoffStats.frames > 60 && faceoffStats.focused === true", 60)
    before = session_end(b)
    page_hidden = set_hidden(b, True)
    # Read in the same task as the hiding: nothing after the handler has run yet.
    state = b.evaluate("JSON.stringify([document.visibilityState, faceoffStats.paused, faceoffStats.focused])")
    after = session_end(b)
    still_hidden = b.evaluate("document.visibilityState")
    check("the page hidden: paused and focus lost inside the handler",
          bool(running) and page_hidden and state == '["hidden",true,false]', f"state {state}")
    check("the page hidden: the session's end is in IndexedDB while it is hidden",
          after != 0 and after != before and still_hidden == "hidden",
          f"EndSessionTimestamp {before} before, {after} while {still_hidden}")
    set_hidden(b, False)
    state = b.evaluate("JSON.stringify([document.visibilityState, faceoffStats.paused, faceoffStats.focused])")
    frames = b.evaluate("faceoffStats.frames")
    drawing = b.wait_for(f"faceoffStats.frames > {frames} + 10", 10)
    check("the page shown: resumed and focused at once, and it plays on",
          state == '["visible",false,true]' and bool(drawing), f"state {state}")


def first_visit_checks(b, count_file):
    """Every byte the server sent for the first visit (a played duel, then the service worker's
    copies), counted at the server; the test's own replay is left out."""
    kept = b.wait_for("navigator.serviceWorker.ready.then(r => !!r.active)", 30)
    b.pump(2.0)
    sent, requests, groups = 0, 0, []
    for line in open(count_file):
        path, _, size = line.strip().rpartition(" ")
        if path.startswith("/replays/"):
            continue
        sent += int(size)
        requests += 1
        if re.match(r"/faceoff-(?!sw\.js)", path):
            groups.append(path)
    print(f"browser-test: first visit: {sent} bytes over the wire ({sent / 1e6:.2f} MB, {requests} answers)",
          flush=True)
    check("the first visit keeps the page for offline play (service worker)", bool(kept))
    check("the duel's page loads no other build's pictures", not groups, ", ".join(groups))
    check("the first visit fits a phone network", sent <= MAX_FIRST_VISIT_BYTES,
          f"{sent / 1e6:.2f} MB (at most {MAX_FIRST_VISIT_BYTES / 1e6:.0f} MB)")


def other_builds_checks(b, base):
    """A scene whose pictures are packed apart finds every one of them."""
    for scene in ("TicTacToe", "Practice", "Composer"):
        b.events.clear()
        b.navigate(f"{base}?scene={scene}&shots={scene.lower()}@60")
        started = wait_done(b, 60)
        missing = lines_with(b, "not found")
        check(f"{scene} finds its pictures", bool(started) and not missing, "; ".join(missing[:3]))
    # A game's own page: its pictures, and a manifest that installs it as an app of its own.
    b.events.clear()
    b.navigate(f"{base}?game=race&shots=race@60")
    started = wait_done(b, 60)
    missing = lines_with(b, "not found")
    manifest = b.evaluate("fetch(document.getElementById('manifest').href).then(r => r.json())"
                          ".then(m => m.name + ' | ' + m.start_url, () => '')")
    check("the race's page finds its pictures and installs as the race",
          bool(started) and not missing and manifest == "Picture Race | faceoff.html?game=race",
          f"manifest {manifest!r}; {'; '.join(missing[:3])}")


def offline_checks(b, base, server):
    """With the server stopped, a reload plays from the service worker's copy."""
    server.terminate()
    server.wait()
    b.events.clear()
    b.navigate(f"{base}?scene=GamePlayScene&seed={SEED}&frames=120")
    done = wait_done(b, 60)
    frames = b.evaluate("typeof faceoffStats === 'object' ? faceoffStats.frames : 0")
    check("offline, a reload plays", bool(done) and frames >= 120, f"{frames} frames drawn")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web-dir", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--native-dir", default=os.path.join(ROOT, "build"))
    parser.add_argument("--out")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()
    web_dir = os.path.abspath(args.web_dir)
    native_dir = os.path.abspath(args.native_dir)
    site = os.path.join(web_dir, "site")
    if not os.path.exists(os.path.join(site, "faceoff.html")):
        raise SystemExit(f"browser-test: {site}/faceoff.html is missing: run `make web` first")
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

    count_file = os.path.join(work, "bytes-sent.txt")
    if os.path.exists(count_file):
        os.remove(count_file)
    server, port = start_server(site, work, shots, count_file)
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
            first_visit_checks(b, count_file)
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
            idb_put(b, "/data/prefs.json", "{timestamp: new Date(), mode: 33188,"
                    " contents: new TextEncoder().encode('{\"jezik\": [broken')}")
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

            levels_checks(b)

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

            failing_storage_checks(b, base)
            with open(os.path.join(work, "console-storage.txt"), "w") as f:
                f.write("\n".join(b.console_lines()) + "\n")
            lifecycle_checks(b, base)
            with open(os.path.join(work, "console-lifecycle.txt"), "w") as f:
                f.write("\n".join(b.console_lines()) + "\n")
            other_builds_checks(b, base)
            offline_checks(b, base, server)
            with open(os.path.join(work, "console-offline.txt"), "w") as f:
                f.write("\n".join(b.console_lines()) + "\n")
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
