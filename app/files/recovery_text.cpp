/*
 * Turns a document into one block of text and back. The parts stand in a fixed order, with the
 * model last because it runs to the end of the text without a length. FormatRecoveryText returns
 * an empty string when a part cannot be formatted; ParseRecoveryText takes the parts in the same
 * order through a Reader and stops at the first that does not fit, so a change to the layout has
 * to be made in both. A failed parse may already have filled part of *d, which must not be used
 * then.
 */
#include "app/files/recovery_text.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "view/view_state.h"

namespace {

constexpr std::string_view kHeader = "KVN Model Editor recovery file 1\r\n";
constexpr std::string_view kModelLine = "model\r\n";

// A field whose bytes may hold anything, a line end too: "key LENGTH BYTES\r\n".
void AddCounted(std::string* text, const char* key, std::string_view bytes) {
  *text += std::string(key) + " " + std::to_string(bytes.size()) + " ";
  text->append(bytes);
  *text += "\r\n";
}

struct Reader {
  // What is still to be parsed. It is a view into the caller's text, and so are the views Counted
  // gives out: the text must outlive them.
  std::string_view rest;

  bool Take(std::string_view expected) {
    // Near the end substr gives only the bytes that are left, so a text cut short compares
    // unequal, and rest stays where it was.
    if (rest.substr(0, expected.size()) != expected) return false;
    rest.remove_prefix(expected.size());
    return true;
  }
  bool Number(int64_t* value) {
    // from_chars accepts a minus sign but no leading blank or plus, so callers check the range
    // themselves.
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), *value);
    if (result.ec != std::errc() || result.ptr == rest.data()) return false;
    rest.remove_prefix(size_t(result.ptr - rest.data()));
    return true;
  }
  // "key LENGTH BYTES\r\n", the bytes fitting `room` with a terminator.
  bool Counted(std::string_view key, size_t room, std::string_view* bytes) {
    int64_t length = 0;
    if (!Take(key) || !Take(" ") || !Number(&length) || !Take(" ")) return false;
    // The >= keeps a byte for the terminator that CopyField adds: with room for 256, a length of
    // 255 passes and 256 fails. The last test catches a file that ends inside the field.
    if (length < 0 || size_t(length) >= room || size_t(length) > rest.size()) return false;
    *bytes = rest.substr(0, size_t(length));
    rest.remove_prefix(size_t(length));
    return Take("\r\n");
  }
};

bool CopyField(std::string_view bytes, char* buffer) {
  // A zero byte inside would end the C string early and leave a shorter name than the one counted.
  if (bytes.find('\0') != std::string_view::npos) return false;
  std::memcpy(buffer, bytes.data(), bytes.size());
  buffer[bytes.size()] = '\0';
  return true;
}

bool IsWrittenTime(std::string_view time) {
  // Each '0' stands for any digit and the other characters for themselves. Only the shape is
  // checked, not whether such a date exists.
  constexpr std::string_view kForm = "0000-00-00 00:00";
  if (time.size() != kForm.size()) return false;
  for (size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = time[i] >= '0' && time[i] <= '9';
    if (kForm[i] == '0' ? !digit : time[i] != kForm[i]) return false;
  }
  return true;
}

}  // namespace

std::string FormatRecoveryText(const RecoveredDocument& d) {
  std::string text(kHeader);
  AddCounted(&text, "name", d.name);
  AddCounted(&text, "project", d.project_dir);
  text += "version " + std::to_string(d.version) + "\r\n";
  text += std::string("written ") + d.written + "\r\n";
  char blueprint[kBlueprintTextSize];
  const size_t blueprint_size =
      d.has_blueprint ? FormatBlueprintText(d.blueprint, blueprint, sizeof blueprint) : 0;
  // A blueprint field of length 0 reads back as a document without one, so a blueprint that cannot
  // be formatted fails the whole text instead.
  if (d.has_blueprint && blueprint_size == 0) return {};
  AddCounted(&text, "blueprint", std::string_view(blueprint, blueprint_size));
  text += kModelLine;
  ModelFileContent model = d.content;
  // Only this copy is switched to version 2; the document's own version has its own line above and
  // comes back from there.
  model.version = 2;
  char model_text[kModelFileTextSize];
  const size_t model_size = FormatModelFile(model, model_text, sizeof model_text);
  if (model_size == 0) return {};
  return text.append(model_text, model_size);
}

int ParseRecoveryText(const char* text, size_t size, RecoveredDocument* d) {
  Reader r{std::string_view(text, size)};
  std::string_view name, project, blueprint;
  int64_t version = 0;
  if (!r.Take(kHeader) || !r.Counted("name", kPathBufferSize, &name) || name.empty() ||
      !r.Counted("project", kPathBufferSize, &project) || !r.Take("version ") ||
      !r.Number(&version) || (version != 1 && version != 2) || !r.Take("\r\nwritten ")) {
    return 0;
  }
  // 20 - 4 is 16, the length of "YYYY-MM-DD HH:MM". A shorter rest gives a shorter view, which
  // IsWrittenTime refuses.
  const std::string_view written = r.rest.substr(0, sizeof d->written - 4);
  if (!IsWrittenTime(written)) return 0;
  r.rest.remove_prefix(written.size());
  if (!r.Take("\r\n") || !r.Counted("blueprint", kBlueprintTextSize, &blueprint) ||
      !r.Take(kModelLine) || !CopyField(name, d->name) || !CopyField(project, d->project_dir)) {
    return 0;
  }
  // Needs no test: the form let no zero byte through, and 16 characters with a terminator fit in
  // 20.
  CopyField(written, d->written);
  d->version = int32_t(version);
  d->has_blueprint = !blueprint.empty();
  char reason[160];
  if (d->has_blueprint && !ParseBlueprintText(blueprint.data(), blueprint.size(), &d->blueprint,
                                              reason, sizeof reason)) {
    return 0;
  }
  if (!ParseModelFile(r.rest.data(), r.rest.size(), kInitialViewState.units_per_meter,
                      &d->content)) {
    return 0;
  }
  // Written whole or not at all: a model cut short was never this editor's writing.
  return d->content.version == 2 && d->content.missing_entry[0] == '\0';
}
