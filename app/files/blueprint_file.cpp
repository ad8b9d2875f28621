/*
 * Carries a blueprint between the shared blueprint object and the disk. On opening,
 * ReadBlueprintSideFile parses the side file, passes the settings to TakeBlueprintSettings and
 * then loads the picture from the path stored there. On saving, WriteBlueprintSideFile turns the
 * object back into text, or removes the side file when there is no blueprint. The picture's name
 * is resolved against the model's folder in memory and made relative to it again on disk, so a
 * model and its pictures can be moved together.
 */
#include "app/files/blueprint_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/files/file_name_path.h"
#include "app/files/model_file.h"
#include "app/files/whole_file.h"
#include "boundary/file_access.h"
#include "boundary/window_services.h"
#include "document/document.h"
#include "document/shown_text.h"
#include "view/blueprint.h"
#include "view/blueprint_image.h"
#include "view/blueprint_text.h"

namespace fs = std::filesystem;

namespace {

// Ten characters: with the terminator they fit the 16 bytes that side_file_path has beyond a full
// path buffer.
constexpr const char* kSideFileExtension = ".blueprint";

// Scratch: the side file's path as last made, valid until the next.
char side_file_path[kPathBufferSize + 16];

constexpr const char* kPictureTooLarge =
    "the file is larger than any picture a blueprint may have";

// The warning's text, with name on one line, as the file lists show it.
void Warn(const char* format, const char* name, const char* reason) {
  const std::string shown = OneLine(name);
  // The format's own length counts its two %s, four characters that the result does not contain,
  // so with 1 for the terminator the text is not cut. Each format must take the name first and the
  // reason second.
  std::vector<char> text(shown.size() + std::strlen(format) + std::strlen(reason) + 1);
  std::snprintf(text.data(), text.size(), format, shown.c_str(), reason);
  ShowWarning(text.data());
}

// The folder of the model file, absolute, where its side file's picture name starts from.
fs::path ModelFolder(const char* model_name) {
  std::error_code error;
  const fs::path model = fs::absolute(PathOfName(ResolveProjectPath(model_name)), error);
  return error ? fs::path() : model.parent_path().lexically_normal();
}

// The picture's name as the side file keeps it: relative to the model file's folder, or
// absolute where no relative name leads there (another drive).
std::string RelativePictureName(const char* model_name) {
  std::error_code error;
  const fs::path picture = fs::absolute(PathOfName(blueprint.image_path), error).lexically_normal();
  // Works on the names alone, without following links: /p/img/a.png seen from /p/models becomes
  // ../img/a.png. The result is empty when the roots differ.
  const fs::path relative = picture.lexically_relative(ModelFolder(model_name));
  return relative.empty() ? picture.generic_string() : relative.generic_string();
}

void StorePicturePath(const fs::path& path) {
  std::snprintf(blueprint.image_path, sizeof blueprint.image_path, "%s",
                path.lexically_normal().string().c_str());
}

// A side file this editor did not write: a link, anything but a regular file, or a file whose
// first line is not the blueprint header. Such a file is never replaced or removed.
bool IsForeignSideFile(const char* path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  // A missing file may be reported through error too, so only other failures count as foreign.
  if (error) return status.type() != fs::file_type::not_found;
  if (status.type() == fs::file_type::not_found) return false;
  if (status.type() != fs::file_type::regular) return true;
  std::vector<unsigned char> bytes;
  const char* reason = "";
  // A file that is too large or cannot be read is not known to be the editor's own, so it counts
  // as foreign and is kept.
  if (!ReadWholeFile(path, kLargestBlueprintText, kPictureTooLarge, &bytes, &reason)) return true;
  return !BeginsAsBlueprintText(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

int RemoveSideFile(const char* path) {
  std::error_code error;
  fs::remove(PathOfName(path), error);
  // Removing a file that is not there sets no error, so saving a model that never had a blueprint
  // succeeds silently.
  if (!error) return 1;
  Warn("Could not remove the blueprint file '%s': %s", path, error.message().c_str());
  return 0;
}

}  // namespace

void TakeBlueprintSettings(const BlueprintSettings& s, const char* model_name) {
  ForgetBlueprint();
  blueprint.present = 1;
  blueprint.shown = s.shown;
  blueprint.opacity = s.opacity;
  blueprint.scale = s.scale;
  blueprint.centre_x = s.centre_x;
  blueprint.centre_y = s.centre_y;
  const fs::path image = PathOfName(s.image);
  // For a model in /p/models, ../img/a.png is joined to that folder and stored, normalized, as
  // /p/img/a.png.
  StorePicturePath(image.is_absolute() ? image : ModelFolder(model_name) / image);
}

const char* BlueprintSideFilePath(const char* model_name) {
  std::snprintf(side_file_path, sizeof side_file_path, "%s%s", ResolveProjectPath(model_name),
                kSideFileExtension);
  return side_file_path;
}

int ReadBlueprintPicture(const char* path) {
  // Cleared first, so each failure below leaves no picture; width and height change only after a
  // successful decode.
  blueprint.picture = nullptr;
  std::vector<unsigned char> bytes;
  const char* reason = "";
  if (ReadWholeFile(path, kLargestPictureFile, kPictureTooLarge, &bytes, &reason)) {
    int32_t width = 0, height = 0;
    blueprint.picture = DecodeBlueprintImage(bytes.data(), bytes.size(), &reason, &width, &height);
    if (blueprint.picture) {
      blueprint.width = width;
      blueprint.height = height;
      return 1;
    }
  }
  Warn("Could not load the blueprint picture '%s': %s.", path, reason);
  return 0;
}

void ReadBlueprintSideFile(const char* model_name) {
  ForgetBlueprint();
  const char* path = BlueprintSideFilePath(model_name);
  std::error_code error;
  if (!fs::exists(PathOfName(path), error)) return;
  std::vector<unsigned char> bytes;
  const char* reason = "";
  BlueprintSettings settings;
  char problem[160] = "";
  if (!ReadWholeFile(path, kLargestBlueprintText, kPictureTooLarge, &bytes, &reason)) {
    std::snprintf(problem, sizeof problem, "%s", reason);
  } else if (ParseBlueprintText(reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                                &settings, problem, sizeof problem)) {
    TakeBlueprintSettings(settings, model_name);
    ReadBlueprintPicture(blueprint.image_path);
    return;
  }
  // Remembered for the next save, which would otherwise remove this file because no blueprint is
  // present.
  blueprint.side_file_ignored = 1;
  Warn("The blueprint file '%s' was ignored: %s.", path, problem);
}

int WriteBlueprintSideFile(const char* model_name) {
  // Relies on current_path still holding the old name during a save under a new one. Otherwise the
  // mark for the old side file would also shield one at the new name.
  const bool same_name = std::strcmp(model_name, document.current_path) == 0;
  const char* path = BlueprintSideFilePath(model_name);
  const bool foreign = IsForeignSideFile(path);
  if (!blueprint.present) {
    // The foreign test looks only at the header, so a file with a good header and a broken setting
    // is not foreign; only the ignored mark keeps it.
    if ((blueprint.side_file_ignored && same_name) || foreign) return 1;
    blueprint.side_file_ignored = 0;
    return RemoveSideFile(path);
  }
  // Keeping a foreign file counts as done (1) although the settings were not stored; 0 is returned
  // when a write or removal fails.
  if (foreign) {
    Warn("The file '%s' was kept, as %s: the model was saved, but not its blueprint settings.",
         path, "it is not a blueprint file that this editor wrote");
    return 1;
  }
  BlueprintSettings s{};
  std::snprintf(s.image, sizeof s.image, "%s", RelativePictureName(model_name).c_str());
  s.scale = blueprint.scale;
  s.centre_x = blueprint.centre_x;
  s.centre_y = blueprint.centre_y;
  s.opacity = blueprint.opacity;
  s.shown = blueprint.shown;
  char text[kBlueprintTextSize];
  const size_t size = FormatBlueprintText(s, text, sizeof text);
  // With size 0 the replacement is not tried, so an earlier side file stays as it was.
  if (size > 0 && ReplaceFileContents(path, text, size)) return 1;
  Warn("Could not write the blueprint file '%s'%s", path,
       size > 0 ? "." : ": the picture's name cannot be kept in it.");
  return 0;
}
