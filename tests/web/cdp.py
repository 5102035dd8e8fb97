"""Headless Chromium driven through its DevTools protocol over a pipe.

No network port and no client library: Chromium's --remote-debugging-pipe
reads commands on file descriptor 3 and answers on 4, one JSON message per
NUL-terminated record. Used by the browser test (tests/web/) and the start-up
benchmark (bench/web-startup.sh).
"""
import json
import os
import selectors
import shutil
import subprocess
import tempfile
import time


class CdpError(Exception):
    pass


class Browser:
    """One headless Chromium with one page, opened on about:blank."""

    def __init__(self, width=540, height=960, profile=None, log_path=None):
        self.profile = profile or tempfile.mkdtemp(prefix="faceoff-chromium-")
        self.own_profile = profile is None
        to_child_r, self.to_child = os.pipe()
        self.from_child, from_child_w = os.pipe()
        args = [
            shutil.which("chromium") or "/usr/bin/chromium", "--headless=new", "--no-sandbox",
            "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--remote-debugging-pipe", f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
            "--no-first-run", "--no-default-browser-check", "--disable-extensions", "--mute-audio",
            "--autoplay-policy=no-user-gesture-required", "--disable-background-networking",
            "--disable-component-update", "--disable-sync",
            # The page is served on the loopback address; no other host is reached.
            "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "about:blank",
        ]
        log = open(log_path or os.devnull, "wb")

        def fds():
            # Through spare numbers first, in case a pipe already has 3 or 4.
            r, w = os.dup(to_child_r), os.dup(from_child_w)
            os.dup2(r, 3)
            os.dup2(w, 4)

        self.proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                     preexec_fn=fds, close_fds=False)
        log.close()
        os.close(to_child_r)
        os.close(from_child_w)
        os.set_blocking(self.from_child, False)
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.from_child, selectors.EVENT_READ)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next((t for t in targets if t["type"] == "page"), None)
        target_id = page["targetId"] if page else self.call("Target.createTarget", url="about:blank")["targetId"]
        self.target_id = target_id
        self.session = self.call("Target.attachToTarget", targetId=target_id, flatten=True)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        # The page gets exactly this size (the window's own includes no frame in headless, yet
        # may differ from what was asked).
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=False)

    def _read(self, timeout):
        for _ in self.selector.select(timeout):
            try:
                chunk = os.read(self.from_child, 1 << 20)
            except BlockingIOError:
                continue
            if not chunk:
                raise CdpError("Chromium closed its end of the pipe (did it crash? see its log)")
            self.buffer += chunk
        messages = []
        while b"\0" in self.buffer:
            raw, self.buffer = self.buffer.split(b"\0", 1)
            messages.append(json.loads(raw))
        return messages

    def call(self, method, timeout=30, **params):
        self.next_id += 1
        msg = {"id": self.next_id, "method": method, "params": params}
        if self.session and not method.startswith("Target."):
            msg["sessionId"] = self.session
        os.write(self.to_child, json.dumps(msg).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for m in self._read(max(0.0, deadline - time.monotonic())):
                if m.get("id") == self.next_id:
                    if "error" in m:
                        raise CdpError(f"{method}: {m['error'].get('message')}")
                    return m.get("result", {})
                if "method" in m:
                    self.events.append(m)
        raise CdpError(f"{method}: no answer within {timeout} s")

    def pump(self, seconds):
        """Collects events for `seconds`."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for m in self._read(max(0.0, deadline - time.monotonic())):
                if "method" in m:
                    self.events.append(m)

    def evaluate(self, expression, timeout=30):
        r = self.call("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                      awaitPromise=True)
        if "exceptionDetails" in r:
            raise CdpError(f"evaluating {expression!r}: {r['exceptionDetails'].get('text')}")
        return r.get("result", {}).get("value")

    def wait_for(self, expression, timeout, poll=0.1):
        """Polls a page expression until it is truthy; returns its value or None on time-out."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except CdpError:
                value = None
            if value:
                return value
            self.pump(poll)
        return None

    def navigate(self, url):
        """Opens `url`; the old page's title is cleared first, so no wait reads it as the new one's."""
        try:
            self.evaluate("document.title = ''")
        except CdpError:
            pass
        self.call("Page.navigate", url=url)

    def console_lines(self):
        """The page's console output and uncaught errors so far, in order."""
        lines = []
        for e in self.events:
            if e.get("method") == "Runtime.consoleAPICalled":
                p = e["params"]
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in p.get("args", []))
                lines.append(f"[{p.get('type')}] {text}")
            elif e.get("method") == "Runtime.exceptionThrown":
                d = e["params"]["exceptionDetails"]
                lines.append(f"[exception] {d.get('exception', {}).get('description') or d.get('text')}")
        return lines

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except (CdpError, OSError):
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        for fd in (self.to_child, self.from_child):
            try:
                os.close(fd)
            except OSError:
                pass
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
