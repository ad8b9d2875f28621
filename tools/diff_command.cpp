/*
 * Reads two files into separate records, compares them once and turns the list of differences into
 * text or JSON for a single write. RunDiffCommand sets the order: session, reads, comparison,
 * output, exit status. Both printers take just the field or point index from a listed difference
 * and look the values up again in the two contents, which must therefore stay unchanged until the
 * output is built.
 */
#include "tools/diff_command.h"

#include <cstdio>
#include <string>

#include "app/files/model_file.h"
#include "model/model_differences.h"
#include "tools/editor_session.h"
#include "tools/file_failure.h"
#include "tools/json_text.h"
#include "tools/parameter_fields.h"
#include "tools/tool_options.h"

namespace {

struct DiffFile {
  const char* name;
  ModelFileContent content;
};

int ReadDiffFile(DiffFile& file) {
  if (ReadModelFileAt(file.name, &file.content)) return 1;
  // The caller still learns of the failure from the 0 and exits with 2.
  if (tool_options.quiet) return 0;
  std::fprintf(stderr, "%s: %s\n", OneLine(file.name).c_str(), ModelReadFailureReason());
  return 0;
}

void AppendPoint(std::string& out, OutlinePoint p) {
  AppendInt(out, p.x);
  out += ' ';
  AppendInt(out, p.y);
}

// "--- A (format_version 1)" and "+++ B (format_version 2)", then one line a difference:
// "thrust: 3000 -> 3500", "point 8: -24 118 -> -30 118".
std::string DiffText(const DiffFile& a, const DiffFile& b, const ModelDifferences& d) {
  std::string out = "--- " + OneLine(a.name) + " (format_version ";
  AppendInt(out, a.content.version);
  out += ")\n+++ " + OneLine(b.name) + " (format_version ";
  AppendInt(out, b.content.version);
  out += ")\n";
  for (int i = 0; i < d.count; ++i) {
    const ModelDifference& item = d.items[i];
    // A field of 0 or more indexes kParameterFields; a negative one marks a point, and item.point
    // is used only then. Point index 7 prints as "point 8", since EditorPointNumber adds 1.
    if (item.field >= 0) {
      const ParameterField& field = kParameterFields[item.field];
      out += std::string(field.key) + ": ";
      AppendParameterValue(out, a.content.model, field);
      out += " -> ";
      AppendParameterValue(out, b.content.model, field);
    } else {
      out += "point ";
      AppendInt(out, EditorPointNumber(item.point));
      out += ": ";
      AppendPoint(out, ComparedPoint(a.content, item.point));
      out += " -> ";
      AppendPoint(out, ComparedPoint(b.content, item.point));
    }
    out += '\n';
  }
  return out;
}

void JsonFile(JsonWriter& w, const char* key, const DiffFile& file) {
  JsonKey(w, key);
  JsonBeginObject(w);
  JsonKey(w, "file");
  // The name goes in as given: JSON has its own escaping, and OneLine here would escape it twice.
  JsonString(w, file.name);
  JsonKey(w, "format_version");
  JsonInt(w, file.content.version);
  JsonEndObject(w);
}

// A parameter carries "key" and a point carries "point", so a reader tells the two kinds apart by
// which one is present.
void JsonDifference(JsonWriter& w, const DiffFile& a, const DiffFile& b,
                    const ModelDifference& item) {
  JsonBeginObject(w);
  if (item.field >= 0) {
    const ParameterField& field = kParameterFields[item.field];
    JsonKey(w, "key");
    JsonString(w, field.key);
    JsonKey(w, "a");
    JsonParameterValue(w, a.content.model, field);
    JsonKey(w, "b");
    JsonParameterValue(w, b.content.model, field);
  } else {
    const OutlinePoint p = ComparedPoint(a.content, item.point);
    const OutlinePoint q = ComparedPoint(b.content, item.point);
    JsonKey(w, "point");
    JsonInt(w, EditorPointNumber(item.point));
    JsonKey(w, "a");
    JsonPoint(w, p.x, p.y);
    JsonKey(w, "b");
    JsonPoint(w, q.x, q.y);
  }
  JsonEndObject(w);
}

std::string DiffJson(const DiffFile& a, const DiffFile& b, const ModelDifferences& d) {
  JsonWriter w;
  JsonBeginObject(w);
  JsonFile(w, "a", a);
  JsonFile(w, "b", b);
  JsonKey(w, "differences");
  JsonBeginArray(w);
  for (int i = 0; i < d.count; ++i) JsonDifference(w, a, b, d.items[i]);
  JsonEndArray(w);
  JsonEndObject(w);
  return w.text + "\n";
}

}  // namespace

namespace {

// Scratch: the two files as read (too large for the stack).
DiffFile diff_a, diff_b;

}  // namespace

int RunDiffCommand() {
  // diff accepts no --size, so its session has the reference client area whatever the options.
  StartEditorSession(kReferenceClientWidth, kReferenceClientHeight);
  DiffFile& a = diff_a;
  DiffFile& b = diff_b;
  a.name = tool_options.files[0];
  b.name = tool_options.files[1];
  // When A cannot be read, B is not tried, so at most one reason is printed.
  if (!ReadDiffFile(a) || !ReadDiffFile(b)) return 2;
  ModelDifferences differences;
  const int count = CompareModelContents(a.content, b.content, &differences);
  if (!tool_options.quiet) {
    const std::string out =
        tool_options.json ? DiffJson(a, b, differences) : DiffText(a, b, differences);
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  return count > 0 ? 1 : 0;
}
