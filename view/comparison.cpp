#include "view/comparison.h"

#include <cstdio>
#include <cstring>

Comparison comparison;

void StartComparison(const char* path, const ModelFileContent& content) {
  comparison.active = 1;
  std::snprintf(comparison.path, sizeof comparison.path, "%s", path);
  comparison.content = content;
  std::memcpy(comparison.outline, content.points, sizeof content.points);
  const OutlinePoint corner = TailConeCornerOf(content.points, content.model);
  comparison.outline[20] = corner;
  comparison.outline[21] = {corner.x, -corner.y};
}

void ClearComparison() {
  comparison = Comparison{};
}

const char* ComparedFileName() {
  const char* name = comparison.path;
  for (const char* c = comparison.path; *c != '\0'; ++c) {
    if (*c == '/' || *c == '\\') name = c + 1;
  }
  return name;
}
