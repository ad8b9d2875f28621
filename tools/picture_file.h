// Pictures on the disk: the format a file name asks for, and the picture written as the editor
// writes model files (all or nothing, the old file intact on any failure).
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

// The format Qt writes for the name's extension, in lower case ("png", "jpg", "bmp"...), or
// "png" for a name without one; empty when Qt writes no such format.
QByteArray PictureFormatFor(const std::string& path);

// What PictureFormatFor accepts, for messages: "bmp, cur, ico, jpeg, jpg, ...".
std::string PictureFormatList();

// The image encoded in the format. Returns 1 when done; 0 with `reason` filled.
int EncodePicture(const QImage& image, const QByteArray& format, QByteArray& encoded,
                  std::string& reason);

// Encodes the image in memory, then replaces the file at `path` with it. Returns 1 when done; 0
// with `reason` filled (the system's words where it gives any), the old file then unchanged.
int WritePicture(const QImage& image, const std::string& path, const QByteArray& format,
                 std::string& reason);
