# SPDX-License-Identifier: MIT
"""The web site served on loopback, and a real browser (Chromium or Firefox)
showing it on a private X server, typed into and looked at as the desktop
game is in tests/system."""
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))
from harness import wait_for  # noqa: E402
from pictures import parse_ppm  # noqa: E402

SITE = os.environ.get("ZEMBRA_SITE", os.path.join(os.path.dirname(__file__), "..", "..", "build-web", "site"))


class Site:
    """The site on an HTTP server of its own on loopback; paths in `missing`
    are answered 404, as from a site copied without them."""

    def __init__(self, missing=(), site=None, script=None):
        """`script`, where given, is added to the page before its own (a
        benchmark's probe); what it posts to /report is kept in `reports`."""
        missing = tuple(missing)
        reports = self.reports = []

        class Handler(http.server.SimpleHTTPRequestHandler):
            def do_GET(self):
                path = self.path.lstrip("/")
                if missing and path.startswith(missing):
                    self.send_error(404)
                elif script and path in ("", "index.html"):
                    with open(os.path.join(self.directory, "index.html"), encoding="utf-8") as f:
                        page = f.read().replace('<script src="page.js">', '<script src="probe.js"></script>\n'
                                                '<script src="page.js">').encode()
                    self.reply(page, "text/html; charset=utf-8")
                elif script and path == "probe.js":
                    self.reply(script.encode(), "text/javascript")
                else:
                    super().do_GET()

            def do_POST(self):
                reports.append(self.rfile.read(int(self.headers["Content-Length"])).decode())
                self.reply(b"", "text/plain")

            def reply(self, body, kind):
                self.send_response(200)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        handler = functools.partial(Handler, directory=os.path.abspath(site or SITE))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


FIREFOX_PREFS = """
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.disabledForTesting", true);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("network.proxy.type", 0);
user_pref("extensions.autoDisableScopes", 15);
user_pref("layout.css.devPixelsPerPx", "%s");
user_pref("media.autoplay.default", 0);
user_pref("ui.key.menuAccessKeyFocuses", false);
"""


class Browser:
    """`kind` ("chromium" or "firefox") showing `url`, filling the screen of
    `desktop`, at the given device pixel ratio."""

    def __init__(self, desktop, kind, url, ratio=1, size=(1024, 768)):
        self.desktop, self.kind = desktop, kind
        self.profile = tempfile.mkdtemp(prefix="zembra-browser-", dir=desktop.tmp)
        w, h = size
        if kind == "chromium":
            os.makedirs(os.path.join(self.profile, "Default"))
            with open(os.path.join(self.profile, "Default", "Preferences"), "w") as f:
                f.write('{"translate": {"enabled": false}}')
            # --test-type: no bar over the page for --no-sandbox (as root);
            # the browser in the page's language offers no translation.
            args = ["chromium", "--no-sandbox", "--test-type", "--lang=zh-CN", "--user-data-dir=" + self.profile, "--no-first-run",
                    "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
                    "--disable-sync", "--disable-quic", "--password-store=basic", "--disable-features=Translate", "--enable-logging=stderr",
                    "--autoplay-policy=user-gesture-required", "--force-device-scale-factor=%s" % ratio,
                    "--window-position=0,0", "--window-size=%d,%d" % (w // ratio, h // ratio), "--app=" + url]
        else:
            with open(os.path.join(self.profile, "user.js"), "w") as f:
                f.write(FIREFOX_PREFS % ratio)
            args = ["firefox-esr", "--no-remote", "--profile", self.profile, "--kiosk", url]
        self.log = open(os.path.join(self.profile, "browser.log"), "w")
        self.proc = subprocess.Popen(args, env=desktop.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.window = wait_for(lambda: self.find("Zembra"), timeout=60)
        if not self.window:
            raise RuntimeError("%s showed no window titled Zembra" % kind)

    def find(self, prefix):
        """The browser's window whose title begins with `prefix`."""
        for window in self.desktop.run("xdotool", "search", "--onlyvisible", "--name", ".").stdout.split():
            if self.desktop.run("xdotool", "getwindowname", window).stdout.startswith(prefix):
                return window
        return None

    def title(self):
        return self.desktop.run("xdotool", "getwindowname", self.window).stdout.strip()

    def screen(self):
        """The whole screen, as a Picture."""
        return parse_ppm(subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.desktop.env,
                                        capture_output=True, check=True, timeout=20).stdout)

    def keys(self, *keys):
        self.desktop.run("xdotool", "windowfocus", "--sync", self.window)
        for k in keys:
            self.desktop.run("xdotool", "key", "--delay", "60", k)

    def click(self, x, y, button=1):
        self.desktop.run("xdotool", "mousemove", str(x), str(y))
        self.desktop.run("xdotool", "click", str(button))

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)
