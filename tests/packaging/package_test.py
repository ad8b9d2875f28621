#!/usr/bin/env python3
"""The .deb as Debian's tools see it, and the editor from it, unpacked (never installed).

Usage: package_test.py BUILD_DIR TEST_DATA_DIR GROUP, where GROUP is Build (makes the .deb with
CPack), Lintian, DesktopEntry, AppStream, MimeType, Manual, Title or ModelsFolder.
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
EXAMPLES = ["fighter_v2.fmd", "trainer_v1.fmd", "transport_v2.fmd"]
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
    recommends = run(["dpkg-deb", "-f", deb, "Recommends"]).stdout
    assert "xdg-utils" in recommends, recommends  # xdg-open, for a model opened by its type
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
                 "usr/share/doc/kvn-model-editor/README.md.gz"] + [
                     "usr/share/kvn-model-editor/examples/" + name for name in EXAMPLES]:
        assert "./" + path + "\n" in files, f"{path} is not in the package:\n{files}"
    # Where Debian's users look for examples, a link to the program's own copies.
    assert ("./usr/share/doc/kvn-model-editor/examples -> ../../kvn-model-editor/examples\n"
            in files), files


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
        assert "\nExec=kvn-model-editor --models-folder %f\n" in text, text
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


def desktop_command(root, files):
    """The desktop entry's Exec line as a launcher runs it: %f is the file or nothing."""
    entry = open(os.path.join(root, f"usr/share/applications/{APP_ID}.desktop")).read()
    exec_line = re.search(r"^Exec=(.*)$", entry, re.M).group(1).split()
    command = [os.path.join(root, "usr/bin", exec_line[0])]
    for word in exec_line[1:]:
        command += files if word == "%f" else [word]
    return command


def ModelsFolder(build, data):
    """Started as the menu starts it, the editor makes the user's models folder with the
    examples, once; with a file it works in the file's folder; from a shell, where it is."""
    root = unpacked(build)
    home = tempfile.mkdtemp(prefix="kvn_home_")
    server, display = start_x_server()
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"))
        env.pop("XDG_DOCUMENTS_DIR", None)

        def start(command, title, cwd=home):
            editor = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE, text=True)
            try:
                shown = wait_for_window(env, title)
                assert editor.poll() is None, editor.stderr.read()
                assert shown, f"no window titled '{title}' for {command}"
            finally:
                editor.terminate()
                editor.wait(timeout=30)

        # Without user-dirs.dirs: ~/Documents. With it: the folder it names for DOCUMENTS.
        plain = os.path.join(home, "Documents", "KVN Models")
        named = os.path.join(home, "Dokumente", "KVN Models")
        start(desktop_command(root, []), "KVN Model Editor")
        assert sorted(os.listdir(plain)) == EXAMPLES, os.listdir(plain)
        os.makedirs(os.path.join(home, ".config"))
        with open(os.path.join(home, ".config", "user-dirs.dirs"), "w") as dirs:
            dirs.write('XDG_DOCUMENTS_DIR="$HOME/Dokumente"\n')
        os.makedirs(named)
        with open(os.path.join(named, "fighter_v2.fmd"), "w") as own:
            own.write("the user's own fighter\n")
        # The folder exists: nothing is copied into it, nothing of the user's replaced.
        start(desktop_command(root, []), "KVN Model Editor")
        assert os.listdir(named) == ["fighter_v2.fmd"], os.listdir(named)
        assert open(os.path.join(named, "fighter_v2.fmd")).read() == "the user's own fighter\n"
        # Emptied by the user, it stays empty.
        shutil.rmtree(plain)
        os.makedirs(plain)
        os.remove(os.path.join(home, ".config", "user-dirs.dirs"))
        start(desktop_command(root, []), "KVN Model Editor")
        assert os.listdir(plain) == []
        # A model file opened by its type: its own folder, as before.
        hangar = os.path.join(home, "hangar")
        os.makedirs(hangar)
        shutil.copy(os.path.join(data, "default_v2.fmd"), os.path.join(hangar, "jet.fmd"))
        start(desktop_command(root, [os.path.join(hangar, "jet.fmd")]),
              "KVN Model Editor - jet.fmd")
        # From a shell, without the option: the current directory, no models folder made.
        shutil.rmtree(os.path.join(home, "Documents"))
        start([os.path.join(root, "usr/bin/kvn-model-editor")], "KVN Model Editor", cwd=hangar)
        assert not os.path.exists(os.path.join(home, "Documents"))
    finally:
        server.terminate()
        server.wait(timeout=30)
        shutil.rmtree(root)
        shutil.rmtree(home)


if __name__ == "__main__":
    build_dir, data_dir, group = sys.argv[1:4]
    globals()[group](build_dir, data_dir)
    print(f"{group}: passed")
