#!/usr/bin/env python3
"""Plays the web build in headless Chromium as a phone would, through the DevTools protocol.

At 390 x 844 CSS pixels and a device pixel ratio of 3, with touch: the consent panel is accepted, the
main menu tapped, level 1 won with a stroke drawn from the boat through both swimmers, and after a
reload the game resumes at level 2 without asking for consent again (the save and the preferences
survived in IndexedDB). Every step's screenshot is written to the output folder and checked by its
pixels. Exits 77 (skipped) when the web build or Chromium is missing.
"""

import argparse
import base64
import os
import re
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

import devtools  # noqa: E402
import png  # noqa: E402
import web_server  # noqa: E402

WIDTH, HEIGHT, RATIO = 390, 844, 3
SKIPPED = 77


# Colours of the game's pictures (as the desktop's scripted-run checks name them).
def panel_white(p):
    return p[0] > 235 and p[1] > 235 and p[2] > 225


def button_orange(p):
    return p[0] > 220 and 100 < p[1] < 150 and p[2] < 70


def boat_orange(p):
    return p[0] > 200 and 90 < p[1] < 175 and p[2] < 100


def button_navy(p):
    return p[0] < 40 and p[1] < 80 and p[2] < 110


def ring_green(p):
    return p[1] > 180 and p[0] < 120 and p[2] < 130


def gold(p):
    return p[0] > 220 and 150 < p[1] < 235 and p[2] < 100


def pure_white(p):
    return p[0] > 245 and p[1] > 245 and p[2] > 245


def boat_on_marker(picture):
    """The centre of the boat's orange and how much of it there is, or None. The boat is the lowest
    orange in the middle of the screen: the coins up the water share some of its shades."""
    rows = (y for y in range(HEIGHT * 3 // 4, HEIGHT // 3, -1) if any(boat_orange(picture.at(x, y)) for x in range(WIDTH)))
    bottom = next(rows, None)
    return None if bottom is None else picture.centre_of(boat_orange, 0, bottom - 40, WIDTH, bottom + 1)


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}", flush=True)


class Phone:
    def __init__(self, browser, url, shots):
        self.browser = browser
        self.url = url
        self.shots = shots

    def start(self):
        self.browser.open_page()
        self.browser.call("Emulation.setDeviceMetricsOverride",
                          {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": RATIO, "mobile": True})
        self.browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def shot(self, name):
        """Keeps the full-resolution screenshot; gives its picture at one CSS pixel per pixel to check."""
        full = base64.b64decode(self.browser.call("Page.captureScreenshot", {"format": "png"})["data"])
        with open(os.path.join(self.shots, name + ".png"), "wb") as out:
            out.write(full)
        clip = {"x": 0, "y": 0, "width": WIDTH, "height": HEIGHT, "scale": 1 / RATIO}
        small = base64.b64decode(self.browser.call("Page.captureScreenshot", {"format": "png", "clip": clip})["data"])
        picture = png.read(small)
        if (picture.width, picture.height) != (WIDTH, HEIGHT):
            raise Failure(f"{name}: the screenshot is {picture.width} x {picture.height}, not {WIDTH} x {HEIGHT}")
        return picture

    def next_frame(self, frames=1):
        self.browser.evaluate("new Promise(done => { let n = %d; const f = () => --n > 0 ? "
                              "requestAnimationFrame(f) : done(1); requestAnimationFrame(f); })" % frames,
                              await_promise=True)

    def touch(self, kind, x=None, y=None):
        points = [] if x is None else [{"x": x, "y": y, "id": 1}]
        self.browser.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def tap(self, x, y, settle=True):
        """Down and up a frame apart; then, unless the tap hides the page, two more frames."""
        self.touch("touchStart", x, y)
        self.next_frame(2)
        self.touch("touchEnd")
        if settle:
            self.next_frame(2)

    def stroke(self, start, end, steps):
        """Down on start, moved to end a step an animation frame (as a finger the game sees), up."""
        self.touch("touchStart", *start)
        self.next_frame()
        for i in range(1, steps + 1):
            t = i / steps
            self.touch("touchMove", start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
            self.next_frame()
        self.touch("touchEnd")

    def load(self, label, consent_asked):
        """Navigates (or reloads) and reports the page's own times (from its navigation) to the loading
        screen's first frame and, unless the consent panel holds it, to the level on the main menu."""
        since = len(self.browser.console)
        self.browser.call("Page.navigate", {"url": self.url})
        self.browser.wait_for_console("[Web]: first frame shown", 60, since)
        report = f"{label}: the loading screen {self.page_ms('first frame shown', since)} ms after navigation"
        if not consent_asked:
            self.browser.wait_for_console("is on the main menu", 60, since)
            report += f", the level on the main menu {self.page_ms('is on the main menu', since)} ms"
        print(report, flush=True)
        return since

    def page_ms(self, needle, since):
        line = next(text for _, text in self.browser.console[since:] if needle in text)
        return int(re.search(r"(\d+) ms after navigation", line).group(1))

    def wait_for_menu(self, name, timeout=20):
        """Waits for the main menu (its white "TAP TO PLAY" under the play area) and gives its picture."""
        deadline = time.monotonic() + timeout
        while True:
            picture = self.shot(name)
            menu_text = picture.count(pure_white, 40, 680, 350, 760)
            loading_panel = picture.count(panel_white, 40, 250, 350, 600, step=4)
            # The loading screen has white text where the menu's is, and fades out over a dimmed game: the
            # menu is up once the settings button is navy and the boat orange.
            settings_button = picture.count(button_navy, 10, 10, 70, 70)
            boat = boat_on_marker(picture)
            if (menu_text > 300 and loading_panel < 1000 and settings_button > 1000 and boat is not None and
                    boat[2] > 100):
                print(f"ok: {name}: the main menu is shown", flush=True)
                return picture
            if time.monotonic() > deadline:
                raise Failure(f"{name}: no main menu within {timeout} s")
            self.browser.pump(0.3)


# The files IndexedDB holds for the game's data folder (emscripten's IDBFS: one database per mount).
STORED_FILES = """new Promise((done, fail) => {
    const request = indexedDB.open("/data");
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
        const db = request.result;
        if (!db.objectStoreNames.contains("FILE_DATA")) { db.close(); done([]); return; }
        const keys = db.transaction("FILE_DATA", "readonly").objectStore("FILE_DATA").getAllKeys();
        keys.onsuccess = () => { db.close(); done(keys.result.map(String)); };
        keys.onerror = () => fail(keys.error);
    };
})"""

# What a phone's browser does when the game is put away: the page becomes hidden.
HIDE_PAGE = """Object.defineProperty(document, "hidden", {configurable: true, get: () => true});
Object.defineProperty(document, "visibilityState", {configurable: true, get: () => "hidden"});
document.dispatchEvent(new Event("visibilitychange"));"""


def stored_files(phone, wanted, timeout=10):
    """The data folder's files in IndexedDB once one ending in each wanted name is there."""
    deadline = time.monotonic() + timeout
    while True:
        files = phone.browser.evaluate(STORED_FILES, await_promise=True)
        if all(any(f.endswith("/" + name) for f in files) for name in wanted) or time.monotonic() > deadline:
            return files
        phone.browser.pump(0.2)


def play(phone):
    browser = phone.browser
    phone.start()
    since = phone.load("first start", True)
    browser.pump(0.5)
    canvas = browser.evaluate("[document.getElementById(\"canvas\").width, document.getElementById(\"canvas\").height, document.documentElement.scrollWidth, "
                              "document.documentElement.scrollHeight]")
    check(canvas[:2] == [WIDTH * RATIO, HEIGHT * RATIO], f"the canvas is drawn at the device pixel ratio ({canvas[0]} x {canvas[1]})")
    check(canvas[2] <= WIDTH and canvas[3] <= HEIGHT, "the page does not scroll")
    consent = phone.shot("1-consent")
    middle = consent.count(panel_white, 60, 280, 330, 560) / (270 * 280)
    check(middle > 0.5, f"1-consent: the consent panel is up ({middle:.0%} of the middle is white)")
    accept = consent.centre_of(button_orange)
    check(accept is not None and accept[2] > 2000, "1-consent: its Accept button is there")
    # Its Terms of Use button (above Accept, on the left) opens the address in a new tab, through the
    # same address check as on the desktop.
    browser.call("Target.setDiscoverTargets", {"discover": True}, session=False)
    # The new tab hides this page, which then gets no frames until it is closed.
    phone.tap(WIDTH * 0.3, accept[1] - 94, settle=False)
    terms = browser.wait_for_event(("Target.targetCreated", "Target.targetInfoChanged"),
                                   lambda p: p["targetInfo"]["url"].startswith("https://tidewatch.game/"), 10)
    print(f"ok: the Terms of Use open in a new tab ({terms['targetInfo']['url']})", flush=True)
    browser.call("Target.closeTarget", {"targetId": terms["targetInfo"]["targetId"]}, session=False)
    browser.pump(0.5)
    phone.tap(accept[0], accept[1])

    menu = phone.wait_for_menu("2-menu")
    boat = boat_on_marker(menu)
    print("ok: 2-menu: the boat waits on its start marker", flush=True)
    # The swimmers are found by their countdown rings: a buoy's red stripes are a few dozen pixels at this
    # scale, too few to count on.
    rings = [(x, y) for y in range(0, int(boat[1]) - 20) for x in range(WIDTH) if ring_green(menu.at(x, y))]
    check(len(rings) > 150, "2-menu: the swimmers' countdown rings are up the water from the boat")
    top = min(y for _, y in rings)
    far_swimmer = sum(y for _, y in rings if y < top + 30) / sum(1 for _, y in rings if y < top + 30)

    # A touch anywhere starts play; then one straight stroke from the boat through both swimmers and both
    # coins to the far swimmer, as the desktop's level 1 script draws it.
    phone.tap(WIDTH / 2, HEIGHT / 2)
    browser.pump(0.5)
    phone.stroke((boat[0], boat[1]), (boat[0], far_swimmer), 40)
    browser.pump(0.8)
    sailing = phone.shot("3-sailing")
    check(sailing.count(boat_orange, int(boat[0]) - 20, int(boat[1]) - 20, int(boat[0]) + 20, int(boat[1]) + 20) <
          boat[2] / 2, "3-sailing: the boat has left its marker")

    outcome_line = re.compile(r"\[Web\]: level 1 (won|lost)")
    browser.wait_for_console(outcome_line, 30, since)
    result = next(text for _, text in browser.console[since:] if outcome_line.search(text))
    check("won with 3 stars" in result, f"level 1: {result.split(': ', 1)[1]} (the desktop's script wins 3)")
    browser.pump(1.5)
    outcome = phone.shot("4-complete")
    panel = outcome.count(panel_white, 40, 150, 350, 700, step=2) * 4
    check(panel > WIDTH * HEIGHT // 6, "4-complete: the complete page's panel is shown")
    check(outcome.count(gold, 40, 100, 350, 500) > 400, "4-complete: its stars are gold")

    # The win is saved at once, and the copy in IndexedDB follows; a reload reads it (and the consent
    # given) back.
    files = stored_files(phone, ["save", "prefs.json"])
    print(f"IndexedDB holds {', '.join(sorted(files))}", flush=True)
    check(any(f.endswith("/save") for f in files) and any(f.endswith("/prefs.json") for f in files),
          "the save and the preferences are in IndexedDB")
    since = phone.load("reload", False)
    browser.pump(0.5)
    check(not any("[Web]: level 1" in text for _, text in browser.console[since:]) and
          any("[Web]: level 2" in text for _, text in browser.console[since:]),
          "reload: the game resumes at level 2")
    resumed = phone.shot("5-reloaded")
    # The consent panel would fill the middle with white; the loading screen has only its title and boat there.
    middle = resumed.count(panel_white, 60, 280, 330, 560) / (270 * 280)
    check(middle < 0.25, f"5-reloaded: no consent panel is asked again ({middle:.0%} of the middle is white)")
    menu2 = phone.wait_for_menu("6-menu-level-2")
    changed = sum(1 for y in range(80, 660, 2) for x in range(0, 300, 2) if menu.at(x, y) != menu2.at(x, y))
    check(changed > 1000, "6-menu-level-2: level 2's water differs from level 1's")

    # Hidden, the page gets no more frames: the game hears of its loss of focus (and saves what has
    # changed) inside the browser's event, as a phone's game does when put away.
    since = len(browser.console)
    browser.evaluate(HIDE_PAGE)
    browser.wait_for_console("[Web]: the page is hidden", 10, since)
    print("ok: hiding the page reaches the game", flush=True)


def check_licenses(site):
    path = os.path.join(site, "licenses.txt")
    text = open(path, encoding="utf-8").read() if os.path.isfile(path) else ""
    for work, mark in [("the font", "Bitstream Vera"), ("SDL2", "Sam Lantinga"), ("GLM", "G-Truc"),
                       ("JSON for Modern C++", "Niels Lohmann"), ("stb", "Sean Barrett"),
                       ("Emscripten", "The Emscripten Authors")]:
        check(mark in text, f"licenses.txt carries the terms of {work}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, help="the web build's page folder")
    parser.add_argument("--shots", required=True, help="where the screenshots go")
    parser.add_argument("--chromium", default=shutil.which("chromium") or "chromium")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        print(f"skipped: no web build in {args.site} (bash tools/web.sh --no-serve builds it)")
        return SKIPPED
    if not shutil.which(args.chromium):
        print("skipped: no Chromium (bash tools/web.sh installs it)")
        return SKIPPED
    os.makedirs(args.shots, exist_ok=True)
    server = web_server.start(args.site)
    profile = tempfile.mkdtemp(prefix="tidewatch-web-")
    browser = devtools.Browser(args.chromium, profile)
    try:
        check_licenses(args.site)
        play(Phone(browser, f"http://127.0.0.1:{server.server_port}/", args.shots))
        print(f"passed; screenshots in {args.shots}")
        return 0
    except (Failure, devtools.DevToolsError) as error:
        print(f"FAILED: {error}\nThe page's console:\n" + "\n".join(f"{t:7.2f} {text}" for t, text in browser.console))
        return 1
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
