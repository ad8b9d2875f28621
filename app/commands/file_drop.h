// A file dropped on the main window: a model file opens as a recent file does, a picture
// becomes the blueprint as Load Blueprint makes it, anything else is refused with a message.
#pragma once

enum class DroppedKind { kModelFile, kPicture, kOther };

// By the name's extension, whatever its case: ".fmd"; ".png", ".jpg", ".jpeg", ".bmp".
DroppedKind DroppedKindOf(const char* path);

void HandleDroppedFile(const char* path);
