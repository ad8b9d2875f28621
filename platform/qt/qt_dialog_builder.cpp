#include "platform/qt/qt_dialog_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "boundary/window_services.h"
#include "platform/qt/qt_panel.h"
#include "resources/box_names.h"
#include "resources/templates.h"

QString DialogControlName(int control) {
  return QStringLiteral("control_%1").arg(control);
}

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

QWidget* CreateButton(const ControlTemplate& control, const DialogCommandSink& send) {
  QAbstractButton* button;
  if (control.kind == ControlKind::kAutoCheckBox) {
    button = new QCheckBox;  // toggles itself before the click is reported
  } else {
    auto* push = new QPushButton;
    // As under the dialog manager, OK is the dialog's default: Enter in a box, a list or on a
    // check box presses it, and a push button with the focus takes Enter for itself.
    push->setDefault(control.kind == ControlKind::kDefaultPushButton || control.id == kIdOk);
    button = push;
  }
  button->setText(QString::fromUtf8(control.text));
  const int id = control.id;
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [send, id] { send(id, kNotifyClicked); });
  return button;
}

// As the dialog manager's edit control, the box reports every change of its text (EN_CHANGE),
// typed or set.
QWidget* CreateEdit(const ControlTemplate& control, const DialogCommandSink& send) {
  auto* edit = new QLineEdit(QString::fromUtf8(control.text));
  edit->setFrame((control.style & kStyleBorder) != 0);
  const int id = control.id;
  QObject::connect(edit, &QLineEdit::textChanged, edit,
                   [send, id] { send(id, kNotifyEditChange); });
  return edit;
}

// A list as the dialog manager's: it tells the dialog when it receives the focus, and with no
// name selected the first arrow key selects the name the cursor is on (Qt puts it on the first
// name when Tab reaches the list) instead of moving past it.
class TemplateList : public QListWidget {
 public:
  explicit TemplateList(std::function<void()> on_focus) : on_focus_(std::move(on_focus)) {}

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QListWidget::focusInEvent(event);
    if (on_focus_) on_focus_();
  }
  void keyPressEvent(QKeyEvent* event) override {
    const bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (step && event->modifiers() == Qt::NoModifier && selectedItems().isEmpty() &&
        currentItem()) {
      setCurrentItem(currentItem(), QItemSelectionModel::ClearAndSelect);
      return;
    }
    QListWidget::keyPressEvent(event);
  }

 private:
  std::function<void()> on_focus_;
};

QWidget* CreateList(const ControlTemplate& control, const DialogCommandSink& send) {
  const int id = control.id;
  const bool notify = (control.style & kStyleNotify) != 0;
  auto* list = new TemplateList(notify ? std::function<void()>([send, id] { send(id, kNotifyFocus); })
                                       : std::function<void()>());
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setFrameShape((control.style & kStyleBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
  list->setVerticalScrollBarPolicy((control.style & kStyleVerticalScroll) ? Qt::ScrollBarAsNeeded
                                                                          : Qt::ScrollBarAlwaysOff);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setSortingEnabled((control.style & kStyleUnsorted) == 0);
  if (notify) {
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [send, id] { send(id, kNotifySelectionChange); });
  }
  return list;
}

// The choices are added by the handler; only the user's own choosing is reported.
QWidget* CreateDropDownList(const ControlTemplate& control, const DialogCommandSink& send) {
  auto* list = new QComboBox;
  const int id = control.id;
  QObject::connect(list, &QComboBox::activated, list,
                   [send, id] { send(id, kNotifySelectionChange); });
  return list;
}

// A group box is only a frame with a title, drawn under the controls it surrounds.
QWidget* CreateGroup(const ControlTemplate& control) {
  auto* group = new QGroupBox(QString::fromUtf8(control.text));
  group->setAttribute(Qt::WA_TransparentForMouseEvents);
  return group;
}

// A line of the dialog font, in dialog units.
constexpr int kDialogLineHeight = 8;

QWidget* CreateText(const ControlTemplate& control) {
  auto* label = new QLabel(QString::fromUtf8(control.text));
  label->setTextFormat(Qt::PlainText);
  Qt::Alignment across = Qt::AlignLeft;
  if (control.kind == ControlKind::kRightText) across = Qt::AlignRight;
  if (control.kind == ControlKind::kCentredText) across = Qt::AlignHCenter;
  label->setAlignment(across | Qt::AlignTop);
  // A text given room for more than one line breaks its lines within its width, as a static
  // control of the dialog manager does.
  label->setWordWrap(control.height >= 2 * kDialogLineHeight);
  return label;
}

bool IsText(ControlKind kind) {
  return kind == ControlKind::kLeftText || kind == ControlKind::kRightText ||
         kind == ControlKind::kCentredText;
}

QWidget* CreateControl(const ControlTemplate& control, const DialogCommandSink& send) {
  switch (control.kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton:
    case ControlKind::kAutoCheckBox:
      return CreateButton(control, send);
    case ControlKind::kEdit:
      return CreateEdit(control, send);
    case ControlKind::kListBox:
      return CreateList(control, send);
    case ControlKind::kGroupBox:
      return CreateGroup(control);
    case ControlKind::kDropDownList:
      return CreateDropDownList(control, send);
    case ControlKind::kPanel:
      return new QtPanel;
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
  if (control.kind == ControlKind::kGroupBox || control.kind == ControlKind::kPanel ||
      IsText(control.kind)) {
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

std::vector<QWidget*> CreateControls(QDialog& window, const DialogTemplate& dialog,
                                     const DialogCommandSink& send) {
  std::vector<QWidget*> widgets;
  QWidget* previous = nullptr;
  for (int i = 0; i < dialog.control_count; ++i) {
    const ControlTemplate& control = dialog.controls[i];
    QWidget* widget = CreateControl(control, send);
    widget->setParent(&window);
    widgets.push_back(widget);
    if (control.id != kControlStatic) widget->setObjectName(DialogControlName(control.id));
    SetFocusRule(widget, control);
    if (control.kind == ControlKind::kGroupBox) widget->lower();
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
  return widgets;
}

// The texts that name a box, kept on it so that a label's new text renames it.
constexpr const char* kLabelProperty = "kvn_box_label";
constexpr const char* kHeadProperty = "kvn_box_head";

QString ShownText(const QVariant& control) {
  auto* label = qobject_cast<QLabel*>(control.value<QObject*>());
  return label ? label->text() : QString();
}

void NameBox(QWidget* box) {
  const QByteArray label = ShownText(box->property(kLabelProperty)).toUtf8();
  const QByteArray head = ShownText(box->property(kHeadProperty)).toUtf8();
  char name[256];
  JoinBoxName(name, sizeof name, label.constData(), head.isEmpty() ? nullptr : head.constData());
  box->setAccessibleName(QString::fromUtf8(name));
}

void NameBoxes(const DialogTemplate& dialog, const std::vector<QWidget*>& widgets) {
  for (int i = 0; i < dialog.control_count; ++i) {
    const BoxLabels labels = FindBoxLabels(dialog, i);
    if (labels.label < 0) continue;
    QWidget* box = widgets[size_t(i)];
    box->setProperty(kLabelProperty, QVariant::fromValue<QObject*>(widgets[size_t(labels.label)]));
    if (labels.head >= 0) {
      box->setProperty(kHeadProperty, QVariant::fromValue<QObject*>(widgets[size_t(labels.head)]));
    }
    NameBox(box);
  }
}

}  // namespace

void RenameBoxesNamedBy(QWidget* label) {
  if (!label->parentWidget()) return;
  for (QWidget* box : label->parentWidget()->findChildren<QWidget*>()) {
    if (box->property(kLabelProperty).value<QObject*>() == label ||
        box->property(kHeadProperty).value<QObject*>() == label) {
      NameBox(box);
    }
  }
}

void BuildDialogFromTemplate(QDialog& window, const DialogTemplate& dialog,
                             const DialogCommandSink& send) {
  window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  window.setWindowTitle(QString::fromUtf8(dialog.caption));
  window.setObjectName(QString::fromUtf8(dialog.name));
  const std::vector<QWidget*> widgets = CreateControls(window, dialog, send);
  NameBoxes(dialog, widgets);
  const DialogUnits units = FitTexts(MeasureDialogUnits(window.font()), dialog, widgets);
  window.setFixedSize(ToPixels(units, 0, 0, dialog.width, dialog.height).size());
  for (int i = 0; i < dialog.control_count; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    QRect place = ToPixels(units, c.x, c.y, c.width, c.height);
    // A drop-down list's height is that of its list dropped down, as the dialog manager's.
    if (c.kind == ControlKind::kDropDownList) {
      place.setHeight(std::min(place.height(), widgets[size_t(i)]->sizeHint().height()));
    }
    widgets[size_t(i)]->setGeometry(place);
  }
}
