#include "view/comparison.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

Comparison held;
// `held` is as ClearComparison makes it, as it is when the program starts.
bool held_cleared = true;

}  // namespace

const Comparison& comparison = held;

void StartComparison(const char* path, std::string shown_name, const ModelFileContent& content) {
  held_cleared = false;
  held.active = 1;
  std::snprintf(held.path, sizeof held.path, "%s", path);
  held.shown_name = std::move(shown_name);
  held.content = content;
  std::memcpy(held.outline, content.points, sizeof content.points);
  const OutlinePoint corner = TailConeCornerOf(content.points, content.model);
  held.outline[20] = corner;
  held.outline[21] = {corner.x, -corner.y};
}

void ClearComparison() {
  if (held_cleared) return;  // its 4 KB path need not be cleared again
  held = Comparison{};
  held_cleared = true;
}

const char* FileNameOf(const char* path) {
  const char* name = path;
  for (const char* c = path; *c != '\0'; ++c) {
    if (*c == '/' || *c == '\\') name = c + 1;
  }
  return name;
}

const char* ComparedFileName() {
  return held.shown_name.c_str();
}
