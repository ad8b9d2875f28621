#include "resources/box_names.h"

#include <cstring>

namespace {

bool IsBox(ControlKind kind) {
  return kind == ControlKind::kEdit || kind == ControlKind::kListBox ||
         kind == ControlKind::kDropDownList;
}

bool IsText(ControlKind kind) {
  return kind == ControlKind::kLeftText || kind == ControlKind::kRightText ||
         kind == ControlKind::kCentredText;
}

// A column head is a centred text just above the box, across the box's middle.
bool HeadsColumnOf(const ControlTemplate& head, const ControlTemplate& box) {
  constexpr int kMostGap = 4;  // dialog units between the head's foot and the box's top
  const int middle = box.x + box.width / 2;
  const int foot = head.y + head.height;
  return head.kind == ControlKind::kCentredText && foot <= box.y && box.y - foot <= kMostGap &&
         head.x <= middle && middle < head.x + head.width;
}

int FindHead(const DialogTemplate& dialog, int index) {
  for (int i = 0; i < dialog.control_count; ++i) {
    if (HeadsColumnOf(dialog.controls[i], dialog.controls[index])) return i;
  }
  return -1;
}

// Appends text without its '&' marks; returns the new length.
int AppendShown(char* buffer, int size, int length, const char* text) {
  for (const char* c = text; *c && length < size - 1; ++c) {
    if (*c != '&') buffer[length++] = *c;
  }
  buffer[length] = '\0';
  return length;
}

}  // namespace

// The label is the text before the box, over the boxes of its row before it; a row of more
// than one box has a column head over each.
BoxLabels FindBoxLabels(const DialogTemplate& dialog, int index) {
  BoxLabels labels;
  if (!IsBox(dialog.controls[index].kind)) return labels;
  int before = index - 1;
  while (before >= 0 && IsBox(dialog.controls[before].kind)) --before;
  if (before < 0 || !IsText(dialog.controls[before].kind)) return labels;
  labels.label = before;
  const bool in_row = index - before > 1 ||
                      (index + 1 < dialog.control_count && IsBox(dialog.controls[index + 1].kind));
  if (in_row) labels.head = FindHead(dialog, index);
  return labels;
}

int JoinBoxName(char* buffer, int size, const char* label, const char* head) {
  if (size <= 0) return 0;
  int length = AppendShown(buffer, size, 0, label);
  while (length > 0 && (buffer[length - 1] == ':' || buffer[length - 1] == ' ')) --length;
  buffer[length] = '\0';
  if (head && *head) {
    length = AppendShown(buffer, size, length, ": ");
    length = AppendShown(buffer, size, length, head);
  }
  return length;
}
