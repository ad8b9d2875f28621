// The dialog manager's part of the platform: a QDialog per template, its controls placed in
// dialog units, each control's state kept in its widget, and the handler told what the user
// did. The handler alone decides when the dialog ends: Escape and the caption's close button
// only send it kIdCancel.
#include "platform/qt/qt_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstring>
#include <string>
#include <vector>

#include "app/platform.h"
#include "platform/qt/qt_file_list.h"
#include "platform/qt/qt_main_window_ref.h"
#include "resources/templates.h"

namespace {

struct RunningDialog;

// Escape and the close button end up in reject(); the handler gets kIdCancel instead.
class TemplateDialog : public QDialog {
 public:
  TemplateDialog(QWidget* owner, RunningDialog* run) : QDialog(owner), run_(run) {}
  void reject() override;

 private:
  RunningDialog* run_;
};

struct RunningDialog {
  DialogHandler handler;
  TemplateDialog* window = nullptr;
  bool ended = false;
  int result = 0;
};

// The innermost dialog is the one running; the others wait under it.
std::vector<RunningDialog*> running_dialogs;

RunningDialog* Running() {
  return running_dialogs.empty() ? nullptr : running_dialogs.back();
}

void SendCommand(RunningDialog* run, int control, int notification) {
  if (!run->ended) run->handler(kDialogCommand, control, notification);
}

void TemplateDialog::reject() {
  SendCommand(run_, kIdCancel, kNotifyClicked);
}

QString ControlName(int control) {
  return QStringLiteral("control_%1").arg(control);
}

QWidget* FindControl(int control) {
  RunningDialog* run = Running();
  if (!run) return nullptr;
  return run->window->findChild<QWidget*>(ControlName(control), Qt::FindDirectChildrenOnly);
}

// Copies at most size - 1 bytes and a terminator, never splitting a UTF-8 sequence.
int CopyText(const QByteArray& text, char* buffer, int size) {
  if (size <= 0) return 0;
  int length = std::min(int(text.size()), size - 1);
  if (length < int(text.size())) {
    while (length > 0 && (uchar(text[length]) & 0xC0) == 0x80) --length;
  }
  std::memcpy(buffer, text.constData(), size_t(length));
  buffer[length] = '\0';
  return length;
}

}  // namespace

// --- building a dialog from its template ---

namespace {

// The dialog font's average character width (as the dialog manager measures it: the 52
// letters) and height; a dialog unit is a quarter of the one and an eighth of the other.
struct DialogUnits {
  int base_x;
  int base_y;
};

DialogUnits MeasureDialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(letters / 26 + 1) / 2, metrics.height()};
}

// v × base / divisor, rounded to the nearest pixel.
int Scale(int v, int base, int divisor) {
  return (2 * v * base + divisor) / (2 * divisor);
}

QRect ToPixels(const DialogUnits& units, int x, int y, int width, int height) {
  return QRect(Scale(x, units.base_x, 4), Scale(y, units.base_y, 8), Scale(width, units.base_x, 4),
               Scale(height, units.base_y, 8));
}

QWidget* CreateButton(const ControlTemplate& control, RunningDialog* run) {
  QAbstractButton* button;
  if (control.kind == ControlKind::kAutoCheckBox) {
    button = new QCheckBox;  // toggles itself before the click is reported
  } else {
    auto* push = new QPushButton;
    push->setDefault(control.kind == ControlKind::kDefaultPushButton);
    button = push;
  }
  button->setText(QString::fromUtf8(control.text));
  const int id = control.id;
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [run, id] { SendCommand(run, id, kNotifyClicked); });
  return button;
}

QWidget* CreateEdit(const ControlTemplate& control) {
  auto* edit = new QLineEdit(QString::fromUtf8(control.text));
  edit->setFrame((control.style & kStyleBorder) != 0);
  return edit;
}

QWidget* CreateList(const ControlTemplate& control, RunningDialog* run) {
  auto* list = new QListWidget;
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setFrameShape((control.style & kStyleBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
  list->setVerticalScrollBarPolicy((control.style & kStyleVerticalScroll) ? Qt::ScrollBarAsNeeded
                                                                          : Qt::ScrollBarAlwaysOff);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setSortingEnabled((control.style & kStyleUnsorted) == 0);
  if (control.style & kStyleNotify) {
    const int id = control.id;
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [run, id] { SendCommand(run, id, kNotifySelectionChange); });
  }
  return list;
}

// A group box is only a frame with a title, drawn under the controls it surrounds.
QWidget* CreateGroup(const ControlTemplate& control) {
  auto* group = new QGroupBox(QString::fromUtf8(control.text));
  group->setAttribute(Qt::WA_TransparentForMouseEvents);
  return group;
}

QWidget* CreateText(const ControlTemplate& control) {
  auto* label = new QLabel(QString::fromUtf8(control.text));
  label->setTextFormat(Qt::PlainText);
  Qt::Alignment across = Qt::AlignLeft;
  if (control.kind == ControlKind::kRightText) across = Qt::AlignRight;
  if (control.kind == ControlKind::kCentredText) across = Qt::AlignHCenter;
  label->setAlignment(across | Qt::AlignTop);
  return label;
}

bool IsText(ControlKind kind) {
  return kind == ControlKind::kLeftText || kind == ControlKind::kRightText ||
         kind == ControlKind::kCentredText;
}

QWidget* CreateControl(const ControlTemplate& control, RunningDialog* run) {
  switch (control.kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton:
    case ControlKind::kAutoCheckBox:
      return CreateButton(control, run);
    case ControlKind::kEdit:
      return CreateEdit(control);
    case ControlKind::kListBox:
      return CreateList(control, run);
    case ControlKind::kGroupBox:
      return CreateGroup(control);
    case ControlKind::kLeftText:
    case ControlKind::kRightText:
    case ControlKind::kCentredText:
      break;
  }
  return CreateText(control);
}

// Tab reaches the tab stops in template order; the other controls take the focus only when
// clicked, and texts and group boxes never.
void SetFocusRule(QWidget* widget, const ControlTemplate& control) {
  const bool text =
      control.kind == ControlKind::kGroupBox || control.kind == ControlKind::kLeftText ||
      control.kind == ControlKind::kRightText || control.kind == ControlKind::kCentredText;
  if (text) {
    widget->setFocusPolicy(Qt::NoFocus);
  } else {
    widget->setFocusPolicy((control.style & kStyleTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

// The templates were laid out for a font whose words are about as wide as its average letter
// says. Where the dialog font's words run wider, the unit is widened (at most to twice the
// measured one) until no label or check box of the template cuts its text off; where they fit,
// the units are the dialog manager's own.
DialogUnits FitTexts(DialogUnits units, const DialogTemplate& dialog,
                     const std::vector<QWidget*>& widgets) {
  const int limit = 2 * units.base_x;
  for (int i = 0; i < dialog.control_count; ++i) {
    const ControlTemplate& control = dialog.controls[i];
    const bool shows_text = IsText(control.kind) || control.kind == ControlKind::kAutoCheckBox;
    if (!shows_text || control.width <= 0) continue;
    const int needed = widgets[size_t(i)]->sizeHint().width();
    const int base_x = (4 * needed + control.width - 1) / control.width;
    units.base_x = std::max(units.base_x, std::min(base_x, limit));
  }
  return units;
}

std::vector<QWidget*> CreateControls(TemplateDialog& window, const DialogTemplate& dialog,
                                     RunningDialog* run) {
  std::vector<QWidget*> widgets;
  QWidget* previous = nullptr;
  for (int i = 0; i < dialog.control_count; ++i) {
    const ControlTemplate& control = dialog.controls[i];
    QWidget* widget = CreateControl(control, run);
    widget->setParent(&window);
    widgets.push_back(widget);
    if (control.id != kControlStatic) widget->setObjectName(ControlName(control.id));
    SetFocusRule(widget, control);
    if (control.kind == ControlKind::kGroupBox) widget->lower();
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
  return widgets;
}

void BuildDialog(TemplateDialog& window, const DialogTemplate& dialog, RunningDialog* run) {
  window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  window.setWindowTitle(QString::fromUtf8(dialog.caption));
  window.setObjectName(QString::fromUtf8(dialog.name));
  const std::vector<QWidget*> widgets = CreateControls(window, dialog, run);
  const DialogUnits units = FitTexts(MeasureDialogUnits(window.font()), dialog, widgets);
  window.setFixedSize(ToPixels(units, 0, 0, dialog.width, dialog.height).size());
  for (int i = 0; i < dialog.control_count; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    widgets[size_t(i)]->setGeometry(ToPixels(units, c.x, c.y, c.width, c.height));
  }
}

// What the dialog manager does when the initialisation asks for it: the first enabled tab stop.
void FocusFirstTabStop(const DialogTemplate& dialog) {
  for (int i = 0; i < dialog.control_count; ++i) {
    const ControlTemplate& control = dialog.controls[i];
    if (!(control.style & kStyleTabStop) || control.id == kControlStatic) continue;
    QWidget* widget = FindControl(control.id);
    if (widget && widget->isEnabled()) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace

// --- the platform boundary ---

int PlatformRunDialog(const DialogTemplate& dialog, DialogHandler handler) {
  RunningDialog run{handler};
  TemplateDialog window(qt_main_window, &run);
  run.window = &window;
  BuildDialog(window, dialog, &run);
  running_dialogs.push_back(&run);
  const int focus_first = handler(kDialogInitialise, 0, 0);
  if (!run.ended) {
    if (focus_first) FocusFirstTabStop(dialog);
    window.exec();
  }
  // Whatever ended the loop, the dialog goes away now; the handler hears of it last.
  handler(kDialogDestroy, 0, 0);
  run.ended = true;
  running_dialogs.pop_back();
  return run.result;
}

void PlatformEndDialog(int result) {
  RunningDialog* run = Running();
  if (!run || run->ended) return;
  run->ended = true;
  run->result = result;
  run->window->done(result);
}

void PlatformSetControlText(int control, const char* text) {
  QWidget* widget = FindControl(control);
  const QString value = QString::fromUtf8(text);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(value);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(value);
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(value);
  if (auto* group = qobject_cast<QGroupBox*>(widget)) group->setTitle(value);
}

int PlatformGetControlText(int control, char* buffer, int size) {
  QWidget* widget = FindControl(control);
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) text = group->title();
  return CopyText(text.toUtf8(), buffer, size);
}

void PlatformSetButtonCheck(int control, int checked) {
  if (auto* box = qobject_cast<QCheckBox*>(FindControl(control))) box->setChecked(checked != 0);
}

int PlatformIsButtonChecked(int control) {
  auto* box = qobject_cast<QCheckBox*>(FindControl(control));
  return box && box->isChecked() ? 1 : 0;
}

void PlatformEnableControl(int control, int enabled) {
  if (QWidget* widget = FindControl(control)) widget->setEnabled(enabled != 0);
}

// The names are kept as the file system's bytes beside the text shown, so that the chosen
// name opens the same file whatever its encoding. Filling the list is no choice of the user's
// and is not reported.
void PlatformFillFileList(int control, const char* pattern) {
  auto* list = qobject_cast<QListWidget*>(FindControl(control));
  if (!list) return;
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& name : ListMatchingFiles(pattern)) {
    const QByteArray bytes(name.data(), qsizetype(name.size()));
    auto* item = new QListWidgetItem(QFile::decodeName(bytes), list);
    item->setData(Qt::UserRole, bytes);
  }
}

int PlatformGetListSelection(int control, char* buffer, int size) {
  auto* list = qobject_cast<QListWidget*>(FindControl(control));
  if (!list || list->selectedItems().isEmpty() || size <= 0) return 0;
  CopyText(list->selectedItems().first()->data(Qt::UserRole).toByteArray(), buffer, size);
  return 1;
}

QDialog* QtActiveDialog() {
  RunningDialog* run = Running();
  return run ? run->window : nullptr;
}

QWidget* QtDialogControl(int control) {
  return FindControl(control);
}
