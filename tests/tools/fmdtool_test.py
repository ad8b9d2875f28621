#!/usr/bin/env python3
"""Command-line tests of fmdtool, run by CTest.

Usage: fmdtool_test.py FMDTOOL DATA_DIR [unittest arguments, e.g. a test class name]

Every test works in a fresh temporary directory holding copies of the fixtures, so file names
are relative to the current directory, as users give them.
"""

import json
import locale
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

FMDTOOL = None
DATA = None


def run(*args, cwd=None, stderr=subprocess.PIPE):
    return subprocess.run([FMDTOOL, *args], cwd=cwd, stdout=subprocess.PIPE, stderr=stderr)


class ToolTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="fmdtool-test-")
        for name in os.listdir(DATA):
            shutil.copy(os.path.join(DATA, name), self.dir)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def fmdtool(self, *args):
        return run(*args, cwd=self.dir)

    def path(self, name):
        return os.path.join(self.dir, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)

    def assertResult(self, result, status, stdout=None):
        self.assertEqual(result.returncode, status, result.stderr.decode(errors="replace"))
        if stdout is not None:
            self.assertEqual(result.stdout.decode(), stdout)


class InfoTest(ToolTest):
    def test_default_model_text(self):
        result = self.fmdtool("info", "default_v2.fmd")
        self.assertResult(result, 0, self.read("info_default_v2.txt").decode())
        self.assertEqual(result.stderr, b"")

    def test_default_model_json(self):
        result = self.fmdtool("info", "--json", "default_v1.fmd")
        self.assertResult(result, 0)
        info = json.loads(result.stdout)
        self.assertEqual(info["file"], "default_v1.fmd")
        self.assertEqual(info["format_version"], 1)
        self.assertEqual(len(info["parameters"]), 32)
        # What version 1 does not hold is supplied as the editor supplies it.
        self.assertEqual(info["parameters"]["idle_thrust"], 600)
        self.assertEqual(info["parameters"]["reheat_thrust"], 4500)
        self.assertEqual(info["parameters"]["airframe_drag"], 2.0)
        self.assertEqual(len(info["outline"]), 21)
        self.assertEqual(info["outline"][0], [141, 0])
        self.assertEqual(info["outline"][19], [-125, 19])  # (x5, y2) for a version-1 file
        self.assertEqual(info["outline"][20], [-125, 9])  # the tail-cone corner, derived
        self.assertEqual((info["max_speed"], info["min_speed"]), (244, 61))

    def test_unreadable_values_are_null_and_speeds_undefined(self):
        # airframe_drag NaN makes the maximum speed's formula meaningless.
        result = self.fmdtool("info", "--json", "out_of_range.fmd")
        info = json.loads(result.stdout)
        self.assertIsNone(info["parameters"]["airframe_drag"])
        self.assertEqual(info["parameters"]["airframe_weight"], 100)  # not clamped
        self.assertIsNone(info["max_speed"])
        text = self.fmdtool("info", "out_of_range.fmd").stdout.decode()
        self.assertIn("  airframe_drag           nan\n", text)
        self.assertIn("Max speed = --\n", text)


class CheckTest(ToolTest):
    def test_default_models_are_ok(self):
        result = self.fmdtool("check", "default_v1.fmd", "default_v2.fmd", "old_jet_v1.fmd")
        self.assertResult(result, 0,
                          "default_v1.fmd: ok\ndefault_v2.fmd: ok\nold_jet_v1.fmd: ok\n")

    def test_out_of_range_text(self):
        result = self.fmdtool("check", "out_of_range.fmd")
        self.assertResult(result, 1, self.read("check_out_of_range.txt").decode())

    def test_out_of_range_json(self):
        result = self.fmdtool("check", "--json", "out_of_range.fmd")
        self.assertResult(result, 1)
        report = json.loads(result.stdout)
        self.assertEqual(report["client_size"], [464, 496])
        self.assertEqual(report["findings"], 12)
        limits = {f["key"]: f for f in report["limits"]}
        self.assertEqual(limits["airframe_weight"],
                         {"key": "airframe_weight", "value": 100, "limit": "minimum",
                          "limit_value": 500, "result": 500})
        self.assertIsNone(limits["airframe_drag"]["value"])  # NaN
        self.assertAlmostEqual(limits["airframe_drag"]["result"], 0.2, places=6)
        self.assertEqual(limits["num_engines"]["limit"], "maximum")
        rules = [(r["rule"], r["value"], r["result"]) for r in report["thrust_rules"]]
        self.assertEqual(rules, [("thrust_at_least_idle_thrust", 3000, 5000),
                                 ("reheat_thrust_at_least_thrust", 3750, 5000)])
        moved = {f["point"]: f["changes"] for f in report["outline"]}
        self.assertEqual(sorted(moved), [0, 1, 3, 15])
        # Released where it stands, the nose stops at plan_width - x_centre = 452 - 271.
        self.assertEqual(moved[0], [{"point": 0, "from": [300, 0], "to": [181, 0]}])
        self.assertEqual(moved[1], [{"point": 1, "from": [50, 55], "to": [50, 40]},
                                    {"point": 3, "from": [50, -19], "to": [50, -40]}])

    def test_thrust_caps(self):
        text = self.read("default_v2.fmd").replace(b"thrust          3000",
                                                   b"thrust          600000")
        self.write("strong.fmd", text.replace(b"reheat_thrust   3750", b"reheat_thrust   800000"))
        result = self.fmdtool("check", "strong.fmd")
        self.assertResult(result, 1,
                          "strong.fmd: thrust 600000 is above the maximum 500000; the coupled "
                          "rule gives 500000\n"
                          "strong.fmd: reheat_thrust 800000 is above 1.5 x thrust, which is "
                          "750000; the coupled rule gives 750000\n")

    def test_clamped_file_keeps_only_outline_findings(self):
        self.assertResult(self.fmdtool("clamp", "out_of_range.fmd", "clamped.fmd"), 0)
        lines = self.fmdtool("check", "clamped.fmd").stdout.decode().splitlines()
        self.assertEqual(len(lines), 4)
        self.assertTrue(all(line.startswith("clamped.fmd: point ") for line in lines))


class ConvertTest(ToolTest):
    def test_default_model_bytes(self):
        result = self.fmdtool("convert", "--to", "1", "default_v2.fmd", "out.fmd")
        self.assertResult(result, 0, "")
        self.assertEqual(self.read("out.fmd"), self.read("default_v1.fmd"))
        self.assertEqual(result.stderr.decode().splitlines(), [
            "default_v2.fmd: warning: version 1 drops reheat 0 (it reads back as 1)",
            "default_v2.fmd: warning: version 1 drops idle_thrust 750 (it reads back as 600)",
            "default_v2.fmd: warning: version 1 drops reheat_thrust 3750 (it reads back as 4500)",
        ])
        self.assertResult(self.fmdtool("convert", "--to", "2", "default_v2.fmd", "same.fmd"), 0)
        self.assertEqual(self.read("same.fmd"), self.read("default_v2.fmd"))

    def test_version1_to_2_and_back(self):
        self.assertResult(self.fmdtool("convert", "--to", "2", "old_jet_v1.fmd", "v2.fmd"), 0, "")
        v2 = self.read("v2.fmd")
        self.assertTrue(v2.startswith(b"KVN_Model 2\r\nmodel_type       1\r\n"))
        self.assertEqual(v2.count(b"\r\n"), 58)
        self.assertIn(b"idle_thrust     600\r\n", v2)
        self.assertIn(b"reheat_thrust   4501\r\n", v2)
        back = self.fmdtool("convert", "--to=1", "v2.fmd", "back.fmd")
        # Everything version 1 lacks was made up from what it has: nothing is lost.
        self.assertResult(back, 0, "")
        self.assertEqual(back.stderr, b"")
        self.assertEqual(self.read("back.fmd"), self.read("old_jet_v1.fmd"))

    def test_lost_spare_point_is_named(self):
        text = self.read("default_v2.fmd").replace(b"-125 19\r\n-125 9\r\n", b"7 7\r\n-125 9\r\n")
        self.write("spare.fmd", text)
        result = self.fmdtool("convert", "--to", "1", "spare.fmd", "spare_v1.fmd")
        self.assertIn("spare.fmd: warning: version 1 drops point 19 (7, 7) (it reads back as "
                      "(-125, 19))", result.stderr.decode())

    def test_clamp_writes_in_the_files_version(self):
        self.assertResult(self.fmdtool("clamp", "out_of_range.fmd", "clamped.fmd"), 0, "")
        info = json.loads(self.fmdtool("info", "--json", "clamped.fmd").stdout)
        self.assertEqual(info["format_version"], 2)
        p = info["parameters"]
        self.assertEqual((p["airframe_weight"], p["num_engines"], p["fuel_weight"]), (500, 4, 50))
        self.assertAlmostEqual(p["airframe_drag"], 0.2, places=6)
        self.assertEqual((p["thrust"], p["reheat_thrust"]), (5000, 5000))
        self.assertEqual(info["outline"][0], [300, 0])  # the outline rules are not applied
        # A model within its limits is written as it was read.
        self.assertResult(self.fmdtool("clamp", "default_v1.fmd", "c1.fmd"), 0)
        self.assertEqual(self.read("c1.fmd"), self.read("default_v1.fmd"))

    def test_in_place_and_failures_keep_files(self):
        self.assertResult(self.fmdtool("clamp", "out_of_range.fmd", "out_of_range.fmd"), 0)
        self.assertIn(b"airframe_weight 500\r\n", self.read("out_of_range.fmd"))
        before = self.read("default_v2.fmd")
        os.mkdir(self.path("folder"))
        result = self.fmdtool("convert", "--to", "2", "default_v1.fmd", "folder")
        self.assertResult(result, 2, "")
        self.assertEqual(result.stderr.decode(),
                         "folder: not a regular file, which is never replaced\n")
        result = self.fmdtool("convert", "--to", "2", "missing.fmd", "default_v2.fmd")
        self.assertResult(result, 2)
        self.assertEqual(result.stderr.decode(),
                         "missing.fmd: cannot open: No such file or directory\n")
        self.assertEqual(self.read("default_v2.fmd"), before)


class BatchTest(ToolTest):
    def make_batch(self, count):
        names = []
        for i in range(count):
            source = ["default_v1.fmd", "default_v2.fmd", "out_of_range.fmd", "old_jet_v1.fmd"][i % 4]
            name = "m%03d.fmd" % i
            shutil.copy(self.path(source), self.path(name))
            names.append(name)
        return names

    def test_bad_files_in_the_middle(self):
        os.mkdir(self.path("folder.fmd"))
        self.write("empty.fmd", b"")
        self.write("junk.fmd", b"hello world\n")
        files = ["default_v1.fmd", "missing.fmd", "folder.fmd", "empty.fmd", "junk.fmd",
                 "default_v2.fmd"]
        for jobs in ("1", "3"):
            result = self.fmdtool("check", "--jobs", jobs, *files)
            self.assertResult(result, 2, "default_v1.fmd: ok\ndefault_v2.fmd: ok\n")
            self.assertEqual(result.stderr.decode().splitlines(), [
                "missing.fmd: cannot open: No such file or directory",
                "folder.fmd: cannot read: Is a directory",
                "empty.fmd: empty file",
                "junk.fmd: not a model file: its header gives no version number",
            ])
            infos = json.loads(self.fmdtool("info", "--json", "--jobs", jobs, *files).stdout)
            self.assertEqual([i["file"] for i in infos], files)
            self.assertEqual(infos[1], {"file": "missing.fmd",
                                        "error": "cannot open: No such file or directory"})
            self.assertEqual(infos[5]["format_version"], 2)

    def test_workers_print_in_input_order(self):
        names = self.make_batch(41)
        for command in (["check"], ["info"], ["info", "--json"], ["check", "--json"]):
            alone = self.fmdtool(*command, "--jobs", "1", *names)
            shared = self.fmdtool(*command, "--jobs", "4", *names)
            self.assertEqual(shared.returncode, alone.returncode)
            self.assertEqual(shared.stdout, alone.stdout)
            self.assertEqual(shared.stderr, alone.stderr)
        checks = json.loads(shared.stdout)
        self.assertEqual([c["file"] for c in checks], names)
        self.assertEqual(shared.returncode, 1)

    def test_progress_bar_only_on_a_terminal(self):
        names = self.make_batch(8)
        plain = self.fmdtool("check", *names)
        self.assertNotIn(b"[", plain.stderr)
        master, slave = os.openpty()
        try:
            result = subprocess.run([FMDTOOL, "check", "--jobs", "2", *names], cwd=self.dir,
                                    stdout=subprocess.PIPE, stderr=slave)
            os.close(slave)
            slave = None
            shown = b""
            while True:
                try:
                    chunk = os.read(master, 4096)
                except OSError:
                    break
                if not chunk:
                    break
                shown += chunk
        finally:
            if slave is not None:
                os.close(slave)
            os.close(master)
        self.assertEqual(result.stdout, plain.stdout)
        self.assertIn(b"] 8/8", shown)
        self.assertTrue(shown.endswith(b"\r"), shown)  # the bar is taken off at the end


class ExitCodeTest(ToolTest):
    def test_usage_errors(self):
        cases = [
            [],
            ["frobnicate", "a.fmd"],
            ["info"],
            ["check", "--colour", "a.fmd"],
            ["check", "--jobs", "0", "a.fmd"],
            ["check", "--jobs", "many", "a.fmd"],
            ["check", "--json=yes", "a.fmd"],
            ["convert", "default_v1.fmd", "x.fmd"],
            ["convert", "--to", "3", "default_v1.fmd", "x.fmd"],
            ["convert", "--to", "2", "default_v1.fmd"],
            ["clamp", "default_v1.fmd", "x.fmd", "y.fmd"],
            ["render", "default_v1.fmd"],
            ["render", "--zoom", "120", "default_v1.fmd", "x.png"],
            ["render", "--size", "100", "default_v1.fmd", "x.png"],
            ["render", "--size", "0x100", "default_v1.fmd", "x.png"],
        ]
        for args in cases:
            with self.subTest(args=args):
                result = self.fmdtool(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertNotEqual(result.stderr, b"")
        self.assertFalse(os.path.exists(self.path("x.fmd")))

    def test_statuses(self):
        self.assertEqual(self.fmdtool("check", "default_v1.fmd").returncode, 0)
        self.assertEqual(self.fmdtool("check", "default_v1.fmd", "out_of_range.fmd").returncode, 1)
        # A file that cannot be read wins over a finding.
        self.assertEqual(self.fmdtool("check", "out_of_range.fmd", "nope.fmd").returncode, 2)
        self.assertEqual(self.fmdtool("info", "out_of_range.fmd").returncode, 0)
        self.assertEqual(self.fmdtool("info", "nope.fmd").returncode, 2)

    def test_help_pages(self):
        for command in ("info", "check", "convert", "clamp", "render"):
            result = self.fmdtool(command, "--help")
            self.assertResult(result, 0)
            self.assertIn(b"SYNOPSIS", result.stdout)
            self.assertIn(("fmdtool " + command).encode(), result.stdout)
        self.assertIn(b"464 x 496", self.fmdtool("check", "--help").stdout)
        self.assertIn(b"COMMAND --help", self.fmdtool("--help").stdout)


class JsonTest(ToolTest):
    def test_strange_file_names_stay_json(self):
        names = ['quote".fmd', "back\\slash.fmd", "new\nline.fmd", "tab\t.fmd", "caf\u00e9.fmd",
                 "*star.fmd"]
        for name in names:
            shutil.copy(self.path("default_v2.fmd"), os.path.join(self.dir, name))
        bad = b"latin1-\xe9.fmd"
        shutil.copy(self.path("default_v2.fmd"), os.path.join(os.fsencode(self.dir), bad))
        args = [*names, os.fsdecode(bad)]
        for command in ("info", "check"):
            result = self.fmdtool(command, "--json", *args)
            self.assertResult(result, 0)
            reports = json.loads(result.stdout.decode("utf-8"))
            self.assertEqual([r["file"] for r in reports], names + ["latin1-\ufffd.fmd"])
        # One file gives one object, not an array.
        single = json.loads(self.fmdtool("check", "--json", "*star.fmd").stdout)
        self.assertEqual(single["findings"], 0)

    def test_numbers_do_not_follow_the_locale(self):
        env = dict(os.environ, LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        result = subprocess.run([FMDTOOL, "info", "--json", "old_jet_v1.fmd"], cwd=self.dir,
                                stdout=subprocess.PIPE, env=env)
        self.assertEqual(json.loads(result.stdout)["parameters"]["dihedral"], -3.5)


def png_pixels(data):
    """Width, height and a pixel reader for the 8-bit RGB or RGBA PNG that Qt writes."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
        pos += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert depth == 8 and colour in (2, 6), (depth, colour)
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line

    def pixel(x, y):
        return tuple(rows[y][x * bpp:x * bpp + 3])

    return width, height, pixel


WHITE, LIGHT_GREY, PALE_GREY, RED = (255, 255, 255), (192, 192, 192), (223, 223, 223), (255, 0, 0)


class RenderTest(ToolTest):
    def render(self, *options, source="default_v2.fmd"):
        result = self.fmdtool("render", *options, source, "out.png")
        self.assertResult(result, 0, "")
        return png_pixels(self.read("out.png"))

    def test_default_picture(self):
        width, height, pixel = self.render()
        self.assertEqual((width, height), (464, 496))
        # The origin is at (x_centre, y_centre) = (271, 184) for this client area.
        self.assertEqual(pixel(271, 60), RED)  # the vertical axis
        self.assertEqual(pixel(247, 60), PALE_GREY)  # a grid line, 24 pixels (one metre) away
        self.assertEqual(pixel(171, 189), LIGHT_GREY)  # the filled rear fuselage
        self.assertEqual(pixel(409, 181), RED)  # the selected nose's handle
        self.assertEqual(pixel(0, 300), LIGHT_GREY)  # the background

    def test_display_options(self):
        _, _, pixel = self.render("--no-grid", "--no-fill", "--no-vertices")
        self.assertEqual(pixel(271, 60), WHITE)
        self.assertEqual(pixel(171, 189), WHITE)
        self.assertNotEqual(pixel(409, 181), RED)
        _, _, pixel = self.render("--feet")
        self.assertEqual(pixel(255, 60), PALE_GREY)  # feet: 16 pixels apart at 100 %
        _, _, pixel = self.render("--zoom", "200")
        self.assertEqual(pixel(415, 60), PALE_GREY)  # 48 pixels to the metre
        self.assertEqual(pixel(439, 60), WHITE)
        width, height, _ = self.render("--size", "300x200", "--zoom=50%")
        self.assertEqual((width, height), (300, 200))

    def test_picture_does_not_follow_the_locale(self):
        # The GUI application takes the user's locale; the point text must still read "5.88".
        try:
            locale.setlocale(locale.LC_NUMERIC, "de_DE.UTF-8")
            locale.setlocale(locale.LC_NUMERIC, "C")
        except locale.Error:
            self.skipTest("the de_DE.UTF-8 locale is not installed")
        pictures = []
        for name in ("C", "de_DE.UTF-8"):
            env = dict(os.environ, LC_ALL=name)
            subprocess.run([FMDTOOL, "render", "default_v2.fmd", name + ".png"], cwd=self.dir,
                           env=env, check=True)
            pictures.append(self.read(name + ".png"))
        self.assertEqual(pictures[0], pictures[1])

    def test_out_dir_batch(self):
        files = ["default_v1.fmd", "missing.fmd", "sub/old_jet_v1.fmd", "out_of_range.fmd"]
        os.mkdir(self.path("sub"))
        shutil.copy(self.path("old_jet_v1.fmd"), self.path("sub"))
        pictures = {}
        for jobs in ("1", "3"):
            out_dir = "pictures" + jobs
            result = self.fmdtool("render", "--out-dir", out_dir, "--jobs", jobs, *files)
            self.assertResult(result, 2, "")
            self.assertEqual(result.stderr.decode(),
                             "missing.fmd: cannot open: No such file or directory\n")
            names = sorted(os.listdir(self.path(out_dir)))
            self.assertEqual(names, ["default_v1.png", "old_jet_v1.png", "out_of_range.png"])
            pictures[jobs] = [self.read(os.path.join(out_dir, n)) for n in names]
        self.assertEqual(pictures["1"], pictures["3"])
        clash = self.fmdtool("render", "--out-dir", "p", "old_jet_v1.fmd", "sub/old_jet_v1.fmd")
        self.assertEqual(clash.returncode, 2)
        self.assertFalse(os.path.exists(self.path("p")))


class OddFileTest(ToolTest):
    """Files that are no plain model file in a folder of one's own: too large, read-only, linked."""

    def as_ordinary_user(self, *args):
        # Root writes through every permission, which would hide what a user meets: run the tool
        # as "nobody" then, in a folder that user owns.
        if os.geteuid() != 0:
            return self.fmdtool(*args)
        for root, dirs, files in os.walk(self.dir):
            for name in [root, *(os.path.join(root, f) for f in files)]:
                os.chown(name, 65534, 65534, follow_symlinks=False)
        command = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", FMDTOOL, *args]
        return subprocess.run(command, cwd=self.dir, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE)

    def test_file_beyond_64_mib_is_refused_with_its_size(self):
        with open(self.path("big.fmd"), "wb") as f:
            f.write(self.read("default_v2.fmd"))
            f.truncate((64 << 20) + 1)
        result = self.fmdtool("info", "big.fmd")
        self.assertResult(result, 2, "")
        self.assertEqual(result.stderr.decode(), "big.fmd: too large: 67108865 bytes\n")
        # A value far beyond the first mebibyte is read, never cut off.
        self.write("far.fmd", b" " * (3 << 20) + self.read("default_v2.fmd").replace(
            b"airframe_weight 5000", b"airframe_weight 77777"))
        info = json.loads(self.fmdtool("info", "--json", "far.fmd").stdout)
        self.assertEqual(info["parameters"]["airframe_weight"], 77777)

    def test_read_only_target_is_not_replaced(self):
        before = self.read("default_v2.fmd")
        os.chmod(self.path("default_v2.fmd"), 0o444)
        for args in (["convert", "--to", "2", "default_v1.fmd", "default_v2.fmd"],
                     ["clamp", "out_of_range.fmd", "default_v2.fmd"]):
            result = self.as_ordinary_user(*args)
            self.assertResult(result, 2, "")
            self.assertEqual(result.stderr.decode(),
                             "default_v2.fmd: cannot write: Permission denied\n")
        self.assertEqual(self.read("default_v2.fmd"), before)
        self.assertEqual(os.stat(self.path("default_v2.fmd")).st_mode & 0o7777, 0o444)

    def test_links_are_written_through(self):
        os.mkdir(self.path("real"))
        shutil.copy(self.path("default_v1.fmd"), self.path("real/jet.fmd"))
        os.symlink("real/jet.fmd", self.path("jet.fmd"))
        os.link(self.path("real/jet.fmd"), self.path("hard.fmd"))
        result = self.as_ordinary_user("convert", "--to", "2", "default_v1.fmd", "jet.fmd")
        self.assertResult(result, 0, "")
        self.assertResult(self.fmdtool("convert", "--to", "2", "default_v1.fmd", "direct.fmd"), 0)
        self.assertTrue(os.path.islink(self.path("jet.fmd")))
        self.assertEqual(self.read("real/jet.fmd"), self.read("direct.fmd"))
        self.assertEqual(self.read("hard.fmd"), self.read("direct.fmd"))


if __name__ == "__main__":
    FMDTOOL = os.path.abspath(sys.argv[1])
    DATA = os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
