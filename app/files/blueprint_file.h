// The blueprint's files: its picture, read from anywhere on the disk, and its settings in a side
// file beside the model file ("NAME.fmd.blueprint"), read on Open and written or removed on
// Save. The model file itself never changes for a blueprint.
#pragma once

#include <cstddef>

// A picture file is read whole; no PNG, JPEG or BMP of an allowed size is larger.
constexpr size_t kLargestPictureFile = size_t{64} << 20;

// The side file's path for a model file name (as current_path holds it).
const char* BlueprintSideFilePath(const char* model_name);

// Reads and decodes the picture at path into blueprint.picture, blueprint.width and
// blueprint.height. Returns 1 when done; 0, after a warning that names the file and says why,
// when it is missing, unreadable, too large, cut short or no picture (the picture is then null).
int ReadBlueprintPicture(const char* path);

// Takes the settings as the blueprint (no picture yet): its picture's name, when relative, is
// taken from the folder of the model file model_name.
struct BlueprintSettings;
void TakeBlueprintSettings(const BlueprintSettings& settings, const char* model_name);
// After the model file model_name was opened: takes the blueprint its side file describes.
// Without a side file there is no blueprint. A side file that cannot be used is reported and
// ignored (and kept on the disk); a picture that cannot be read is reported and the settings are
// kept, so that saving writes them back unchanged.
void ReadBlueprintSideFile(const char* model_name);

// After the model was written as model_name: writes its blueprint's side file with the same safe
// replacement as the model file, or, when it has none, removes a side file there (but not one
// that Open ignored, while the model keeps its name). Returns 1 when done; 0 after a warning.
int WriteBlueprintSideFile(const char* model_name);
