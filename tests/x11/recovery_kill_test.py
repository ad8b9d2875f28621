#!/usr/bin/env python3
"""The editor killed at random moments of an edit session loses nothing typed more than two
seconds before: each round starts the editor, answers Yes to the offer of the last round's
changes (the title then shows them unsaved), waits until a first move of point 0 is seen
in the recovery file, then moves point 0 with an arrow key at random intervals and kills the
editor (SIGKILL, or the Wine server's forced end) at a random moment.
The recovery file left must hold at least every move made two seconds before the kill.

  recovery_kill_test.py [--wine WINE] EDITOR NEW_MODEL_FILE

Runs on a private X server; exits 77 (skipped) when Xvfb or xdotool is not installed.
"""
import argparse
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
ROUNDS = 4


def start_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1024x768x24", "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + number


def windows_named(env, pattern):
    found = subprocess.run(["xdotool", "search", "--name", pattern], env=env,
                           capture_output=True, text=True)
    return found.stdout.split()


def wait_for_window(env, pattern, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        ids = windows_named(env, pattern)
        if ids:
            return ids[0]
        time.sleep(0.1)
    sys.exit("FAIL: no window named %r" % pattern)


def focus(env, window):
    """Gives the window the keyboard and waits until it has it."""
    for _ in range(50):
        subprocess.run(["xdotool", "windowfocus", window], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=10)
        has = subprocess.run(["xdotool", "getwindowfocus"], env=env, capture_output=True,
                             text=True, timeout=10).stdout.strip()
        if has == window:
            return
        time.sleep(0.1)
    sys.exit("FAIL: window %s does not take the keyboard" % window)


def key(env, name):
    subprocess.run(["xdotool", "key", name], env=env, check=True, timeout=10)


def recovery_files(folder):
    return sorted(glob.glob(os.path.join(folder, "*.recovery")))


def point0_x(path):
    """The x of point 0 in a recovery file's model, or a model file's: its first line of two
    integers."""
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    model = text[text.index("model\r\n") + 7:] if "model\r\n" in text else text
    for line in model.split("\r\n"):
        parts = line.split()
        if len(parts) == 2 and all(p.lstrip("-").isdigit() for p in parts):
            return int(parts[0])
    sys.exit("FAIL: no point in " + path)


def first_move_kept(env, folder, arrow, x_before, round_number):
    """Moves the point until a recovery file shows a move, and returns where it then stands.

    A window that has just taken the focus may not take keys yet (under Wine on a loaded
    machine the first ones can be lost): the timed moves start once the editor is seen to take
    them, from where the file then says the point is."""
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        key(env, arrow)
        waited_until = time.monotonic() + 3
        while time.monotonic() < waited_until:
            files = recovery_files(folder)
            if len(files) == 1 and point0_x(files[0]) != x_before:
                # Any further key taken meanwhile is written within the recovery delay.
                time.sleep(1.5)
                return point0_x(recovery_files(folder)[0])
            time.sleep(0.1)
    sys.exit("FAIL: round %d: the editor took no key in 30 seconds" % round_number)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--wine")
    parser.add_argument("editor")
    parser.add_argument("new_model", help="a model file as New leaves the model")
    args = parser.parse_args()
    missing = [name for name in ("Xvfb", "xdotool") if not shutil.which(name)]
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing))
        return SKIPPED
    work = tempfile.mkdtemp(prefix="kvn-recovery-kill-")
    server, display = start_server()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               XDG_STATE_HOME=os.path.join(work, "state"),
               XDG_CONFIG_HOME=os.path.join(work, "config"))
    if args.wine:
        def wine(*words):
            return subprocess.run([args.wine] + list(words), env=env, capture_output=True,
                                  text=True, timeout=60).stdout.strip()
        # Without a window manager Wine's own frames keep the focus where the keys go.
        wine("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed", "/d", "N", "/f")
        local = wine("cmd", "/c", "echo %LOCALAPPDATA%")
        folder = os.path.join(wine("winepath", "-u", local), "KVN Model Editor", "Recovery")
        shutil.rmtree(folder, ignore_errors=True)
        command = [args.wine, args.editor]
    else:
        folder = os.path.join(env["XDG_STATE_HOME"], "kvn-model-editor")
        command = [args.editor]
    random.seed(os.environ.get("KVN_KILL_SEED", str(time.time())))
    editor = None
    try:
        expected_x = point0_x(args.new_model)  # where the last round left point 0
        for round_number in range(ROUNDS):
            editor = subprocess.Popen(command, env=env, cwd=work, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, start_new_session=True)
            if round_number > 0:
                # The question's box bears the editor's name, as the untitled main window
                # does, and comes after it.
                deadline = time.monotonic() + 30
                while len(windows_named(env, "^KVN Model Editor$")) < 2:
                    if time.monotonic() > deadline:
                        sys.exit("FAIL: round %d: no question" % round_number)
                    time.sleep(0.1)
                time.sleep(0.3)
                focus(env, windows_named(env, "^KVN Model Editor$")[-1])
                key(env, "Return")  # Yes is the default
                main_window = wait_for_window(env, r"^KVN Model Editor \*$", 10)
            else:
                main_window = wait_for_window(env, "^KVN Model Editor$")
            time.sleep(0.5)
            focus(env, main_window)
            # Back and forth, so that the point never meets the outline's limits.
            arrow, sign = ("Right", 1) if round_number % 2 == 0 else ("Left", -1)
            expected_x = first_move_kept(env, folder, arrow, expected_x, round_number)
            presses = []
            kill_at = time.monotonic() + random.uniform(2.5, 5.0)
            while time.monotonic() < kill_at:
                key(env, arrow)
                presses.append(time.monotonic())
                time.sleep(random.uniform(0.02, 0.4))
            time.sleep(max(0.0, kill_at - time.monotonic()))
            killed_at = time.monotonic()
            if args.wine:
                wine("taskkill", "/f", "/im", os.path.basename(args.editor))
            else:
                os.kill(editor.pid, signal.SIGKILL)
            editor.wait(timeout=20)
            editor = None
            files = recovery_files(folder)
            if len(files) != 1:
                sys.exit("FAIL: round %d: %d recovery files in %s" % (round_number, len(files),
                                                                     folder))
            x = point0_x(files[0])
            moved = sign * (x - expected_x)
            kept = sum(1 for t in presses if t <= killed_at - 2.0)
            if moved < kept or moved > len(presses):
                sys.exit("FAIL: round %d: %d moves kept of %d typed, %d of them two seconds "
                         "before the kill" % (round_number, moved, len(presses), kept))
            print("round %d: %s moves kept of %d typed (%d two seconds before the kill)"
                  % (round_number, moved, len(presses), kept))
            expected_x = x
        return 0
    finally:
        if editor:
            editor.kill()
        server.terminate()
        server.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)
        # Left in the prefix, the last round's file would be offered to the next test's editor.
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
