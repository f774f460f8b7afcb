"""Headless Chromium driven as a player's tab: the page's console lines, the
real mouse and the picture on the screen, through the DevTools protocol on
a pipe (--remote-debugging-pipe: no port, no websocket).

    with Tab(profile, 1280, 720) as tab:
        tab.open("http://127.0.0.1:8080/?seed=3")
        tab.wait_for_line(lambda line: "consent" in line, 30)
        tab.click(640, 400)
        tab.screenshot("/tmp/consent.png")
"""
import base64
import json
import os
import shutil
import signal
import subprocess
import threading
import time


def chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise SystemExit("cdp: no chromium on PATH (scripts/install-deps installs it)")


def browser_flags(profile, extra=()):
    flags = [
        "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
        "--no-first-run", "--disable-background-networking", "--disable-component-update",
        "--disable-sync", "--no-default-browser-check", f"--user-data-dir={profile}",
        # A sound may start without a gesture only where the page asked for one.
        "--autoplay-policy=user-gesture-required",
    ]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium refuses to start as root with its sandbox
    return flags + list(extra)


class Tab:
    def __init__(self, profile, width=1280, height=720, extra=()):
        self.width, self.height = width, height
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()

        def pipes():  # the protocol's fds in the browser: it reads 3, writes 4
            # Through free numbers first: a pipe may already be 3 or 4.
            read, write = os.dup(to_browser_r), os.dup(from_browser_w)
            os.dup2(read, 3)
            os.dup2(write, 4)

        self.proc = subprocess.Popen(
            [chromium(), *browser_flags(profile, extra), "--remote-debugging-pipe",
             f"--window-size={width},{height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True,
            preexec_fn=pipes, close_fds=False)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.out = os.fdopen(to_browser_w, "wb", buffering=0)
        self.inp = os.fdopen(from_browser_r, "rb", buffering=0)
        self.next_id, self.replies, self.lines = 0, {}, []
        self.lock = threading.Condition()
        self.session = None
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        buffer = b""
        while True:
            chunk = self.inp.read(1 << 16)
            if not chunk:
                with self.lock:
                    self.replies["closed"] = True
                    self.lock.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                message, buffer = buffer.split(b"\0", 1)
                self._dispatch(json.loads(message))

    def _dispatch(self, msg):
        with self.lock:
            if "id" in msg:
                self.replies[msg["id"]] = msg
            elif msg.get("method") == "Runtime.consoleAPICalled":
                args = msg["params"].get("args", [])
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in args)
                self.lines.append((time.monotonic(), text))
            elif msg.get("method") == "Runtime.exceptionThrown":
                detail = msg["params"]["exceptionDetails"]
                self.lines.append((time.monotonic(), "page error: " + detail.get("exception", {}).get(
                    "description", detail.get("text", ""))))
            self.lock.notify_all()

    def call(self, method, params=None, timeout=60, session=True):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        msg = {"id": ident, "method": method, "params": params or {}}
        if session and self.session:
            msg["sessionId"] = self.session
        self.out.write(json.dumps(msg).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self.lock:
            while ident not in self.replies:
                if "closed" in self.replies:
                    raise RuntimeError(f"cdp: the browser went away during {method}")
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TimeoutError(f"cdp: no answer to {method} within {timeout} s")
                self.lock.wait(left)
            reply = self.replies.pop(ident)
        if "error" in reply:
            raise RuntimeError(f"cdp: {method}: {reply['error']}")
        return reply.get("result", {})

    def open(self, url):
        """Opens the address in the tab; returns the moment it was asked for."""
        if self.session is None:
            # The tab the browser opened with: a tab made beside it is in the
            # background, where the browser runs timers once a second.
            deadline = time.monotonic() + 30
            while True:
                pages = [t for t in self.call("Target.getTargets", session=False)["targetInfos"]
                         if t["type"] == "page"]
                if pages or time.monotonic() > deadline:
                    break
                time.sleep(0.1)
            target = pages[0]["targetId"]
            self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True},
                                     session=False)["sessionId"]
            self.call("Runtime.enable")
            self.call("Page.enable")
            self.call("Page.bringToFront")
            self.call("Emulation.setFocusEmulationEnabled", {"enabled": True})
            self.call("Emulation.setDeviceMetricsOverride",
                      {"width": self.width, "height": self.height, "deviceScaleFactor": 1, "mobile": False})
        started = time.monotonic()
        self.call("Page.navigate", {"url": url})
        return started

    def wait_for_line(self, test, timeout):
        """The first console line since the start that passes `test`, with its
        moment (time.monotonic), or None when none came within `timeout` s."""
        deadline = time.monotonic() + timeout
        seen = 0
        with self.lock:
            while True:
                for when, text in self.lines[seen:]:
                    if test(text):
                        return when, text
                seen = len(self.lines)
                left = deadline - time.monotonic()
                if left <= 0 or "closed" in self.replies:
                    return None
                self.lock.wait(min(left, 0.5))

    def text(self):
        with self.lock:
            return [text for _, text in self.lines]

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        return result.get("result", {}).get("value")

    def click(self, x, y):
        """A left click of the mouse, as a player's: moved there, pressed, released."""
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                   "buttons": 1 if kind == "mousePressed" else 0,
                                                   "clickCount": 1})
            time.sleep(0.05)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.call("Browser.close", session=False, timeout=5)
        except (RuntimeError, TimeoutError, OSError):
            pass
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(self.proc.pid, signal.SIGKILL)
            self.proc.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
