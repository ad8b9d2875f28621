#!/usr/bin/env python3
"""Command-line tests of fmdtool, run by CTest.

Usage: fmdtool_test.py FMDTOOL DATA_DIR [unittest arguments, e.g. a test class name]

Every test works in a fresh temporary directory holding copies of the fixtures, so file names
are relative to the current directory, as users give them.
"""

import fcntl
import json
import locale
import os
import resource
import shutil
import signal
import socket
import struct
import subprocess
import sys
import termios
import tempfile
import threading
import time
import unittest
import zlib

FMDTOOL = None
DATA = None


def run(*args, cwd=None, stderr=subprocess.PIPE):
    # A command that waits for ever (on a pipe, say) fails its test instead of stopping CTest.
    return subprocess.run([FMDTOOL, *args], cwd=cwd, stdout=subprocess.PIPE, stderr=stderr,
                          timeout=60)


def child_processes(pid):
    """The processes whose parent is pid."""
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                stat = f.read()
        except OSError:
            continue
        if int(stat[stat.rindex(")") + 2:].split()[1]) == pid:
            children.append(int(entry))
    return children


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
        self.assertEqual(report["findings"], 11)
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
        # Numbered as the editor's status strip numbers them: the nose is "Vertex 1".
        # Point 4's release moves nothing more once point 2's has mirrored both.
        self.assertEqual(sorted(moved), [1, 2, 16])
        # Released where it stands, the nose stops at plan_width - x_centre = 452 - 271.
        self.assertEqual(moved[1], [{"point": 1, "from": [300, 0], "to": [181, 0]}])
        self.assertEqual(moved[2], [{"point": 2, "from": [50, 55], "to": [50, 40]},
                                    {"point": 4, "from": [50, -19], "to": [50, -40]}])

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
        self.assertEqual(len(lines), 3)
        self.assertTrue(all(line.startswith("clamped.fmd: point ") for line in lines))


    def test_a_file_that_ends_early_is_a_finding(self):
        self.write("cut.fmd", self.read("default_v2.fmd")[:300])
        result = self.fmdtool("check", "cut.fmd")
        self.assertResult(result, 1)
        lines = result.stdout.decode().splitlines()
        self.assertIn("cut.fmd: ends early: flaps and everything after it are missing and "
                      "take their defaults", lines)
        self.assertNotIn("cut.fmd: ok", lines)
        report = json.loads(self.fmdtool("check", "--json", "cut.fmd").stdout)
        self.assertEqual(report["ends_early"], "flaps")
        self.assertGreaterEqual(report["findings"], 1)
        info = self.fmdtool("info", "cut.fmd").stdout.decode()
        self.assertIn("\nends_early: before flaps\n", info)
        self.assertEqual(json.loads(self.fmdtool("info", "--json", "cut.fmd").stdout)["ends_early"],
                         "flaps")
        self.assertIsNone(json.loads(self.fmdtool("info", "--json", "default_v2.fmd").stdout)
                          ["ends_early"])

    def test_headers_the_editor_never_writes_are_findings(self):
        body = self.read("default_v2.fmd").split(b"\r\n", 1)[1]
        # (header line, text findings, JSON "header" list)
        cases = [(b"KVN_Model 2", [], []),
                 (b"KVN_Model 7", ["format version 7 is neither 1 nor 2"], ["format_version"]),
                 (b"KVN_Modle 2", ["header word 'KVN_Modle' is not KVN_Model"],
                  ["header_word"]),
                 (b"kvn_model 0", ["header word 'kvn_model' is not KVN_Model",
                                   "format version 0 is neither 1 nor 2"],
                  ["header_word", "format_version"]),
                 (b"KVN\x1bModel -1", ["header word 'KVN\\x1bModel' is not KVN_Model",
                                       "format version -1 is neither 1 nor 2"],
                  ["header_word", "format_version"])]
        for header, lines, kinds in cases:
            with self.subTest(header=header):
                self.write("h.fmd", header + b"\r\n" + body)
                result = self.fmdtool("check", "h.fmd")
                found = [l[len("h.fmd: "):] for l in result.stdout.decode().splitlines()]
                self.assertResult(result, 1 if lines else 0)
                self.assertEqual(found[:len(lines)], lines)
                report = json.loads(self.fmdtool("check", "--json", "h.fmd").stdout)
                self.assertEqual(report["header"], kinds)
                word, version = header.split(b" ")
                self.assertEqual(report["header_word"], word.decode())
                self.assertEqual(report["format_version"], int(version))
                self.assertGreaterEqual(report["findings"], len(kinds))
                # Read as before: info shows the version the header gave.
                info = json.loads(self.fmdtool("info", "--json", "h.fmd").stdout)
                self.assertEqual(info["format_version"], int(version))

    def test_each_point_is_named_once_at_its_final_place(self):
        # Released where it stands, point 2 mirrors point 4 to (50, -40); point 4's own release
        # then moves nothing, so no finding gives point 2 another place.
        report = json.loads(self.fmdtool("check", "--json", "out_of_range.fmd").stdout)
        places = {}
        for finding in report["outline"]:
            for change in finding["changes"]:
                self.assertNotIn(change["point"], places)
                places[change["point"]] = change["to"]
        self.assertEqual(places[2], [50, 40])
        self.assertEqual(places[4], [50, -40])
        # The places named are where clamping the points by hand in the editor would leave
        # them: each finding's "to" already obeys the rules, so a file with every point at its
        # named place has nothing left to report.
        lines = self.read("out_of_range.fmd").splitlines()
        first_point = next(i for i, l in enumerate(lines) if l.startswith(b"x_centre")) + 1
        for number, (x, y) in places.items():
            lines[first_point + number - 1] = b"%d %d" % (x, y)
        self.write("fixed.fmd", b"\n".join(lines) + b"\n")
        again = json.loads(self.fmdtool("check", "--json", "fixed.fmd").stdout)
        self.assertEqual(again["outline"], [])

    def test_size_sets_the_client_area_of_check_and_clamp(self):
        small = json.loads(self.fmdtool("check", "--json", "--size", "300x300",
                                        "default_v2.fmd").stdout)
        self.assertEqual(small["client_size"], [300, 300])
        self.assertGreater(len(small["outline"]), 0)  # the nose limit is nearer in a small view
        self.assertEqual(json.loads(self.fmdtool("check", "--json", "default_v2.fmd").stdout)
                         ["client_size"], [464, 496])
        self.assertResult(self.fmdtool("clamp", "--size", "300x300", "default_v2.fmd", "c.fmd"), 0)
        self.assertResult(self.fmdtool("check", "--size", "0x3", "default_v2.fmd"), 2)
        self.assertResult(self.fmdtool("convert", "--size", "300x300", "--to", "1",
                                       "default_v2.fmd", "c.fmd"), 2)

    def test_names_stay_on_one_line(self):
        # (name on disk, as the text report shows it)
        cases = [(b"new\nline.fmd", "new\\nline.fmd"), (b"esc\x1b[31m.fmd", "esc\\x1b[31m.fmd"),
                 (b"back\\slash.fmd", "back\\\\slash.fmd"), (b"tab\t.fmd", "tab\\t.fmd"),
                 (b"cr\r.fmd", "cr\\r.fmd"), ("csi\u009b.fmd".encode(), "csi\\u009b.fmd"),
                 (b"latin1-\xe9.fmd", "latin1-\\xe9.fmd"), ('caf\u00e9 "q".fmd'.encode(),
                                                          'caf\u00e9 "q".fmd'),
                 ("evil\u202epmf.fmd".encode(), "evil\\u202epmf.fmd"),
                 ("marks\u200f\u061c\u2066.fmd".encode(), "marks\\u200f\\u061c\\u2066.fmd"),
                 ("para\u2029line\u2028.fmd".encode(), "para\\u2029line\\u2028.fmd")]
        for name, _ in cases:
            shutil.copy(self.path("default_v2.fmd"), os.path.join(os.fsencode(self.dir), name))
        args = [os.fsdecode(name) for name, _ in cases]
        result = self.fmdtool("check", *args, "gone\x1b.fmd")
        self.assertResult(result, 2, "".join(shown + ": ok\n" for _, shown in cases))
        self.assertEqual(result.stderr.decode(),
                         "gone\\x1b.fmd: cannot open: No such file or directory\n")
        info = self.fmdtool("info", args[0]).stdout.decode()
        self.assertTrue(info.startswith("file: new\\nline.fmd\nformat_version: 2\n"), info)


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
        self.assertIn("spare.fmd: warning: version 1 drops point 20 (7, 7) (it reads back as "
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


    def test_own_input_is_replaced_only_when_nothing_is_lost(self):
        v1, v2 = self.read("default_v1.fmd"), self.read("default_v2.fmd")
        os.link(self.path("default_v2.fmd"), self.path("hard.fmd"))
        os.symlink("default_v2.fmd", self.path("soft.fmd"))
        os.mkdir(self.path("sub"))
        refused = ("default_v2.fmd: not replaced: OUT is this file itself, and version 1 would "
                   "lose 3 values (reheat 0, idle_thrust 750, reheat_thrust 3750); write OUT "
                   "elsewhere, or give --force to replace it all the same\n")
        # (arguments, exit status, standard error, what default_v2.fmd holds after)
        cases = [(["--to", "1", "default_v2.fmd", "default_v2.fmd"], 2, refused, v2),
                 (["--to", "1", "default_v2.fmd", "./default_v2.fmd"], 2, refused, v2),
                 (["--to", "1", "default_v2.fmd", "sub/../default_v2.fmd"], 2, refused, v2),
                 (["--to", "1", "default_v2.fmd", "hard.fmd"], 2, refused, v2),
                 (["--to", "1", "default_v2.fmd", "soft.fmd"], 2, refused, v2),
                 (["--to", "1", "default_v2.fmd", self.path("default_v2.fmd")], 2, refused,
                  v2),
                 (["--to", "2", "default_v2.fmd", "default_v2.fmd"], 0, "", v2),
                 (["--to", "1", "--force", "default_v2.fmd", "soft.fmd"], 0,
                  "default_v2.fmd: warning: version 1 drops reheat 0 (it reads back as 1)\n"
                  "default_v2.fmd: warning: version 1 drops idle_thrust 750 (it reads back as "
                  "600)\n"
                  "default_v2.fmd: warning: version 1 drops reheat_thrust 3750 (it reads back "
                  "as 4500)\n", v1)]
        for args, status, stderr, after in cases:
            with self.subTest(args=args):
                self.write("default_v2.fmd", v2)  # through the links as well
                result = self.fmdtool("convert", *args)
                self.assertResult(result, status, "")
                self.assertEqual(result.stderr.decode(), stderr)
                self.assertEqual(self.read("default_v2.fmd"), after)
                self.assertEqual(sorted(os.listdir(self.dir)), sorted(
                    os.listdir(DATA) + ["hard.fmd", "soft.fmd", "sub"]))
        # Version 1 to 2 and a version-1 file to version 1 lose nothing: replaced in place.
        for version in ("2", "1"):
            self.write("default_v1.fmd", v1)
            result = self.fmdtool("convert", "--to", version, "default_v1.fmd", "default_v1.fmd")
            self.assertResult(result, 0, "")
            self.assertEqual(result.stderr, b"")
        self.assertEqual(self.read("default_v1.fmd"), v1)

    def test_a_file_that_ends_early_is_written_with_a_warning(self):
        self.write("cut.fmd", self.read("default_v2.fmd")[:300])
        warning = ("cut.fmd: warning: ends early: flaps and everything after it are missing and "
                   "take their defaults\n")
        # (command, exit status, standard error beginning)
        cases = [(["clamp", "cut.fmd", "out.fmd"], 0, warning),
                 (["convert", "--to", "2", "cut.fmd", "out.fmd"], 0, warning),
                 (["convert", "--to", "1", "cut.fmd", "out.fmd"], 0, warning),
                 (["clamp", "default_v2.fmd", "out.fmd"], 0, ""),
                 (["convert", "--to", "2", "cut.fmd", "folder/out.fmd"], 2, warning)]
        for args, status, stderr in cases:
            with self.subTest(args=args):
                if os.path.exists(self.path("out.fmd")):
                    os.remove(self.path("out.fmd"))
                result = self.fmdtool(*args)
                self.assertResult(result, status, "")
                self.assertTrue(result.stderr.decode().startswith(stderr), result.stderr)
                self.assertEqual(os.path.exists(self.path("out.fmd")), status == 0)
                if stderr == "" and status == 0:
                    self.assertEqual(result.stderr, b"")


class DiffTest(ToolTest):
    def changed(self, name, pairs):
        text = self.read("default_v2.fmd")
        for old, new in pairs:
            self.assertIn(old, text)
            text = text.replace(old, new, 1)
        self.write(name, text)

    def test_version1_and_its_conversion_are_equal(self):
        self.assertResult(self.fmdtool("convert", "--to", "2", "old_jet_v1.fmd", "v2.fmd"), 0)
        self.assertResult(self.fmdtool("diff", "old_jet_v1.fmd", "v2.fmd"), 0,
                          "--- old_jet_v1.fmd (format_version 1)\n"
                          "+++ v2.fmd (format_version 2)\n")
        self.assertResult(self.fmdtool("diff", "--quiet", "v2.fmd", "old_jet_v1.fmd"), 0, "")

    def test_fields_and_points(self):
        self.changed("b.fmd", [(b"airframe_weight 5000", b"airframe_weight 6000"),
                               (b"stall_angle     15.00", b"stall_angle     16.50"),
                               (b"biplane         0", b"biplane         1"),
                               (b"\r\n-24 118\r\n", b"\r\n-30 118\r\n")])
        self.assertResult(self.fmdtool("diff", "default_v2.fmd", "b.fmd"), 1,
                          "--- default_v2.fmd (format_version 2)\n"
                          "+++ b.fmd (format_version 2)\n"
                          "airframe_weight: 5000 -> 6000\n"
                          "stall_angle: 15.0 -> 16.5\n"
                          "biplane: 0 -> 1\n"
                          "point 8: -24 118 -> -30 118\n")
        result = self.fmdtool("diff", "--json", "default_v2.fmd", "b.fmd")
        self.assertResult(result, 1)
        self.assertEqual(json.loads(result.stdout), {
            "a": {"file": "default_v2.fmd", "format_version": 2},
            "b": {"file": "b.fmd", "format_version": 2},
            "differences": [
                {"key": "airframe_weight", "a": 5000, "b": 6000},
                {"key": "stall_angle", "a": 15.0, "b": 16.5},
                {"key": "biplane", "a": 0, "b": 1},
                {"point": 8, "a": [-24, 118], "b": [-30, 118]}]})
        self.assertResult(self.fmdtool("diff", "--quiet", "default_v2.fmd", "b.fmd"), 1, "")

    def test_equal_json_and_names_on_one_line(self):
        shutil.copy(self.path("default_v2.fmd"), self.path("two\nlines.fmd"))
        result = self.fmdtool("diff", "default_v2.fmd", "two\nlines.fmd")
        self.assertResult(result, 0)
        self.assertEqual(result.stdout.decode().splitlines()[1],
                         "+++ two\\nlines.fmd (format_version 2)")
        result = self.fmdtool("diff", "--json", "default_v2.fmd", "two\nlines.fmd")
        self.assertResult(result, 0)
        data = json.loads(result.stdout)
        self.assertEqual(data["b"]["file"], "two\nlines.fmd")
        self.assertEqual(data["differences"], [])

    def test_unreadable_files(self):
        self.write("text.fmd", b"hello\r\n")
        for args in (["default_v2.fmd", "nope.fmd"], ["text.fmd", "default_v2.fmd"],
                     ["--json", "nope.fmd", "default_v2.fmd"]):
            with self.subTest(args=args):
                result = self.fmdtool("diff", *args)
                self.assertResult(result, 2, "")
                self.assertNotEqual(result.stderr, b"")
        quiet = self.fmdtool("diff", "--quiet", "nope.fmd", "default_v2.fmd")
        self.assertResult(quiet, 2, "")
        self.assertEqual(quiet.stderr, b"")
        self.assertIn(b"text.fmd: not a model file",
                      self.fmdtool("diff", "default_v2.fmd", "text.fmd").stderr)


class BatchTest(ToolTest):
    def make_batch(self, count):
        names = []
        for i in range(count):
            source = ["default_v1.fmd", "default_v2.fmd", "out_of_range.fmd", "old_jet_v1.fmd"][i % 4]
            name = "m%04d.fmd" % i
            shutil.copy(self.path(source), self.path(name))
            names.append(name)
        return names

    def test_bad_files_in_the_middle(self):
        os.mkdir(self.path("folder.fmd"))
        self.write("empty.fmd", b"")
        self.write("junk.fmd", b"hello world\n")
        # Neither a pipe without a writer nor a socket may hold up the batch.
        os.mkfifo(self.path("pipe.fmd"))
        listener = socket.socket(socket.AF_UNIX)
        self.addCleanup(listener.close)
        listener.bind(self.path("socket.fmd"))
        files = ["default_v1.fmd", "missing.fmd", "folder.fmd", "empty.fmd", "junk.fmd",
                 "pipe.fmd", "socket.fmd", "/dev/null", "default_v2.fmd"]
        for jobs in ("1", "3"):
            result = self.fmdtool("check", "--jobs", jobs, *files)
            self.assertResult(result, 2, "default_v1.fmd: ok\ndefault_v2.fmd: ok\n")
            self.assertEqual(result.stderr.decode().splitlines(), [
                "missing.fmd: cannot open: No such file or directory",
                "folder.fmd: cannot read: Is a directory",
                "empty.fmd: empty file",
                "junk.fmd: not a model file: its header gives no version number",
                "pipe.fmd: not a regular file",
                "socket.fmd: not a regular file",
                "/dev/null: not a regular file",
            ])
            infos = json.loads(self.fmdtool("info", "--json", "--jobs", jobs, *files).stdout)
            self.assertEqual([i["file"] for i in infos], files)
            self.assertEqual(infos[1], {"file": "missing.fmd",
                                        "error": "cannot open: No such file or directory"})
            self.assertEqual(infos[8]["format_version"], 2)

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

    def test_killed_worker_keeps_json_whole(self):
        names = self.make_batch(2000)
        # Nobody reads standard output at first: the parent blocks on it, and hands out no more
        # files. A worker is given a few files at a time, so the one killed below may or may not
        # have some it never reported on (tests/tools/batch_runner_test.cpp makes sure of one
        # that has): those are lost, with the reason, and the others do the rest.
        process = subprocess.Popen([FMDTOOL, "info", "--json", "--jobs", "4", *names],
                                   cwd=self.dir, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            workers = []
            for _ in range(600):
                workers = child_processes(process.pid)
                if len(workers) == 4:
                    break
                time.sleep(0.05)
            self.assertEqual(len(workers), 4)
            os.kill(workers[1], signal.SIGKILL)
            out, err = process.communicate(timeout=60)
        finally:
            process.kill()
            process.wait()
        infos = json.loads(out)
        self.assertEqual([i["file"] for i in infos], names)
        lost = [i for i in infos if "error" in i]
        self.assertEqual(process.returncode, 2 if lost else 0)
        reason = "worker process killed by signal 9 before it reported on this file"
        self.assertTrue(all(i["error"] == reason for i in lost), lost)
        self.assertEqual(err.decode().splitlines(), [i["file"] + ": " + reason for i in lost])

    def run_on_terminal(self, *args, columns=0):
        """Runs fmdtool with standard error on a terminal (of a width unknown, or of that many
        columns); returns the result, what the terminal received, and the seconds it took."""
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))
        shown = bytearray()

        def read_terminal():
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                shown.extend(chunk)

        reader = threading.Thread(target=read_terminal)
        reader.start()
        try:
            start = time.monotonic()
            result = subprocess.run([FMDTOOL, *args], cwd=self.dir, stdout=subprocess.PIPE,
                                    stderr=slave, timeout=120)
            elapsed = time.monotonic() - start
        finally:
            os.close(slave)
            reader.join()
            os.close(master)
        return result, bytes(shown), elapsed

    def assertBarKeptItsPace(self, shown, elapsed):
        # At most one drawing every 100 ms, and at the end an empty line with the cursor at
        # its start, as a terminal shows it after every carriage return.
        self.assertLessEqual(shown.count(b"\r["), elapsed * 10 + 1, (len(shown), elapsed))
        self.assertNotIn(b"\n", shown)
        line = bytearray()
        column = 0
        for byte in shown:
            if byte == 13:
                column = 0
                continue
            line[column:column + 1] = bytes([byte])
            column += 1
        self.assertEqual((line.strip(), column), (b"", 0), shown[-200:])

    def test_progress_bar(self):
        names = self.make_batch(8)
        plain = self.fmdtool("check", *names)
        self.assertNotIn(b"[", plain.stderr)  # only on a terminal
        result, shown, elapsed = self.run_on_terminal("check", "--jobs", "1",
                                                      *(names * 2500))
        self.assertEqual(result.stdout, plain.stdout * 2500)
        self.assertBarKeptItsPace(shown, elapsed)
        # Slow pictures: the bar shows, fitted into a terminal of 30 columns.
        result, shown, elapsed = self.run_on_terminal("render", "--size", "2000x2000",
                                                      "--out-dir", "p", "--jobs", "1", *names,
                                                      columns=30)
        self.assertEqual((result.returncode, result.stdout), (0, b""), shown)
        self.assertRegex(shown, rb"\r\[#*\.*\] [1-7]/8")
        self.assertTrue(all(len(line) < 30 for line in shown.split(b"\r")), shown)
        self.assertBarKeptItsPace(shown, elapsed)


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
            ["diff", "default_v1.fmd"],
            ["diff", "default_v1.fmd", "default_v2.fmd", "x.fmd"],
            ["diff", "--jobs", "2", "default_v1.fmd", "default_v2.fmd"],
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
        for command in ("info", "check", "convert", "clamp", "diff", "render"):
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


class ExamplesTest(unittest.TestCase):
    """The sample models in examples/: clean, both versions, as the editor writes them."""

    def test_examples_are_clean(self):
        folder = os.environ["KVN_EXAMPLES"]
        names = sorted(n for n in os.listdir(folder) if n.endswith(".fmd"))
        result = run("check", *names, cwd=folder)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertEqual(result.stdout.decode(), "".join(n + ": ok\n" for n in names))
        infos = json.loads(run("info", "--json", *names, cwd=folder).stdout)
        self.assertEqual({i["format_version"] for i in infos}, {1, 2})
        self.assertGreaterEqual(len(names), 3)
        with tempfile.TemporaryDirectory() as scratch:
            for name, info in zip(names, infos):
                with self.subTest(name=name):
                    # Saved again in its own version, each file is the same to the byte.
                    again = os.path.join(scratch, name)
                    result = run("convert", "--to", str(info["format_version"]),
                                 os.path.join(folder, name), again)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    with open(os.path.join(folder, name), "rb") as a, open(again, "rb") as b:
                        self.assertEqual(a.read(), b.read())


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

    def test_dash_writes_the_picture_to_standard_output(self):
        piped = self.fmdtool("render", "default_v2.fmd", "-")
        self.assertResult(piped, 0)
        self.assertResult(self.fmdtool("render", "default_v2.fmd", "file.png"), 0)
        self.assertEqual(piped.stdout, self.read("file.png"))
        self.assertFalse(os.path.exists(self.path("-")))
        # On a terminal the picture is refused, before anything is drawn.
        master, slave = os.openpty()
        try:
            on_terminal = subprocess.run([FMDTOOL, "render", "default_v2.fmd", "-"],
                                         cwd=self.dir, stdout=slave, stderr=subprocess.PIPE)
        finally:
            os.close(slave)
            os.close(master)
        self.assertEqual(on_terminal.returncode, 2)
        self.assertIn(b"writes no picture to a terminal", on_terminal.stderr)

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

    def test_every_zoom_level_of_the_editor(self):
        # (--zoom, the grid's spacing in pixels: a metre, or half of one below 75 %)
        cases = [("50", 12), ("75", 18), ("100", 24), ("150", 36), ("200", 48), ("300", 72),
                 ("400", 96), ("600", 144), ("800", 192)]
        for zoom, step in cases:
            with self.subTest(zoom=zoom):
                _, _, pixel = self.render("--no-fill", "--zoom", zoom + "%")
                # On the row y 20, right of the vertical axis at x 271 (the panel ends at 459).
                if 271 + step < 459:
                    self.assertEqual(pixel(271 + step, 20), PALE_GREY)
                self.assertEqual(pixel(271 + step // 2, 20), WHITE)
        for bad in ("250", "1000", "0", "fit"):
            with self.subTest(zoom=bad):
                result = self.fmdtool("render", "--zoom", bad, "default_v2.fmd", "out.png")
                self.assertResult(result, 2, "")
                self.assertIn("invalid value '%s' for --zoom" % bad, result.stderr.decode())

    def test_fit_shows_the_whole_transport(self):
        shutil.copy(os.path.join(os.environ["KVN_EXAMPLES"], "transport_v2.fmd"), self.dir)

        def fill_rows(pixel, width):
            # The rows of the plan panel (its frame is at y 464) where the outline's fill shows.
            return [y for y in range(8, 464) if any(pixel(x, y) == LIGHT_GREY
                                                   for x in range(8, width - 8, 2))]

        width, _, pixel = self.render(source="transport_v2.fmd")
        self.assertEqual(fill_rows(pixel, width)[-1], 463)  # the fin runs off the panel
        width, _, pixel = self.render("--fit", source="transport_v2.fmd")
        rows = fill_rows(pixel, width)
        self.assertGreaterEqual(rows[0], 8 + 8)  # Zoom to Fit's margin all round
        self.assertLessEqual(rows[-1], 464 - 8)
        self.assertGreater(rows[-1] - rows[0], 300)  # and no smaller than it needs
        result = self.fmdtool("render", "--fit", "--zoom", "100", "default_v2.fmd", "out.png")
        self.assertResult(result, 2, "")
        self.assertIn("give --zoom or --fit, not both", result.stderr.decode())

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

    def test_format_follows_the_extension(self):
        starts = {"a.png": b"\x89PNG", "b.JPG": b"\xff\xd8\xff", "c.jpeg": b"\xff\xd8\xff",
                  "d.bmp": b"BM", "e.ppm": b"P6", "no_extension": b"\x89PNG"}
        for name, start in starts.items():
            with self.subTest(name=name):
                self.assertResult(self.fmdtool("render", "default_v2.fmd", name), 0, "")
                self.assertTrue(self.read(name).startswith(start), self.read(name)[:8])
        # Refused before anything is read or drawn, even for a file that is not there.
        for name in ("x.gif", "x.tiff", "x.", "x.png.bak"):
            with self.subTest(name=name):
                result = self.fmdtool("render", "missing.fmd", name)
                self.assertEqual(result.returncode, 2)
                self.assertIn(name + ": the name's extension gives no picture format fmdtool "
                              "writes (one of ", result.stderr.decode())
                self.assertIn("jpg", result.stderr.decode())
                self.assertFalse(os.path.exists(self.path(name)))

    def assertPictureNotWritten(self, result, out, reason):
        self.assertEqual((result.returncode, result.stdout), (2, b""))
        self.assertEqual(result.stderr.decode(), out + ": " + reason + "\n")

    def test_failed_writes_keep_the_old_picture(self):
        self.assertResult(self.fmdtool("render", "default_v2.fmd", "old.png"), 0)
        old = self.read("old.png")
        cases = [("/dev/full", "not a regular file, which is never replaced"),
                 ("no/such/folder/out.png", "cannot write: No such file or directory")]
        for out, reason in cases:
            with self.subTest(out=out):
                self.assertPictureNotWritten(self.fmdtool("render", "old_jet_v1.fmd", out), out,
                                             reason)
        self.assertFalse(os.path.exists(self.path("no")))

        def full_disk():  # the file may grow to 1000 bytes: a write beyond fails
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))

        result = subprocess.run([FMDTOOL, "render", "old_jet_v1.fmd", "old.png"], cwd=self.dir,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                preexec_fn=full_disk, timeout=60)
        self.assertPictureNotWritten(result, "old.png", "cannot write: File too large")
        self.assertEqual(self.read("old.png"), old)
        self.assertEqual(sorted(os.listdir(self.dir)), sorted(os.listdir(DATA) + ["old.png"]))

    def test_read_only_folder(self):
        os.mkdir(self.path("locked"))
        shutil.copy(self.path("default_v2.fmd"), self.path("locked/old.png"))
        os.chmod(self.path("locked"), 0o555)
        as_user = None
        if os.geteuid() == 0:
            # Root writes into any folder: the run drops to the ordinary user "nobody".
            os.chmod(self.dir, 0o755)
            os.chown(self.path("locked"), 65534, 65534)

            def as_user():
                os.setgroups([])
                os.setgid(65534)
                os.setuid(65534)
        try:
            result = subprocess.run([FMDTOOL, "render", "default_v2.fmd", "locked/old.png"],
                                    cwd=self.dir, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                    preexec_fn=as_user, timeout=60)
        except (OSError, subprocess.SubprocessError) as error:
            self.skipTest("no ordinary user can run fmdtool here (%s)" % error)
        finally:
            os.chmod(self.path("locked"), 0o755)  # so that the folder can be removed
        self.assertPictureNotWritten(result, "locked/old.png", "cannot write: Permission denied")
        self.assertEqual(self.read("locked/old.png"), self.read("default_v2.fmd"))
        self.assertEqual(os.listdir(self.path("locked")), ["old.png"])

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

    def test_read_error_names_the_first_failure(self):
        # Reading the tool's own memory from its start fails as a device error would.
        result = self.fmdtool("info", "/proc/self/mem")
        self.assertResult(result, 2, "")
        self.assertEqual(result.stderr.decode(), "/proc/self/mem: cannot read: Input/output error\n")

    def test_saves_of_a_linked_file_at_once_leave_a_whole_model(self):
        shutil.copy(self.path("default_v2.fmd"), self.path("jet.fmd"))
        os.link(self.path("jet.fmd"), self.path("hard.fmd"))
        self.assertResult(self.fmdtool("convert", "--to", "1", "default_v2.fmd", "v1.fmd"), 0)
        self.assertResult(self.fmdtool("convert", "--to", "2", "default_v2.fmd", "v2.fmd"), 0)
        versions = {self.read("v1.fmd"), self.read("v2.fmd")}
        self.assertEqual(len(versions), 2)
        for _ in range(60):
            both = [subprocess.Popen([FMDTOOL, "convert", "--to", version, "default_v2.fmd",
                                      "jet.fmd"], cwd=self.dir, stderr=subprocess.PIPE)
                    for version in ("1", "2")]
            for tool in both:
                self.assertNotIn(b"cannot", tool.communicate()[1])
                self.assertEqual(tool.returncode, 0)
            self.assertIn(self.read("hard.fmd"), versions)
        self.assertResult(self.fmdtool("check", "hard.fmd"), 0)
        self.assertEqual(sorted(n for n in os.listdir(self.dir) if ".old-" in n), [])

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
