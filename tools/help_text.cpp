/*
 * Holds the manual pages as raw strings and picks one by command name. HelpText walks kHelpPages
 * and returns a pointer to constant text that lives as long as the program, so callers print it
 * and must not free it. Nothing is filled in at run time: options, defaults and sample messages
 * are typed by hand, and a change to a command has to be repeated in its page. The callers print
 * with fputs, so percent signs are not doubled and each page brings its own final line end.
 */
#include "tools/help_text.h"

#include <cstring>

namespace {

const char kOverview[] =
    R"(FMDTOOL(1)                     KVN Model Editor                     FMDTOOL(1)

NAME
       fmdtool - the KVN Model Editor's rules for whole collections of .fmd files

SYNOPSIS
       fmdtool info    [--json] [--jobs N] FILE...
       fmdtool check   [--json] [--jobs N] [--size WxH] FILE...
       fmdtool convert --to 1|2 [--force] IN OUT
       fmdtool clamp   [--size WxH] IN OUT
       fmdtool diff    [--json] [--quiet] A B
       fmdtool render  [OPTIONS] FILE OUT.png
       fmdtool render  [OPTIONS] --out-dir DIR [--jobs N] FILE...
       fmdtool COMMAND --help
       fmdtool --version

DESCRIPTION
       fmdtool opens model files with the editor's own reader, applies the editor's own limits
       and outline rules, writes with its writer and draws with its renderer: what it says
       about a file is what the editor would do with it.

       File names are taken relative to the current directory (the editor's project.dat is
       not read). Each file is handled as if the editor had just started and opened it: the
       default view (100 %, metres, grid, fill and handles on, point 1 selected, 24 model units
       per metre) in a client area of 464 x 496 pixels, the reference size: what the
       editor's 480 x 600 window leaves inside a frame of the usual thickness.

       Outline points are numbered as the editor's status strip numbers them: point 1 is the
       nose ("Vertex 1"), points 1 to 19 are the ones the user can move, point 20 is the spare
       point and point 21 the tail-cone corner.

       A file that cannot be read is reported on standard error as one line "FILE: reason"
       and the other files are still handled.

       In text output a file name always stays on one line: a backslash is shown as "\\",
       control characters as "\n", "\t", "\r", "\x1b" (C1 controls as "\u009b"), the
       bidirectional controls and the line and paragraph separators as "\u202e", "\u2028"
       and so on, and bytes that are not UTF-8 as "\xe9". JSON output escapes names as JSON
       does.

       With several files, info, check and render --out-dir share the files among worker
       processes, one per processor unless --jobs says otherwise, print the results in the
       order of the files, and show a progress bar on standard error when it is a terminal.
       A worker that dies, or reports nothing for 60 seconds, is ended and its files go to
       the others; a file at which a second worker ends is reported with the reason.

EXIT STATUS
       0      done, nothing found
       1      check found something the editor would change; diff found a difference
       2      usage error, or a file that could not be read or written
       With several files the highest status of any file is returned.

SEE ALSO
       fmdtool-info(1), fmdtool-check(1), fmdtool-convert(1), fmdtool-clamp(1),
       fmdtool-diff(1), fmdtool-render(1), kvn-model-editor(1); the same pages are printed
       by fmdtool COMMAND --help.
)";

// Documents --json and --jobs because the info row in kCommands accepts just those two. The JSON
// shape is the one FramingFor gives: a bare object for one file, an array for two or more. An
// unreadable file keeps its place in the array through the object ReportFileFailure writes, so a
// script can match entries to arguments by position. The values of "ends_early" are those of
// JsonEndsEarly, a string or null. The page promises status 0 or 2; 1 is left to check and diff.
const char kInfo[] =
    R"(FMDTOOL-INFO(1)                KVN Model Editor                FMDTOOL-INFO(1)

NAME
       fmdtool info - what the editor holds after opening model files

SYNOPSIS
       fmdtool info [--json] [--jobs N] FILE...

DESCRIPTION
       For each FILE: the format version, the 32 parameters by their file keys (in the order
       of a version-2 file), outline points 1 to 21 (x and y in model units, 24 to the metre)
       and the two speed estimates, as the editor shows them right after opening the file.

       Values are those the reader gives: nothing is clamped. A version-1 file gets the
       values that version 1 does not hold the way the editor supplies them (idle thrust from
       thrust, and so on), points drawn at another scale are rescaled, and a fin below its
       base line is moved up. Point 21 is the tail-cone corner as the editor's first paint
       derives it; point 20 is the spare point as stored (or made up, for version 1).

       A file that ends early gets the line "ends_early: before KEY" after its format
       version, KEY being the first entry it lacks; that entry and all after it show the
       defaults the reader leaves.

       The speeds are shown in the editor's own words, "Max speed = 244"; a speed whose formula
       has no value for the model (a division by zero, the square root of a negative number)
       is shown as the editor shows it, "Max speed = --".

OPTIONS
       --json Print one JSON object per file, or a JSON array of them, one per line, when
              there are several files. Keys: "file", "format_version", "ends_early" (the
              first entry missing, or null), "parameters" (an
              object by key), "outline" (an array of [x, y], point 1 first), "max_speed",
              "min_speed" (a number, or null when undefined). A float that is not a number
              or infinite is written as null, since JSON has no such numbers. A file that
              cannot be read gives {"file": ..., "error": ...} in its place.

       --jobs N
              Use N worker processes (1 to 1024); 1 works in this process. The default is
              one per available processor.

EXIT STATUS
       0 when every file was read, 2 when any could not be.

EXAMPLES
       fmdtool info jet.fmd
       fmdtool info --json hangar/*.fmd | python3 -m json.tool
)";

// The "ends early" wording is that of EndsEarlyText, which convert and clamp print as a warning
// too, so a new wording has to be carried into all three pages. The thrust rules build on each
// other in the stated order: with thrust at 3000, reheat_thrust may run from 3000 to 4500, and a
// thrust moved by its own rule moves that range with it. A width or height of 0 in tool_options
// stands for the default size. One file with findings and one unreadable file together give 2.
const char kCheck[] =
    R"(FMDTOOL-CHECK(1)               KVN Model Editor               FMDTOOL-CHECK(1)

NAME
       fmdtool check - will the editor change my file, and where?

SYNOPSIS
       fmdtool check [--json] [--jobs N] [--size WxH] FILE...

DESCRIPTION
       Reports, one line each, what the editor would change in each FILE:

       - every parameter outside its limits: its key, its value, the limit it breaks and the
         value the limits give it when a parameter dialog is closed (the editor clamps only
         then; opening and saving keep the value);

       - every coupled thrust rule broken: thrust must not be below idle_thrust nor above
         500000, and reheat_thrust must lie between thrust and 1.5 x thrust; the rules use
         the values the limits give, in the editor's order (idle_thrust, then thrust, then
         reheat_thrust);

       - a header the editor never writes: a first word other than "KVN_Model"
         ("FILE: header word 'WORD' is not KVN_Model") or a version other than 1 or 2
         ("FILE: format version N is neither 1 nor 2"). The editor reads such a file all
         the same, by the layout its version number gives;

       - every outline point that the editor's outline rules would move if the user picked
         up the points 1 to 19 in turn and released each where it stands: the released
         point and its mirror partner, with their old and new coordinates in model units.
         Each point that moves is named once, from where the file has it to where the rules
         leave it after the last release, so that two lines never give one point two
         places. The nose and tail limits depend on the window: they are taken for the
         client area of 464 x 496 pixels, what a 480 x 600 window frame of the usual
         thickness leaves (plan width 452, origin 271 pixels from the left), or the one
         --size gives;

       - a file that ends early, before all its entries: "FILE: ends early: KEY and
         everything after it are missing and take their defaults", KEY being the first
         entry it lacks (a parameter's key, or "point N"). The editor opens such a file
         with a warning, and a save writes the defaults over what was lost.

       A file with nothing to report gets the line "FILE: ok".

OPTIONS
       --json Print one JSON object per file (an array of them, one per line, when there are
              several files) with the keys "file", "client_size" ([464, 496]), "findings"
              (their number), "ends_early" (the first entry missing, or null),
              "header_word" and "format_version" (as read), "header" (a list of what the
              editor never writes: "header_word", "format_version"), "limits" (objects
              with "key", "value", "limit" ("minimum" or
              "maximum"), "limit_value", "result"), "thrust_rules" (objects with "key",
              "rule": "thrust_at_least_idle_thrust", "thrust_at_most_maximum",
              "reheat_thrust_at_least_thrust" or "reheat_thrust_at_most_1.5_thrust",
              "value", "result"), and "outline" (objects with "point" and "changes",
              a list of {"point", "from": [x, y], "to": [x, y]}; points numbered from 1,
              as in the text). A float that is not a number is written as null.

       --jobs N
              Use N worker processes (1 to 1024); 1 works in this process. The default is
              one per available processor.

       --size WxH
              The client area whose nose and tail limits the outline rules apply, in
              pixels (1 to 8192 each). Default 464x496.

EXIT STATUS
       0 when no file has anything to report, 1 when some file has, 2 when a file could not
       be read (this wins over 1).

EXAMPLES
       fmdtool check jet.fmd
       fmdtool check --jobs 4 hangar/*.fmd > report.txt
)";

// Behind the page, ConvertToVersion1 lists the losses first, then tests for the same file, saves,
// and warns last. Refusal needs three things together: at least one loss, no --force, and OUT
// being IN itself. The "version 1 drops" lines appear only once OUT is written; when the save
// fails, its reason is printed instead and the status is 2. Converting to version 2 skips the loss
// list altogether. The table row accepts --to and --force but no --size, so IN is opened in the
// default client area.
const char kConvert[] =
    R"(FMDTOOL-CONVERT(1)             KVN Model Editor             FMDTOOL-CONVERT(1)

NAME
       fmdtool convert - write a model file in the other format version

SYNOPSIS
       fmdtool convert --to 1|2 [--force] IN OUT

DESCRIPTION
       Opens IN as the editor does and writes OUT in version 1 (the old model file: short
       engine block, 19 points) or version 2 (the new model file), byte for byte as the
       editor's Save As would after opening IN: the ten float parameters with two decimals,
       24 model units per metre, the tail-cone corner (point 21) as the editor's paint
       derives it, CR LF line ends. Nothing is clamped. OUT is replaced only once it has been
       written completely.

       With --to 1, each value that the version-1 file cannot keep is named on standard
       error: a parameter that version 1 does not hold, or point 20, whose value differs
       from what the editor makes up when it opens the version-1 file, as in
           IN: warning: version 1 drops idle_thrust 750 (it reads back as 600)

       OUT may be IN itself when nothing is lost. When OUT is the same file as IN (by the
       file itself, not its name: a link to it or another spelling of its path counts) and
       version 1 would lose values, nothing is written: the reason and the values are
       named on standard error and the exit status is 2, unless --force is given.

       A file that ends early is converted with the defaults for what it lacks, after the
       warning "IN: warning: ends early: KEY and everything after it are missing and take
       their defaults", as fmdtool check reports it.

OPTIONS
       --to 1|2
              The version to write. Required.

       --force
              Replace IN with a version-1 OUT even where that loses values.

EXIT STATUS
       0 when OUT was written (warnings included), 2 on a usage error, when IN cannot be
       read or OUT cannot be written, or when OUT is IN and would lose values without
       --force.
)";

// IN and OUT may be one file because RunClampCommand has loaded the model before it saves. The
// version written is the one document.format_version holds after the load, which is why there is
// no --to here. The limits run before the tail-cone corner is derived, since the corner depends on
// the engine type they may change. RunClampCommand does not name the values it alters; fmdtool
// check on IN lists them beforehand.
const char kClamp[] =
    R"(FMDTOOL-CLAMP(1)               KVN Model Editor               FMDTOOL-CLAMP(1)

NAME
       fmdtool clamp - apply the editor's parameter limits to a model file

SYNOPSIS
       fmdtool clamp [--size WxH] IN OUT

DESCRIPTION
       Opens IN as the editor does, brings every parameter within its limits and applies the
       coupled thrust rules exactly as closing one of the editor's parameter dialogs does,
       and writes OUT in IN's format version with the editor's writer. The outline is not
       changed (its rules apply only to points the user moves; see fmdtool check). OUT is
       replaced only once it has been written completely; IN and OUT may be the same file.
       A file that ends early gets the defaults for what it lacks, after the warning on
       standard error "IN: warning: ends early: KEY and everything after it are missing and
       take their defaults", as fmdtool check reports it.

OPTIONS
       --size WxH
              The client area the file is opened in, in pixels (1 to 8192 each), as for
              fmdtool check. Default 464x496.

EXIT STATUS
       0 when OUT was written, 2 on a usage error or when IN cannot be read or OUT cannot be
       written.
)";

// The samples show what DiffText builds, so its separators and this page have to change together.
// The two header lines are printed even when nothing differs: an equal pair gives those two lines
// and status 0. With --quiet the status comes from the same count, but no output is built. An
// unreadable file ends the run before anything is compared, and with --json it gets no error
// object, unlike in info and check. The client area is fixed for both files, so no --size is
// offered.
const char kDiff[] =
    R"(FMDTOOL-DIFF(1)                KVN Model Editor                FMDTOOL-DIFF(1)

NAME
       fmdtool diff - what differs between two model files, as the editor compares them

SYNOPSIS
       fmdtool diff [--json] [--quiet] A B

DESCRIPTION
       Opens A and B as the editor does and compares what each load gives: the 32
       parameters and outline points 1 to 21, the same differences the editor's Display >
       Differences dialog lists. Nothing is clamped. A version-1 file gets the values that
       version 1 does not hold the way the editor supplies them, and point 21 is the
       tail-cone corner as the editor's paint derives it, so a version-1 file and its
       version-2 conversion compare as equal. The format version of each file is reported,
       but is never a difference.

       The first two lines name the files, escaped as the other commands escape them, with
       their format versions:

              --- A (format_version 1)
              +++ B (format_version 2)

       Then one line for each difference, the parameters by their file keys as fmdtool info
       prints them and in its order, then the points by number (x and y in model units, 24
       to the metre):

              thrust: 3000 -> 3500
              point 8: -24 118 -> -30 118

OPTIONS
       --json One object: "a" and "b" (each with "file" and "format_version") and
              "differences", a list of {"key", "a", "b"} for parameters and {"point", "a",
              "b"} for points, each point as [x, y].

       --quiet
              Print nothing, not even why a file cannot be read: only the exit status tells.

EXIT STATUS
       0 when nothing differs, 1 when a difference was found (a difference line was
       printed), 2 on a usage error or when a file cannot be read.

EXAMPLES
       fmdtool diff jet.fmd jet-mk2.fmd
       fmdtool diff --quiet old/jet.fmd jet.fmd || echo changed
)";

// The table row has to admit both the FILE OUT form and the --out-dir form, hence its range from 1
// to INT_MAX; the count test in RunCommand therefore cannot tell three operands without --out-dir
// from a proper list. The zoom list is closed: five levels from the menu (50 to 200) and four from
// the wheel (300 to 800), so 125 is not among them. --fit chooses the level itself, and a --zoom
// beside it would name a second one. A new switch needs its bit in kRenderOptions as well as its
// text here.
const char kRender[] =
    R"(FMDTOOL-RENDER(1)              KVN Model Editor              FMDTOOL-RENDER(1)

NAME
       fmdtool render - the editor's picture of a model file, as a PNG, JPEG, BMP... image

SYNOPSIS
       fmdtool render [OPTIONS] FILE OUT.png
       fmdtool render [OPTIONS] FILE -
       fmdtool render [OPTIONS] --out-dir DIR [--jobs N] FILE...

DESCRIPTION
       Draws the editor's client area for FILE, as the editor paints it right after opening
       the file, with the editor's own renderer and no window (Qt's offscreen platform when
       QT_QPA_PLATFORM is not set), and saves it in the format OUT's extension names: .png,
       .jpg or .jpeg, .bmp, .ppm and the others Qt writes (a name without an extension gets
       PNG). An extension Qt cannot write is refused before anything is drawn. The Display
       menu's settings are given by the options below; point 1, the nose, is the selected
       one (its handle is red and the status strip shows it as "Vertex 1").

       A picture is written as the editor writes model files: to a new file beside OUT,
       renamed over OUT only once it is complete on the disk, so that a full disk, a missing
       folder or a folder the user may not write leaves an old OUT as it was; the reason is
       reported ("OUT: cannot write: No such file or directory") and the exit status is 2.
       Only a regular file is replaced (not /dev/stdout, say).

       OUT "-" writes the picture, as PNG, to standard output, for a pipe or a redirection;
       on a terminal it is refused (a usage error). A file called "-" is named ./-.

       With --out-dir, each FILE is drawn as PNG to DIR/NAME.png, where NAME is FILE's name
       without its directory and its ".fmd" ending; DIR is created when it does not exist.
       Two files of the same NAME are refused before anything is drawn.

OPTIONS
       --size WxH
              The client area in pixels (1 to 8192 each). Default 464x496, the editor's
              client area at start-up.

       --zoom 50|75|100|150|200|300|400|600|800
              The zoom, one of the editor's levels: the Display menu's 50 to 200 and the
              wheel's 300 to 800 (a percent sign may follow). Default 100.

       --fit  The zoom and pan that the editor's Zoom to Fit gives for the file: the largest
              level at which the whole outline fits the plan panel, with a margin. Not with
              --zoom.

       --feet Feet and inches instead of metres (grid, units and point text).

       --no-grid, --no-fill, --no-vertices
              Switch off the grid, the filled outline, the point handles.

       --out-dir DIR
              Draw every FILE into DIR, as described above.

       --jobs N
              With --out-dir: N worker processes (1 to 1024), each with its own offscreen
              GUI; 1 draws in this process. The default is one per available processor.

EXIT STATUS
       0 when every image was written, 2 on a usage error or when a file could not be read
       or an image not written.

EXAMPLES
       fmdtool render jet.fmd jet.png
       fmdtool render jet.fmd - | display
       fmdtool render --zoom 150 --feet --out-dir pictures hangar/*.fmd
       fmdtool render --fit transport.fmd transport.png
)";

// Pairs a command word with its page; both members point to constant text, so a copy owns nothing.
struct HelpPage {
  const char* command;
  const char* text;
};

// The words must match the names in kCommands letter for letter, because RunCommand looks its page
// up by command.name. A page missing from this table causes no error. The order is free while each
// word appears once; with a duplicate the first entry would win.
const HelpPage kHelpPages[] = {
    {"info", kInfo},   {"check", kCheck},   {"convert", kConvert},
    {"clamp", kClamp}, {"diff", kDiff},       {"render", kRender},
};

}  // namespace

// RunCommand passes a name from its own table, while main passes null or whatever word follows
// "help". "fmdtool help diff" stops at the fifth entry and returns kDiff.
const char* HelpText(const char* command) {
  for (const HelpPage& page : kHelpPages) {
    // The null test must stay in front of strcmp, which may not be given a null pointer; with null
    // the loop simply finds no match.
    if (command != nullptr && std::strcmp(command, page.command) == 0) return page.text;
  }
  // An unknown word ends here just as null does, so the result is never null and can go straight
  // to fputs. After "fmdtool help" with such a word, main still returns 0.
  return kOverview;
}
