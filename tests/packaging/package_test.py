#!/usr/bin/env python3
"""The .deb as Debian's tools see it, and the editor from it, unpacked (never installed).

Usage: package_test.py BUILD_DIR TEST_DATA_DIR GROUP, where GROUP is Build (makes the .deb with
CPack), Lintian, DesktopEntry, AppStream, MimeType, Manual or Title.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

APP_ID = "org.kvn.ModelEditor"
MIME_TYPE = "application/x-kvn-model"


def run(args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, timeout=240, **kwargs)


def the_deb(build):
    debs = glob.glob(os.path.join(build, "kvn-model-editor_*.deb"))
    assert len(debs) == 1, f"one .deb expected in {build}, found {debs}"
    return debs[0]


def unpacked(build):
    root = tempfile.mkdtemp(prefix="kvn_deb_")
    result = run(["dpkg-deb", "-x", the_deb(build), root])
    assert result.returncode == 0, result.stderr
    return root


def Build(build, data):
    for old in glob.glob(os.path.join(build, "kvn-model-editor_*.deb")):
        os.remove(old)
    result = run(["cpack", "-G", "DEB"], cwd=build)
    assert result.returncode == 0, result.stdout + result.stderr
    deb = the_deb(build)
    depends = run(["dpkg-deb", "-f", deb, "Depends"]).stdout
    assert "libqt6widgets6" in depends, depends  # found from the binaries
    files = run(["dpkg-deb", "-c", deb]).stdout
    for path in ["usr/bin/kvn-model-editor", "usr/bin/fmdtool",
                 f"usr/share/applications/{APP_ID}.desktop",
                 "usr/share/mime/packages/kvn-model-editor.xml",
                 f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
                 f"usr/share/icons/hicolor/48x48/apps/{APP_ID}.png",
                 f"usr/share/metainfo/{APP_ID}.metainfo.xml",
                 "usr/share/man/man1/kvn-model-editor.1.gz", "usr/share/man/man1/fmdtool.1.gz",
                 "usr/share/doc/kvn-model-editor/copyright",
                 "usr/share/doc/kvn-model-editor/changelog.gz",
                 "usr/share/doc/kvn-model-editor/README.md.gz"]:
        assert "./" + path + "\n" in files, f"{path} is not in the package:\n{files}"


def Lintian(build, data):
    result = run(["lintian", "--fail-on", "error", "--no-tag-display-limit", the_deb(build)])
    print(result.stdout)
    assert result.returncode == 0, result.stdout + result.stderr
    assert not re.search(r"^E: ", result.stdout, re.M), result.stdout


def DesktopEntry(build, data):
    root = unpacked(build)
    try:
        entry = os.path.join(root, f"usr/share/applications/{APP_ID}.desktop")
        result = run(["desktop-file-validate", entry])
        assert result.returncode == 0 and not result.stdout.strip(), result.stdout + result.stderr
        text = open(entry).read()
        assert "\nExec=kvn-model-editor %f\n" in text, text
        assert f"\nMimeType={MIME_TYPE};\n" in text, text
    finally:
        shutil.rmtree(root)


def AppStream(build, data):
    root = unpacked(build)
    try:
        metainfo = os.path.join(root, f"usr/share/metainfo/{APP_ID}.metainfo.xml")
        result = run(["appstreamcli", "validate", "--no-net", metainfo])
        assert result.returncode == 0, result.stdout + result.stderr
    finally:
        shutil.rmtree(root)


def MimeType(build, data):
    root = unpacked(build)
    home = tempfile.mkdtemp(prefix="kvn_data_home_")
    try:
        result = run(["update-mime-database", os.path.join(root, "usr/share/mime")])
        assert result.returncode == 0, result.stderr
        env = dict(os.environ, XDG_DATA_DIRS=os.path.join(root, "usr/share"), XDG_DATA_HOME=home)
        model = open(os.path.join(data, "default_v2.fmd"), "rb").read()
        samples = {"jet.fmd": b"not a model at all\n",  # the name decides
                   "jet-model": model,  # the header decides
                   "notes": b"KVN Model Editor notes\n"}  # plain text
        expected = {"jet.fmd": MIME_TYPE, "jet-model": MIME_TYPE, "notes": "text/plain"}
        for name, content in samples.items():
            path = os.path.join(home, name)
            open(path, "wb").write(content)
            found = run(["mimetype", "--brief", path], env=env)
            assert found.stdout.strip() == expected[name], (name, found.stdout, found.stderr)
    finally:
        shutil.rmtree(root)
        shutil.rmtree(home)


def words(text):
    return set(re.findall(r"[A-Za-z0-9_.']+", text.replace("\u2010", "").replace("\u2011", "")))


def Manual(build, data):
    """Every word --help prints is on the manual page, for the editor and each fmdtool page."""
    root = unpacked(build)
    try:
        pages = {"kvn-model-editor": ["usr/bin/kvn-model-editor", "--help"],
                 "fmdtool": ["usr/bin/fmdtool", "--help"]}
        man1 = os.path.join(root, "usr/share/man/man1")
        commands = [name[len("fmdtool-"):-len(".1.gz")] for name in os.listdir(man1)
                    if name.startswith("fmdtool-")]
        assert "check" in commands, commands
        for command in commands:
            pages[f"fmdtool-{command}"] = ["usr/bin/fmdtool", command, "--help"]
        for page, command in pages.items():
            helped = run([os.path.join(root, command[0])] + command[1:])
            assert helped.returncode == 0, helped.stderr
            path = os.path.join(root, f"usr/share/man/man1/{page}.1.gz")
            env = dict(os.environ, MANWIDTH="200", LC_ALL="C.UTF-8")
            shown = run(["man", "--warnings", "-l", "-Tutf8", path], env=env)
            assert shown.returncode == 0 and not shown.stderr.strip(), shown.stderr
            text = re.sub(".\b", "", shown.stdout).replace("\u2212", "-")  # no bold
            text = re.sub(r"(\w)\u2010\s+(\w)", r"\1\2", text)  # words broken at line ends
            missing = words(helped.stdout) - words(text)
            assert not missing, f"{page}: --help words not on the page: {sorted(missing)}"
    finally:
        shutil.rmtree(root)


def start_x_server():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp",
                               "-screen", "0", "1024x768x24"], pass_fds=[write],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        display = pipe.readline().strip()
    assert display, "Xvfb did not start"
    return server, ":" + display


def wait_for_window(env, title, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = run(["xdotool", "search", "--name", "^" + re.escape(title) + "$"], env=env)
        if found.stdout.strip():
            return True
        time.sleep(0.1)
    return False


def Title(build, data):
    """The packaged editor, given a model file, opens it: its name is in the window's title."""
    root = unpacked(build)
    work = tempfile.mkdtemp(prefix="kvn_title_")
    server, display = start_x_server()
    try:
        shutil.copy(os.path.join(data, "default_v2.fmd"), os.path.join(work, "my jet.fmd"))
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        cases = [(os.path.join(work, "my jet.fmd"), "KVN Model Editor - my jet.fmd"),
                 (os.path.join(work, "missing.fmd"), "KVN Model Editor: Warning")]
        for argument, title in cases:
            editor = subprocess.Popen([os.path.join(root, "usr/bin/kvn-model-editor"), argument],
                                      env=env, cwd="/", stdout=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE, text=True)
            try:
                shown = wait_for_window(env, title)
                assert editor.poll() is None, editor.stderr.read()
                assert shown, f"no window titled '{title}' for {argument}"
            finally:
                editor.terminate()
                editor.wait(timeout=30)
    finally:
        server.terminate()
        server.wait(timeout=30)
        shutil.rmtree(root)
        shutil.rmtree(work)


if __name__ == "__main__":
    build_dir, data_dir, group = sys.argv[1:4]
    globals()[group](build_dir, data_dir)
    print(f"{group}: passed")
