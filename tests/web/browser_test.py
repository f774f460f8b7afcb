#!/usr/bin/env python3
"""The browser build against the native one, in headless Chromium.

    tests/web/browser_test.py <build-web folder> <native gobble> [TestClass[.test] ...]

- a seeded autopilot run prints the same lines, byte for byte, in the page as
  natively, from the first scene and straight into a map;
- the progress of a match played in the page is still there when the browser
  is closed and opened again, and it is the progress the native game keeps;
- the page is played with the mouse, consent to game over, its sound waiting
  for the first click, and what it shows looks like the native window.

The screenshots taken are left in <build-web folder>/screenshots to look at.
"""
import base64
import functools
import http.server
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "web"))
import importlib.machinery  # noqa: E402
import importlib.util  # noqa: E402

_loader = importlib.machinery.SourceFileLoader("run_page", str(Path(__file__).resolve().parents[2] / "web" / "run-page"))
_spec = importlib.util.spec_from_loader("run_page", _loader)
run_page = importlib.util.module_from_spec(_spec)
_loader.exec_module(run_page)
import cdp  # noqa: E402
import serve  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
import pictures  # noqa: E402

WEB, NATIVE = None, None


def native(*args):
    out = subprocess.run([NATIVE, *args], capture_output=True, text=True, timeout=300)
    return out.returncode, out.stdout


def page(query, **kw):
    code, lines = run_page.run_page(query, WEB, timeout=240, **kw)
    out = "".join(text + "\n" for kind, text in lines if kind == "out")
    errors = "\n".join(text for kind, text in lines if kind == "err")
    return code, out, errors


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class SameGame(unittest.TestCase):
    def test_lines_match_the_native_run(self):
        cases = [
            ("headless=1&seed=4&autoplay=1&matches=1&from-start=1", ["--from-start"]),
            ("headless=1&seed=7&autoplay=1&matches=2&mode=battle&map=SciFi", ["--mode=battle", "--map=SciFi"]),
        ]
        for query, extra in cases:
            seed, matches = query.split("seed=")[1].split("&")[0], query.split("matches=")[1].split("&")[0]
            with self.subTest(query=query):
                want_code, want = native("--headless", "--autoplay", f"--seed={seed}", f"--matches={matches}", *extra)
                code, got, errors = page(query)
                self.assertEqual(code, want_code, errors)
                self.assertIn('"event":"match_end"', want)
                self.assertEqual(got, want)

    def test_refused_option_is_an_error_as_natively(self):
        code, _, errors = page("headless=1&matches=0")
        self.assertEqual(code, native("--headless", "--matches=0")[0])
        self.assertNotEqual(code, 0)
        self.assertIn("matches", errors)


class ProgressInTheBrowsersStorage(unittest.TestCase):
    def test_progress_survives_closing_the_browser(self):
        with tempfile.TemporaryDirectory() as profile, tempfile.TemporaryDirectory() as disk:
            port = free_port()
            play = "headless=1&seed=4&autoplay=1&matches=1&data-dir=/data/gobble-arena"
            code, _, errors = page(play, profile=profile, port=port)
            self.assertEqual(code, 0, errors)
            # A new browser on the same profile and origin: a closed tab opened again.
            code, got, errors = page("print-progress=1&data-dir=/data/gobble-arena", profile=profile, port=port)
            self.assertEqual(code, 0, errors)
            folder = f"--data-dir={disk}/p"
            self.assertEqual(native("--headless", "--autoplay", "--seed=4", "--matches=1", folder)[0], 0)
            _, want = native("--print-progress", folder)
            self.assertIn('"gamesPlayed": 1', want)
            self.assertEqual(got, want)


class Served:
    """build-web/ on a port of its own for one test."""

    def __enter__(self):
        handler = functools.partial(serve.Handler, directory=str(WEB))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()


def native_screenshot(path, *args):
    """The native window's picture of the same thing, on Mesa's software GL."""
    xvfb = shutil.which("xvfb-run")
    if not xvfb:
        raise unittest.SkipTest("no xvfb-run for the native window (scripts/install-deps installs it)")
    with tempfile.TemporaryDirectory() as data:
        env = {**os.environ, "LIBGL_ALWAYS_SOFTWARE": "1"}
        out = subprocess.run([xvfb, "-a", "-s", "-screen 0 1280x720x24", NATIVE, "--screenshot", path,
                              "--window", "1280x720", f"--data-dir={data}/d", *args],
                             capture_output=True, text=True, timeout=300, env=env)
    if out.returncode != 0:
        raise AssertionError(f"native screenshot failed: {out.stderr}")


# The buttons a player clicks, where a 1280x720 page draws them.
ACCEPT, PLAY = (841, 540), (640, 636)


class PlayedWithTheMouse(unittest.TestCase):
    def setUp(self):
        self.shots = Path(WEB) / "screenshots"
        self.shots.mkdir(exist_ok=True)

    def looks_drawn(self, name):
        """The page's picture: the page's size, and not one colour."""
        size, cells = pictures.grid(self.shots / name)
        self.assertEqual(size, (1280, 720), name)
        self.assertGreater(pictures.spread(cells), 8, f"{name} is blank")
        return cells

    def looks_like_native(self, name, *args):
        cells = self.looks_drawn(name)
        native = self.shots / f"native-{name}"
        native_screenshot(str(native), *args)
        likeness = pictures.similarity(cells, pictures.grid(native)[1])
        print(f"{name}: {likeness:.3f} alike the native window's", file=sys.stderr)
        return likeness

    def wait(self, tab, what, timeout=90):
        found = tab.wait_for_line(lambda line: what in line, timeout)
        self.assertIsNotNone(found, f"no {what!r} in the page's console:\n" + "\n".join(tab.text()[-20:]))
        return found

    def test_consent_menu_and_battle(self):
        audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        with Served() as site, tempfile.TemporaryDirectory() as profile, cdp.Tab(profile) as tab:
            tab.open(site.url + "?seed=3&from-start=1&verbose=1&mode=battle&map=SciFi")
            self.wait(tab, "showing the consent window")
            time.sleep(1)
            tab.screenshot(self.shots / "consent.png")
            self.looks_drawn("consent.png")
            # Browsers let a page's sound start only on a gesture: a suspended
            # sound must start on the first click (headless Chromium itself
            # lets it start at once, so it is suspended here as a browser would).
            tab.evaluate("Module.SDL2.audioContext.suspend()")
            time.sleep(0.2)
            self.assertEqual(tab.evaluate(audio), "suspended")
            tab.click(*ACCEPT)
            self.wait(tab, '"name":"splash"')
            self.assertEqual(tab.evaluate(audio), "running")
            self.wait(tab, '"name":"main"')
            time.sleep(1)
            tab.screenshot(self.shots / "menu.png")
            menu = self.looks_like_native("menu.png", "--scene=main", "--frames=60", "--seed=3", "--mode=battle",
                                          "--map=SciFi")
            self.assertGreater(menu, 0.9)
            tab.click(*PLAY)
            self.wait(tab, '"name":"SciFi"')
            time.sleep(3)
            tab.screenshot(self.shots / "battle.png")
            self.looks_drawn("battle.png")

    def test_screenshot_of_a_match_is_the_native_one(self):
        # The game's own screenshot: the same frames of the same seed, so the
        # pictures differ only by the rasteriser (SwiftShader against llvmpipe).
        args = ["scene=City", "frames=300", "seed=3", "autoplay=1", "window=1280x720"]
        with Served() as site, tempfile.TemporaryDirectory() as profile, cdp.Tab(profile) as tab:
            tab.open(site.url + "?verbose=1&screenshot=/tmp/city.png&" + "&".join(args))
            self.wait(tab, "frame times:", timeout=240)  # logged once the picture is written
            png = tab.evaluate("btoa(Array.from(FS.readFile('/tmp/city.png'), (b) => String.fromCharCode(b)).join(''))")
            (self.shots / "city.png").write_bytes(base64.b64decode(png))
        likeness = self.looks_like_native("city.png", *("--" + a for a in args[:-1]))
        self.assertGreater(likeness, 0.95)


if __name__ == "__main__":
    WEB, NATIVE = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)  # then test names, if any
