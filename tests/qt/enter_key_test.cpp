// Enter in the real dialogs, from the keyboard as a user presses it: in a box, a list or on a
// check box it is OK, on a focused push button it presses that button, and OK is drawn as the
// default button wherever the focus is not on another button.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/files/model_file.h"
#include "app/help/about_dialog.h"
#include "dialogs/power_plant_dialog.h"
#include "dialogs/properties_dialog.h"
#include "document/document.h"
#include "platform/qt/qt_dialogs.h"
#include "resources/parameter_dialogs.h"
#include "resources/shell_resources.h"
#include "tests/qt/dialog_script.h"
#include "tests/qt/editor_window.h"
#include "tests/qt/two_model_project.h"

namespace {

void Key(Qt::Key key) {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus);
  QTest::keyClick(focus, key);
}

// Clicks into the box, replaces its text by typing and leaves the focus there.
void TypeInto(int id, const QString& text) {
  auto* box = DialogControl<QLineEdit>(id);
  QVERIFY(box);
  QTest::mouseClick(box, Qt::LeftButton);
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
}

// OK is the one default button of the running dialog.
void ExpectOkIsTheDefault() {
  for (QPushButton* button : QtActiveDialog()->findChildren<QPushButton*>()) {
    QCOMPARE(button->isDefault(), button == QtDialogControl(kIdOk));
  }
}

// Enter must have ended the dialog: the script is still inside it otherwise.
void ExpectEnded() {
  QVERIFY2(!QtActiveDialog() || !QtActiveDialog()->isVisible(), "Enter left the dialog open");
}

}  // namespace

class EnterKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PlatformRegisterWindowClass(kWindowClassName)); }

  // A project directory holding a.fmd (the defaults) and b.fmd (a heavier version-2 aircraft).
  void init() {
    QVERIFY(OpenEditorWindow());
    project_ = MakeTwoModelProject();
    QVERIFY(project_);
    document.format_version = 2;
    document.dirty = 0;
  }

  void cleanup() {
    CloseEditorWindow();
    project_.reset();
  }

  void enterInAPropertiesBoxKeepsTheTypedValues() {
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
      ResetModel();
      WhenDialogShown([enter] {
        ExpectOkIsTheDefault();
        TypeInto(kIdDryWeight, "7000");
        TypeInto(kIdCargo, "12");
        ExpectOkIsTheDefault();
        Key(enter);
        ExpectEnded();
      });
      OpenPropertiesDialog();
      QCOMPARE(flight_model.airframe_weight, 7000);
      QCOMPARE(flight_model.cargo_load, 12);
      QCOMPARE(document.dirty, 1);
    }
  }

  // On a check box Enter is OK too (Space is what toggles it).
  void enterOnAPropertiesCheckBoxIsOk() {
    WhenDialogShown([] {
      TypeInto(kIdDryWeight, "6000");
      QTest::mouseClick(QtDialogControl(kIdFlaps), Qt::LeftButton);
      QCOMPARE(QApplication::focusWidget(), QtDialogControl(kIdFlaps));
      ExpectOkIsTheDefault();
      Key(Qt::Key_Return);
      ExpectEnded();
    });
    OpenPropertiesDialog();
    QCOMPARE(flight_model.airframe_weight, 6000);
    QCOMPARE(flight_model.flaps, 0);
  }

  // Tab onto Cancel makes it the button Enter presses, for as long as it has the focus.
  void enterOnAFocusedCancelCancels() {
    WhenDialogShown([] {
      TypeInto(kIdDryWeight, "7000");
      QtDialogControl(kIdCancel)->setFocus(Qt::TabFocusReason);
      QVERIFY(DialogControl<QPushButton>(kIdCancel)->isDefault());
      QVERIFY(!DialogControl<QPushButton>(kIdOk)->isDefault());
      Key(Qt::Key_Return);
      ExpectEnded();
    });
    OpenPropertiesDialog();
    QCOMPARE(flight_model.airframe_weight, 5000);
    QCOMPARE(document.dirty, 0);
  }

  // Cancel keeps the default only while it has the focus.
  void theDefaultGoesBackToOkWhenTheFocusLeavesCancel() {
    WhenDialogShown([] {
      QtDialogControl(kIdCancel)->setFocus(Qt::TabFocusReason);
      TypeInto(kIdNumEngines, "3");
      ExpectOkIsTheDefault();
      Key(Qt::Key_Return);
      ExpectEnded();
    });
    OpenPowerPlantDialog();
    QCOMPARE(flight_model.num_engines, 3);
    QCOMPARE(document.dirty, 1);
  }

  void enterInAPowerPlantBoxKeepsTheTypedValue() {
    WhenDialogShown([] {
      ExpectOkIsTheDefault();
      TypeInto(kIdRestartHeight, "12000");
      Key(Qt::Key_Return);
      ExpectEnded();
    });
    OpenPowerPlantDialog();
    QCOMPARE(flight_model.restart_alt, 12000);
    QCOMPARE(document.dirty, 1);
  }

  void enterInTheOpenListLoadsTheSelectedFile() {
    WhenDialogShown([] {
      ExpectOkIsTheDefault();
      auto* list = DialogControl<QListWidget>(kIdOpenFileList);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
      Key(Qt::Key_Down);  // from a.fmd to b.fmd
      QCOMPARE(list->selectedItems().value(0)->text(), QString("b.fmd"));
      ExpectOkIsTheDefault();
      Key(Qt::Key_Return);
      ExpectEnded();
    });
    Command(kCommandOpen)->trigger();
    QCOMPARE(QtCurrentMainWindow()->windowTitle(), QString("KVN Model Editor - b.fmd"));
    QCOMPARE(flight_model.airframe_weight, 23456);
  }

  void enterInTheSaveAsNameBoxWritesTheFile() {
    document.dirty = 1;
    WhenDialogShown([] {
      ExpectOkIsTheDefault();
      TypeInto(kIdNameBox, "typed");
      ExpectOkIsTheDefault();
      Key(Qt::Key_Return);
      ExpectEnded();
    });
    Command(kCommandSaveAs)->trigger();
    QVERIFY(QFile::exists(project_->filePath("typed.fmd")));
    QCOMPARE(QtCurrentMainWindow()->windowTitle(), QString("KVN Model Editor - typed.fmd"));
    QCOMPARE(document.dirty, 0);
  }

  // A name chosen in the list with the keyboard goes into the name box; Enter saves under it.
  void enterInTheSaveAsListWritesUnderTheChosenName() {
    flight_model.airframe_weight = 9999;
    WhenDialogShown([] {
      auto* list = DialogControl<QListWidget>(kIdSaveFileList);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
      QCOMPARE(DialogControl<QLineEdit>(kIdNameBox)->text(), QString("a.fmd"));
      ExpectOkIsTheDefault();
      Key(Qt::Key_Return);
      ExpectEnded();
      WhenModal([](QWidget* modal) {  // a.fmd is another file: Yes replaces it
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->text(), QString("'a.fmd' already exists. Replace it?"));
        box->button(QMessageBox::Yes)->click();
      });
    });
    Command(kCommandSaveAs)->trigger();
    QCOMPARE(QString(document.current_path), QString("a.fmd"));
    ResetModel();
    QVERIFY(LoadModelFile("a.fmd"));
    QCOMPARE(flight_model.airframe_weight, 9999);
  }

  // Enter on the focused Cancel of Save As writes nothing.
  void enterOnTheSaveAsCancelWritesNothing() {
    WhenDialogShown([] {
      TypeInto(kIdNameBox, "never");
      QtDialogControl(kIdCancel)->setFocus(Qt::TabFocusReason);
      Key(Qt::Key_Return);
      ExpectEnded();
    });
    Command(kCommandSaveAs)->trigger();
    QVERIFY(!QFile::exists(project_->filePath("never.fmd")));
  }

  void enterClosesTheAboutBox() {
    WhenDialogShown([] {
      ExpectOkIsTheDefault();
      Key(Qt::Key_Return);
      ExpectEnded();
    });
    ShowAboutBox();
  }

 private:
  std::unique_ptr<QTemporaryDir> project_;
};

QTEST_MAIN(EnterKeyTest)
#include "enter_key_test.moc"
