// The dialog manager's part of the platform: a QDialog per template (qt_dialog_builder), each
// control's state kept in its widget, and the handler told what the user did. The handler alone
// decides when the dialog ends: Escape and the caption's close button only send it kIdCancel.
#include "platform/qt/qt_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>
#include <cstring>
#include <string>

#include "app/window/open_dialogs.h"
#include "document/shown_text.h"
#include "boundary/file_list.h"
#include "boundary/window_services.h"
#include "platform/qt/qt_dialog_builder.h"
#include "platform/qt/qt_main_window_ref.h"
#include "resources/templates.h"

namespace {

// Escape and the close button end up in reject(); the handler gets kIdCancel instead.
class TemplateDialog : public QDialog {
 public:
  TemplateDialog(QWidget* owner, OpenDialog* run) : QDialog(owner), run_(run) {}
  void reject() override { TellDialog(run_, kDialogCommand, kIdCancel, kNotifyClicked); }

 private:
  OpenDialog* run_;
};

QDialog* WindowOf(const OpenDialog* dialog) {
  return dialog ? static_cast<QDialog*>(dialog->window) : nullptr;
}

QWidget* FindControl(const OpenDialog* dialog, int control) {
  QDialog* window = WindowOf(dialog);
  if (!window) return nullptr;
  return window->findChild<QWidget*>(DialogControlName(control), Qt::FindDirectChildrenOnly);
}

// The control services act on the dialog the core names.
QWidget* FindControl(int control) {
  return FindControl(DialogActedOn(), control);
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

// An edit box may hold a file name, which need not be valid UTF-8 (a name from the list, the
// document's own): it shows the name as Qt decodes file names and keeps the bytes beside, to
// give them back for as long as the box shows the text they were put there with. A text the
// user has changed is encoded as the file system's names are.
constexpr char kEditBytes[] = "kvn_core_bytes";

void SetEditText(QLineEdit* edit, const char* text) {
  const QByteArray bytes(text);
  edit->setText(QFile::decodeName(bytes));
  edit->setProperty(kEditBytes, bytes);
  edit->setCursorPosition(0);  // a text longer than the box shows its beginning
}

QByteArray EditText(const QLineEdit* edit) {
  const QByteArray bytes = edit->property(kEditBytes).toByteArray();
  if (!bytes.isNull() && QFile::decodeName(bytes) == edit->text()) return bytes;
  return QFile::encodeName(edit->text());
}

// What the dialog manager does when the initialisation asks for it: the first enabled tab stop.
void FocusFirstTabStop(const OpenDialog* run, const DialogTemplate& dialog) {
  for (int i = 0; i < dialog.control_count; ++i) {
    const ControlTemplate& control = dialog.controls[i];
    if (!(control.style & kStyleTabStop) || control.id == kControlStatic) continue;
    QWidget* widget = FindControl(run, control.id);
    if (widget && widget->isEnabled()) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

}  // namespace

// --- the platform boundary ---

int PlatformRunDialog(const DialogTemplate& dialog, DialogHandler handler) {
  OpenDialog run{handler};
  TemplateDialog window(qt_main_window, &run);
  run.window = static_cast<QDialog*>(&window);
  BuildDialogFromTemplate(window, dialog, [&run](int control, int notification) {
    TellDialog(&run, kDialogCommand, control, notification);
  });
  BeginModalDialog(&run);
  const int focus_first = TellDialog(&run, kDialogInitialise);
  if (!run.ended) {
    if (focus_first) FocusFirstTabStop(&run, dialog);
    window.exec();
  }
  // Whatever ended the loop, the dialog goes away now; the handler hears of it last.
  TellDialog(&run, kDialogDestroy);
  FinishModalDialog();
  QtActivateOwnerAfterModal();
  return run.result;
}

void PlatformEndDialog(int result) {
  if (OpenDialog* run = EndRunningDialog(result)) WindowOf(run)->done(result);
}

void PlatformSetControlText(int control, const char* text) {
  QWidget* widget = FindControl(control);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    SetEditText(edit, text);
    return;
  }
  const QString value = QString::fromUtf8(text);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(value);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(value);
    RenameBoxesNamedBy(label);
  }
  if (auto* group = qobject_cast<QGroupBox*>(widget)) group->setTitle(value);
}

int PlatformGetControlText(int control, char* buffer, int size) {
  QWidget* widget = FindControl(control);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return CopyText(EditText(edit), buffer, size);
  QString text;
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

// A red frame around the box and its tip as the box's tooltip, shown under it at once while it
// has the keyboard (the user is typing into it).
void PlatformMarkControl(int control, const char* tip) {
  auto* edit = qobject_cast<QLineEdit*>(FindControl(control));
  if (!edit) return;
  const QString text = tip ? QString::fromUtf8(tip) : QString();
  const bool was_marked = !edit->toolTip().isEmpty();
  if (text == edit->toolTip()) return;
  edit->setToolTip(text);
  edit->setStyleSheet(text.isEmpty() ? QString()
                                     : QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
  if (!text.isEmpty() && edit->hasFocus()) {
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), text, edit);
  } else if (text.isEmpty() && was_marked && QToolTip::isVisible()) {
    QToolTip::hideText();
  }
}

void PlatformFocusControl(int control) {
  QWidget* widget = FindControl(control);
  if (!widget) return;
  widget->setFocus(Qt::TabFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
}

// The names are kept as the file system's bytes beside the text shown, so that the chosen
// name opens the same file whatever its encoding; the text shows control characters, bytes
// that are no UTF-8 and bidirectional controls as escapes, so that no name hides or turns
// around what it is. Filling the list is no choice of the user's and is not reported.
void PlatformFillFileList(int control, const char* pattern) {
  auto* list = qobject_cast<QListWidget*>(FindControl(control));
  if (!list) return;
  const QSignalBlocker quiet(list);
  list->clear();
  for (const std::string& name : ListMatchingFiles(pattern)) {
    const QByteArray bytes(name.data(), qsizetype(name.size()));
    auto* item = new QListWidgetItem(QString::fromStdString(OneLine(name)), list);
    item->setData(Qt::UserRole, bytes);
  }
}

// A drop-down list reports only the user's choices (QComboBox::activated), so it needs no
// blocker.
void PlatformAddListLine(int control, const char* text) {
  QWidget* widget = FindControl(control);
  if (auto* drop_down = qobject_cast<QComboBox*>(widget)) {
    drop_down->addItem(QString::fromUtf8(text));
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    const QSignalBlocker quiet(list);
    list->addItem(QString::fromUtf8(text));
  }
}

void PlatformSelectListItem(int control, int index) {
  QWidget* widget = FindControl(control);
  if (auto* drop_down = qobject_cast<QComboBox*>(widget)) {
    if (index >= 0 && index < drop_down->count()) drop_down->setCurrentIndex(index);
    return;
  }
  auto* list = qobject_cast<QListWidget*>(widget);
  if (!list || index < 0 || index >= list->count()) return;
  const QSignalBlocker quiet(list);
  list->setCurrentRow(index);
}

int PlatformGetListIndex(int control) {
  QWidget* widget = FindControl(control);
  if (auto* drop_down = qobject_cast<QComboBox*>(widget)) return drop_down->currentIndex();
  auto* list = qobject_cast<QListWidget*>(widget);
  if (!list || list->selectedItems().isEmpty()) return -1;
  return list->row(list->selectedItems().first());
}

int PlatformGetListSelection(int control, char* buffer, int size) {
  auto* list = qobject_cast<QListWidget*>(FindControl(control));
  if (!list || list->selectedItems().isEmpty() || size <= 0) return 0;
  CopyText(list->selectedItems().first()->data(Qt::UserRole).toByteArray(), buffer, size);
  return 1;
}

QWidget* QtModalOwner() {
  QDialog* running = WindowOf(RunningModalDialog());
  return running ? running : qt_main_window;
}

void QtActivateOwnerAfterModal() {
  QWidget* owner = QtModalOwner();
  if (!owner || !owner->isVisible()) return;
  owner->activateWindow();
}

QDialog* QtActiveDialog() {
  return WindowOf(RunningModalDialog());
}

QWidget* QtDialogControl(int control) {
  return FindControl(control);
}
