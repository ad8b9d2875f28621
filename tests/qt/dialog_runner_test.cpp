// The modal dialogs of the Qt layer: built from a template, driven through the handler.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "boundary/window_services.h"
#include "resources/templates.h"
#include "tests/qt/dialog_script.h"

namespace {

// Runs one small dialog template in several ways and checks both the widgets and what the handler
// is told. A test first queues a script with WhenDialogShown and then calls PlatformRunDialog,
// which blocks; the script plays the user from inside that call. RecordingHandler logs events in a
// shared list, lets the test's hook react, and ends the dialog on OK or, unless told otherwise, on
// Cancel. The test then compares the returned result and the log, which init clears beforehand.
constexpr int kIdFlag = 101;
constexpr int kIdName = 102;
constexpr int kIdFiles = 103;
constexpr int kIdPlain = 104;

// The order of the entries is the Tab order the focus test expects. Positions and sizes are in
// dialog units, not pixels. The list box is left without a tab stop on purpose, and the group box
// stands after the buttons so that its stacking can be checked.
constexpr ControlTemplate kControls[] = {
    {kIdOk, ControlKind::kDefaultPushButton, "OK", 10, 60, 40, 14, kStyleTabStop},
    {kIdCancel, ControlKind::kPushButton, "Cancel", 60, 60, 40, 14, kStyleTabStop},
    {kControlStatic, ControlKind::kGroupBox, "Group", 2, 2, 150, 50, 0},
    {kIdFlag, ControlKind::kAutoCheckBox, "Flag", 8, 12, 50, 8, kStyleTabStop},
    {kControlStatic, ControlKind::kRightText, "Name", 8, 26, 30, 8, 0},
    {kIdName, ControlKind::kEdit, "start", 40, 24, 40, 12, kStyleTabStop | kStyleBorder},
    {kIdFiles, ControlKind::kListBox, "", 160, 2, 60, 50,
     kStyleBorder | kStyleVerticalScroll | kStyleNotify | kStyleUnsorted},
    {kIdPlain, ControlKind::kCentredText, "centred", 160, 60, 60, 8, 0},
};

const DialogTemplate kRunner = {
    "DIALOG_TEST", "Runner", 224, 80, kControls, int(std::size(kControls))};

// What the handler heard, and how it answers.
std::vector<std::string> heard;
bool cancel_ends = true;
int ok_result = 1;
// Tests store lambdas here that capture their local variables by reference, so init must empty it
// before the next test runs.
std::function<void(int control)> on_command;

// The command is logged before the hook runs, so a dialog opened by the hook logs its own events
// after it. The hook also runs before the dialog is ended, while the controls can still be read.
int RecordingHandler(int event, int control, int notification) {
  if (event == kDialogInitialise) heard.push_back("init");
  if (event == kDialogDestroy) heard.push_back("destroy");
  if (event != kDialogCommand) return 1;
  heard.push_back("command " + std::to_string(control) + " " + std::to_string(notification));
  if (on_command) on_command(control);
  if (control == kIdOk) PlatformEndDialog(ok_result);
  if (control == kIdCancel && cancel_ends) PlatformEndDialog(0);
  return 0;
}

// Computes v * base / divisor rounded to the nearest whole number, halves upwards, for values that
// are not negative: 5 * 7 / 4 is 8.75, and (70 + 4) / 8 gives 9.
int Scaled(int v, int base, int divisor) {
  return (2 * v * base + divisor) / (2 * divisor);
}

std::vector<std::string> ListedNames() {
  std::vector<std::string> names;
  auto* list = DialogControl<QListWidget>(kIdFiles);
  for (int i = 0; i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
  return names;
}

void ClickRow(int row) {
  auto* list = DialogControl<QListWidget>(kIdFiles);
  // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not to
  // the list itself. The row must exist.
  const QRect rect = list->visualItemRect(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace

class DialogRunnerTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    heard.clear();
    cancel_ends = true;
    ok_result = 1;
    on_command = nullptr;
  }

  void buildsEveryControlInDialogUnits() {
    WhenDialogShown([] {
      QDialog* dialog = QtActiveDialog();
      QCOMPARE(dialog->windowTitle(), QString("Runner"));
      const QFontMetrics metrics(dialog->font());
      const int letters = metrics.horizontalAdvance(
          QString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
      // The mean width of the 52 letters, rounded: letters / 26 is twice the mean, so a total of
      // 390 gives 15, then 16 / 2 = 8.
      const int base_x = (letters / 26 + 1) / 2, base_y = metrics.height();
      QCOMPARE(dialog->size(), QSize(Scaled(224, base_x, 4), Scaled(80, base_y, 8)));
      auto* name = DialogControl<QLineEdit>(kIdName);
      QVERIFY(name && name->hasFrame());
      QCOMPARE(name->text(), QString("start"));
      QCOMPARE(name->geometry(), QRect(Scaled(40, base_x, 4), Scaled(24, base_y, 8),
                                       Scaled(40, base_x, 4), Scaled(12, base_y, 8)));
      QCOMPARE(DialogControl<QCheckBox>(kIdFlag)->text(), QString("Flag"));
      QVERIFY(DialogControl<QPushButton>(kIdOk)->isDefault());
      // Qt can make an auto-default button the default while it has the focus, so that case is
      // accepted.
      QVERIFY(!DialogControl<QPushButton>(kIdCancel)->isDefault() ||
              DialogControl<QPushButton>(kIdCancel)->hasFocus());
      QCOMPARE(DialogControl<QListWidget>(kIdFiles)->verticalScrollBarPolicy(),
               Qt::ScrollBarAsNeeded);
      QCOMPARE(DialogControl<QLabel>(kIdPlain)->alignment() & Qt::AlignHorizontal_Mask,
               Qt::AlignHCenter);
      auto* group = dialog->findChild<QGroupBox*>();
      QVERIFY(group && group->title() == "Group");
      // Siblings are painted in the order of this list, so index 0 lies at the bottom although the
      // template names the group third.
      QCOMPARE(dialog->children().indexOf(group), 0);  // drawn under its members
      PlatformEndDialog(1);
    });
    QCOMPARE(PlatformRunDialog(kRunner, RecordingHandler), 1);
  }

  void focusStartsOnTheFirstTabStopAndTabFollowsTheTemplate() {
    WhenDialogShown([] {
      QCOMPARE(QApplication::focusWidget(), QtDialogControl(kIdOk));
      // The list has no tab stop: Tab passes it by.
      for (int id : {int(kIdCancel), kIdFlag, kIdName, int(kIdOk)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), QtDialogControl(id));
      }
    });
    PlatformRunDialog(kRunner, RecordingHandler);
  }

  void clicksArriveAfterTheBoxHasToggled() {
    // Stays -1 if the handler never hears the click, which tells that case from an unchecked box.
    int checked_when_heard = -1;
    on_command = [&](int control) {
      if (control == kIdFlag) checked_when_heard = PlatformIsButtonChecked(kIdFlag);
    };
    WhenDialogShown([] {
      QTest::mouseClick(QtDialogControl(kIdFlag), Qt::LeftButton);
      PlatformSetButtonCheck(kIdFlag, 0);  // setting a state is no click
      QTest::mouseClick(QtDialogControl(kIdOk), Qt::LeftButton);
    });
    QCOMPARE(PlatformRunDialog(kRunner, RecordingHandler), 1);
    QCOMPARE(checked_when_heard, 1);
    const std::vector<std::string> expected = {"init", "command 101 0", "command 1 0", "destroy"};
    QCOMPARE(heard, expected);
  }

  // A handler may ignore Cancel, so neither Escape nor the close button may end a dialog.
  void escapeAndTheCloseButtonOnlyTellTheHandler() {
    cancel_ends = false;
    // A result unlike 0, 1 and -1 shows that the dialog was ended by the handler's OK branch,
    // reached through Return.
    ok_result = 7;
    WhenDialogShown([] {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      QVERIFY(QtActiveDialog()->isVisible());
      QtActiveDialog()->close();
      QVERIFY(QtActiveDialog()->isVisible());
      QTest::keyClick(DialogControl<QLineEdit>(kIdName), Qt::Key_Return);  // the default button
    });
    QCOMPARE(PlatformRunDialog(kRunner, RecordingHandler), 7);
    const std::vector<std::string> expected = {"init", "command 2 0", "command 2 0", "command 1 0",
                                               "destroy"};
    QCOMPARE(heard, expected);
  }

  void escapeCancelsWhenTheHandlerSaysSo() {
    WhenDialogShown([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    QCOMPARE(PlatformRunDialog(kRunner, RecordingHandler), 0);
    // The result 0 alone would not show that the handler was asked, since a dialog that just
    // vanishes gives 0 too.
    QCOMPARE(heard.at(1), std::string("command 2 0"));
  }

  void aDialogGoneWithoutAResultGivesZero() {
    // Bypasses PlatformEndDialog; the 5 must not come out as the result, and the handler must
    // still hear the destroy event.
    WhenDialogShown([] { QtActiveDialog()->done(5); });  // closed by the window system
    QCOMPARE(PlatformRunDialog(kRunner, RecordingHandler), 0);
    QCOMPARE(heard.back(), std::string("destroy"));
  }

  void controlStateLivesInTheWidgets() {
    WhenDialogShown([] {
      PlatformSetControlText(kIdName, "Grüße");
      QCOMPARE(DialogControl<QLineEdit>(kIdName)->text(), QString::fromUtf8("Grüße"));
      char text[8] = "xxxxxxx";
      // The size includes the terminating zero. The text is 7 bytes of UTF-8, so size 5 leaves
      // room for 4: G, r and the two bytes of "ü". Size 4 leaves 3, which would split "ü", so only
      // 2 are copied.
      QCOMPARE(PlatformGetControlText(kIdName, text, 5), 4);
      QCOMPARE(QByteArray(text), QByteArray("Gr\xc3\xbc"));
      QCOMPARE(PlatformGetControlText(kIdName, text, 4), 2);  // "ü" is not cut in two
      QCOMPARE(QByteArray(text), QByteArray("Gr"));
      PlatformSetButtonCheck(kIdFlag, 1);
      QVERIFY(DialogControl<QCheckBox>(kIdFlag)->isChecked());
      QCOMPARE(PlatformIsButtonChecked(kIdFlag), 1);
      PlatformEnableControl(kIdName, 0);
      QVERIFY(!QtDialogControl(kIdName)->isEnabled());
      PlatformEndDialog(1);
    });
    PlatformRunDialog(kRunner, RecordingHandler);
  }

  void theFileListShowsMatchingOrdinaryFilesByName() {
    QTemporaryDir directory;
    // Only the first two belong in the list, and they are created in reverse order to show the
    // sorting. The hidden file and the directory made below match the pattern too, but must be
    // left out.
    for (const char* name : {"b.fmd", "A.fmd", "c.txt", ".hidden.fmd", "plane.fmd.bak"}) {
      QFile file(directory.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(directory.path()).mkdir("sub.fmd"));
    const std::string pattern = directory.path().toStdString() + "/*.fmd";
    WhenDialogShown([&] {
      PlatformFillFileList(kIdFiles, pattern.c_str());
      QCOMPARE(ListedNames(), (std::vector<std::string>{"A.fmd", "b.fmd"}));
      const QString current = QDir::currentPath();
      QDir::setCurrent(directory.path());
      PlatformFillFileList(kIdFiles, "*.txt");  // an empty directory text: the current one
      // The current directory belongs to the whole process, so it is restored before the
      // comparison, which leaves the script at once if it fails.
      QDir::setCurrent(current);
      QCOMPARE(ListedNames(), (std::vector<std::string>{"c.txt"}));
      PlatformFillFileList(kIdFiles, "/no/such/directory/*.fmd");
      QCOMPARE(ListedNames(), std::vector<std::string>{});
      PlatformFillFileList(kIdFiles, pattern.c_str());
      PlatformEndDialog(1);
    });
    PlatformRunDialog(kRunner, RecordingHandler);
    QCOMPARE(heard.size(), size_t(2));  // filling the list is not reported
  }

  void aChosenNameComesBackBare() {
    QTemporaryDir directory;
    for (const char* name : {"jet.fmd", "glider.fmd"}) {
      QFile file(directory.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const std::string pattern = directory.path().toStdString() + "/*.fmd";
    std::string chosen;
    on_command = [&](int control) {
      // The buffer is preset for each command, so "unchanged" in the result shows that a call
      // without a selection wrote nothing.
      char name[256] = "unchanged";
      if (control == kIdOk) QCOMPARE(PlatformGetListSelection(kIdFiles, name, 256), 0);
      if (control == kIdFiles) PlatformGetListSelection(kIdFiles, name, 256);
      chosen = name;
    };
    WhenDialogShown([&] {
      PlatformFillFileList(kIdFiles, pattern.c_str());
      // The names are listed in order, glider.fmd then jet.fmd, so row 1 is the jet.
      ClickRow(1);
      QCOMPARE(chosen, std::string("jet.fmd"));
      PlatformFillFileList(kIdFiles, pattern.c_str());  // nothing selected any more
      QTest::mouseClick(QtDialogControl(kIdOk), Qt::LeftButton);
      QCOMPARE(chosen, std::string("unchanged"));
    });
    PlatformRunDialog(kRunner, RecordingHandler);
    // The click gives the list the focus first, then selects.
    QCOMPARE(heard.at(1), std::string("command 103 4"));
    QCOMPARE(heard.at(2), std::string("command 103 1"));
  }

  // Both dialogs come from the same template and share their control ids, so only the choice of
  // the active dialog decides which edit box is written. The inner text must not reach the outer
  // box, and the results 4 and 1 must each return to their own call.
  void aDialogOpenedFromADialogIsTheOneActedOn() {
    QDialog* outer = nullptr;
    on_command = [&](int control) {
      if (control != kIdFlag) return;
      WhenDialogShown([&] {
        QVERIFY(QtActiveDialog() != outer);
        PlatformSetControlText(kIdName, "inner");
        PlatformEndDialog(4);
      });
      QCOMPARE(PlatformRunDialog(kRunner, RecordingHandler), 4);
    };
    WhenDialogShown([&] {
      // Set before the click, because the inner script, which runs during that click, compares
      // against it.
      outer = QtActiveDialog();
      QTest::mouseClick(QtDialogControl(kIdFlag), Qt::LeftButton);
      QCOMPARE(QtActiveDialog(), outer);
      QCOMPARE(DialogControl<QLineEdit>(kIdName)->text(), QString("start"));
      PlatformEndDialog(1);
    });
    QCOMPARE(PlatformRunDialog(kRunner, RecordingHandler), 1);
  }
};

// Supplies the QApplication that widgets need. The moc output is included after it because the
// Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(DialogRunnerTest)
#include "dialog_runner_test.moc"
