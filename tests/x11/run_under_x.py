#!/usr/bin/env python3
"""Runs a Qt test on a private X server (Xvfb), with a window manager or without one.

  run_under_x.py --window-manager openbox|none [--xft-dpi N] [--screen WxH] TEST [ARGS...]

The test sees DISPLAY, QT_QPA_PLATFORM=xcb and KVN_WINDOW_MANAGER (1 or 0). With --xft-dpi the
server keeps its resources (-noreset: Xvfb forgets them when its last client leaves, and xrdb is
one) and has "Xft.dpi: N" merged, as a desktop set to scale does. Exits 77 (which CTest reports
as skipped) when Xvfb, xrdb or the window manager is not installed.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

SKIPPED = 77


def start_server(screen, keep_resources):
    read_end, write_end = os.pipe()
    command = ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen + "x24",
               "-nolisten", "tcp"] + (["-noreset"] if keep_resources else [])
    server = subprocess.Popen(command, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + number


def wait_for_window_manager(env, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        shown = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                               capture_output=True, text=True)
        if "window id" in shown.stdout:
            return
        time.sleep(0.05)
    sys.exit("the window manager did not come up")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--window-manager", default="none")
    parser.add_argument("--xft-dpi", type=int)
    parser.add_argument("--screen", default="1024x768")
    parser.add_argument("test", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    needed = ["Xvfb"] + ([args.window_manager, "xprop"] if args.window_manager != "none" else [])
    needed += ["xrdb"] if args.xft_dpi else []
    missing = [name for name in needed if not shutil.which(name)]
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing) + " (scripts/deps installs them)")
        return SKIPPED

    server, display = start_server(args.screen, args.xft_dpi is not None)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               KVN_WINDOW_MANAGER="0" if args.window_manager == "none" else "1")
    for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                 "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"):
        env.pop(name, None)  # the server's resources alone say the scale
    if args.xft_dpi:
        subprocess.run(["xrdb", "-merge"], input="Xft.dpi: %d\n" % args.xft_dpi, text=True,
                       env=env, check=True)
    suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
    env["LSAN_OPTIONS"] = ":".join(
        filter(None, [env.get("LSAN_OPTIONS"), "suppressions=" + suppressions]))
    manager = None
    try:
        if args.window_manager != "none":
            manager = subprocess.Popen([args.window_manager], env=env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for_window_manager(env)
        return subprocess.run(args.test, env=env, timeout=120).returncode
    finally:
        for process in (manager, server):
            if process:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()


if __name__ == "__main__":
    sys.exit(main())
