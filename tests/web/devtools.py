"""A small client of the Chrome DevTools protocol over --remote-debugging-pipe (standard library only)."""

import json
import os
import select
import subprocess
import time


class DevToolsError(RuntimeError):
    pass


class Browser:
    """Headless Chromium driven through its DevTools pipe: one page, its console kept with arrival times."""

    def __init__(self, chromium, profile, extra_flags=()):
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        # Chromium reads commands on fd 3 and writes answers and events on fd 4.
        def wire():
            # Through fresh numbers first, so that neither end overwrites the other.
            read_end, write_end = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        flags = [
            "--headless=new", "--remote-debugging-pipe", f"--user-data-dir={profile}", "--no-first-run",
            "--no-default-browser-check", "--no-sandbox", "--use-angle=swiftshader",
            "--enable-unsafe-swiftshader", "--disable-background-timer-throttling",
            "--disable-renderer-backgrounding", "--mute-audio", *extra_flags, "about:blank",
        ]
        self.process = subprocess.Popen([chromium, *flags], preexec_fn=wire, pass_fds=(3, 4, to_browser_read, from_browser_write),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 0
        self._events = []
        self.console = []  # (seconds since start, text)
        self.started = time.monotonic()
        self.session = None

    def close(self):
        try:
            self.call("Browser.close", session=False, timeout=5)
        except (DevToolsError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)

    def _send(self, message):
        data = json.dumps(message).encode() + b"\0"
        while data:
            written = os.write(self._to_browser, data)
            data = data[written:]

    def _receive(self, timeout):
        while b"\0" not in self._buffer:
            ready, _, _ = select.select([self._from_browser], [], [], timeout)
            if not ready:
                return None
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise DevToolsError("the browser closed its DevTools pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def _handle_event(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in args)
            self.console.append((time.monotonic() - self.started, text))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append((time.monotonic() - self.started,
                                 "exception: " + details.get("exception", {}).get("description", details.get("text", ""))))
        self._events.append(message)

    def call(self, method, params=None, session=True, timeout=60):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        self._send(message)
        deadline = time.monotonic() + timeout
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise DevToolsError(f"{method}: no answer within {timeout} s")
            answer = self._receive(left)
            if answer is None:
                continue
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise DevToolsError(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})
            self._handle_event(answer)

    def pump(self, seconds):
        """Reads events for this long."""
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            message = self._receive(left)
            if message is not None:
                self._handle_event(message)

    def wait_for_console(self, needle, timeout, since=0):
        """The arrival time of the first console line from index since on that holds needle (a string, or
        a compiled pattern to search for)."""
        deadline = time.monotonic() + timeout
        while True:
            for moment, text in self.console[since:]:
                if (needle.search(text) if hasattr(needle, "search") else needle in text):
                    return moment
            left = deadline - time.monotonic()
            if left <= 0:
                raise DevToolsError(f"no console line with {needle!r} within {timeout} s; the console said:\n" +
                                    "\n".join(text for _, text in self.console[-30:]))
            self.pump(min(left, 0.1))

    def wait_for_event(self, methods, matches, timeout):
        """The first event of these methods (since the start) for which matches(params) holds."""
        deadline = time.monotonic() + timeout
        while True:
            for event in self._events:
                if event.get("method") in methods and matches(event.get("params", {})):
                    return event["params"]
            left = deadline - time.monotonic()
            if left <= 0:
                raise DevToolsError(f"no {' or '.join(methods)} event as expected within {timeout} s")
            self.pump(min(left, 0.1))

    def open_page(self):
        """Attaches to the first page and turns on what the test reads."""
        targets = self.call("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", {"targetId": page["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        for domain in ("Page", "Runtime"):
            self.call(f"{domain}.enable")

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": await_promise})
        if "exceptionDetails" in result:
            raise DevToolsError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result.get("result", {}).get("value")
