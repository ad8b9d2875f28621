// Open and Save As through the real dialogs "DIALOG_5" and "DIALOG_14", driven as a user
// would: the list of the project directory's model files, a name picked or typed, "New model
// file" ticked, OK and Cancel; and the unsaved-changes prompt whose Yes leads into Save As.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/document/model_reset.h"
#include "app/files/model_file.h"
#include "document/document.h"
#include "platform/qt/qt_dialogs.h"
#include "resources/shell_resources.h"
#include "tests/qt/dialog_script.h"
#include "tests/qt/editor_window.h"
#include "tests/qt/two_model_project.h"

namespace {

QStringList ListedNames(int list_id) {
  QStringList names;
  auto* list = DialogControl<QListWidget>(list_id);
  for (int i = 0; list && i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

QByteArray ReadWhole(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `act` on the next message box once it is up (after the dialog before it has gone).
void WhenBoxShown(std::function<void(QMessageBox*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    timer->stop();
    timer->deleteLater();
    act(box);
  });
  timer->start();
}

void PickName(int list_id, const QString& name) {
  auto* list = DialogControl<QListWidget>(list_id);
  QVERIFY(list);
  const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
  QVERIFY(!found.isEmpty());
  list->setCurrentItem(found[0]);
}

void TypeName(const QString& name) {
  auto* box = DialogControl<QLineEdit>(kIdNameBox);
  QVERIFY(box);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, name);
}

QStringList SelectedNames(QListWidget* list) {
  QStringList names;
  for (const QListWidgetItem* item : list->selectedItems()) names << item->text();
  return names;
}

// A key as the user types it: to the widget with the focus.
void KeyToFocus(Qt::Key key) {
  QTest::keyClick(QApplication::focusWidget(), key);
}

void Press(int button) {
  DialogControl<QPushButton>(button)->click();
}

}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(PlatformRegisterWindowClass(kWindowClassName)); }

  // A project directory with two model files, a text file and a directory named like a
  // model file; a.fmd is a version-1 file, b.fmd a version-2 file of a heavier aircraft.
  void init() {
    QVERIFY(OpenEditorWindow());
    project_ = MakeTwoModelProject();
    QVERIFY(project_);
    document.format_version = 1;
    QFile notes(project_->filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    QVERIFY(QDir(project_->path()).mkdir("folder.fmd"));
  }

  void cleanup() {
    CloseEditorWindow();
    project_.reset();
  }

  void openListsTheModelFilesAndLoadsTheChosenOne() {
    WhenDialogShown([] {
      QCOMPARE(QtActiveDialog()->windowTitle(), QString("KVN Model Editor"));
      QCOMPARE(ListedNames(kIdOpenFileList), QStringList({"a.fmd", "b.fmd"}));
      PickName(kIdOpenFileList, "b.fmd");
      Press(kIdOk);
    });
    Command(kCommandOpen)->trigger();
    QCOMPARE(QtCurrentMainWindow()->windowTitle(), QString("KVN Model Editor - b.fmd"));
    QCOMPARE(flight_model.airframe_weight, 23456);
    QCOMPARE(document.format_version, 2);
    QCOMPARE(document.dirty, 0);
  }

  void openCancelledKeepsTheDocument() {
    document.dirty = 1;
    AnswerPrompt(QMessageBox::No, [] {
      WhenDialogShown([] {
        PickName(kIdOpenFileList, "b.fmd");
        Press(kIdCancel);
      });
    });
    Command(kCommandOpen)->trigger();
    QCOMPARE(QtCurrentMainWindow()->windowTitle(), QString("KVN Model Editor"));
    QCOMPARE(flight_model.airframe_weight, kModelDefaults.airframe_weight);
    QCOMPARE(document.dirty, 1);
  }

  // By keyboard alone: the keyboard starts on the list with its first name selected; Tab goes
  // round OK, Cancel and Browse... back to it, the name kept; Down moves on, Enter opens the
  // name selected.
  void openByKeyboard() {
    bool checked = false;
    WhenDialogShown([&checked] {
      auto* list = DialogControl<QListWidget>(kIdOpenFileList);
      QCOMPARE(QApplication::focusWidget(), list);
      QCOMPARE(SelectedNames(list), QStringList({"a.fmd"}));
      for (int i = 0; i < 4; ++i) KeyToFocus(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), list);
      QCOMPARE(SelectedNames(list), QStringList({"a.fmd"}));
      KeyToFocus(Qt::Key_Down);
      QCOMPARE(SelectedNames(list), QStringList({"b.fmd"}));
      checked = true;
      KeyToFocus(Qt::Key_Return);
    });
    Command(kCommandOpen)->trigger();
    QVERIFY(checked);
    QCOMPARE(QtCurrentMainWindow()->windowTitle(), QString("KVN Model Editor - b.fmd"));
    QCOMPARE(flight_model.airframe_weight, 23456);
  }

  // Save As starts in the name box, its text selected; the list is the next tab stop, and the
  // last but Browse. Reaching it keeps the typed name, the first arrow key selects the first
  // name and puts it in the name box, as a click does.
  void saveAsListByKeyboard() {
    WhenDialogShown([] {
      auto* list = DialogControl<QListWidget>(kIdSaveFileList);
      auto* box = DialogControl<QLineEdit>(kIdNameBox);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
      QCOMPARE(box->selectedText(), QString("*.fmd"));
      KeyToFocus(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), list);
      QVERIFY(list->selectedItems().isEmpty());
      QCOMPARE(box->text(), QString("*.fmd"));
      KeyToFocus(Qt::Key_Down);
      QCOMPARE(box->text(), QString("a.fmd"));
      KeyToFocus(Qt::Key_Down);
      QCOMPARE(box->text(), QString("b.fmd"));
      KeyToFocus(Qt::Key_Up);
      QCOMPARE(box->text(), QString("a.fmd"));
      KeyToFocus(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), DialogControl<QWidget>(kIdBrowse));
      KeyToFocus(Qt::Key_Tab);  // round to OK, the first tab stop
      QCOMPARE(QApplication::focusWidget(), DialogControl<QWidget>(kIdOk));
      KeyToFocus(Qt::Key_Escape);
    });
    Command(kCommandSaveAs)->trigger();
    QCOMPARE(QString(document.current_path), QString("*.fmd"));
  }

  void openOfAFileThatEndsEarlyWarns() {
    QByteArray whole = ReadWhole(project_->filePath("b.fmd"));
    QFile cut(project_->filePath("b.fmd"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(whole.left(whole.indexOf("\nthrust ") + 1));
    cut.close();
    QString warning;
    WhenDialogShown([&warning] {
      PickName(kIdOpenFileList, "b.fmd");
      Press(kIdOk);
      CloseNextWarning(&warning);
    });
    Command(kCommandOpen)->trigger();
    QCOMPARE(warning, QString("Model file 'b.fmd' ends early: it has no thrust, which takes its "
                              "default value, as does everything after it"));
    QCOMPARE(QtCurrentMainWindow()->windowTitle(), QString("KVN Model Editor - b.fmd"));
    QCOMPARE(flight_model.airframe_weight, 23456);
  }

  void saveAsTypedNameWithTheNewFormat() {
    document.dirty = 1;
    WhenDialogShown([] {
      QCOMPARE(QtActiveDialog()->windowTitle(), QString("Save File As"));
      QCOMPARE(DialogControl<QLineEdit>(kIdNameBox)->text(), QString("*.fmd"));
      QVERIFY(!DialogControl<QCheckBox>(kIdNewModelFile)->isChecked());
      QCOMPARE(ListedNames(kIdSaveFileList), QStringList({"a.fmd", "b.fmd"}));
      TypeName("plane");
      DialogControl<QCheckBox>(kIdNewModelFile)->click();
      Press(kIdOk);
    });
    Command(kCommandSaveAs)->trigger();
    QVERIFY(QFile::exists(project_->filePath("plane.fmd")));
    QCOMPARE(QtCurrentMainWindow()->windowTitle(), QString("KVN Model Editor - plane.fmd"));
    QCOMPARE(document.dirty, 0);
    document.format_version = 1;
    QVERIFY(LoadModelFile("plane.fmd"));
    QCOMPARE(document.format_version, 2);
  }

  // Another file by that name is replaced only after Yes; No brings the dialog back with the
  // name as typed. A version-2 document saved as version 1 is asked about the same way.
  void saveAsOverAnotherFileOrAsVersion1Asks() {
    const QByteArray a_before = ReadWhole(project_->filePath("a.fmd"));
    document.format_version = 2;
    flight_model.autopilot = 1;
    QStringList asked;
    const auto answer = [&asked](QMessageBox::StandardButton button, std::function<void()> then) {
      WhenBoxShown([&asked, button, then](QMessageBox* box) {
        QCOMPARE(box->windowTitle(), QString("KVN Model Editor"));
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        asked << box->text();
        box->button(button)->click();
        if (then) then();
      });
    };
    WhenDialogShown([&answer] {
      TypeName("c");
      DialogControl<QCheckBox>(kIdNewModelFile)->click();  // version 1
      Press(kIdOk);
      answer(QMessageBox::No, [&answer] {
        WhenDialogShown([&answer] {
          QCOMPARE(DialogControl<QLineEdit>(kIdNameBox)->text(), QString("c"));
          QVERIFY(DialogControl<QCheckBox>(kIdNewModelFile)->isChecked());
          TypeName("a");
          Press(kIdOk);
          answer(QMessageBox::No, [] {
            WhenDialogShown([] {
              QCOMPARE(DialogControl<QLineEdit>(kIdNameBox)->text(), QString("a"));
              Press(kIdCancel);
            });
          });
        });
      });
    });
    Command(kCommandSaveAs)->trigger();
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked[0].contains("Autopilot: Yes (reads back as No)"), qPrintable(asked[0]));
    QCOMPARE(asked[1], QString("'a.fmd' already exists. Replace it?"));
    QCOMPARE(ReadWhole(project_->filePath("a.fmd")), a_before);
    QVERIFY(!QFile::exists(project_->filePath("c.fmd")));
    QCOMPARE(document.format_version, 2);
  }

  void saveAsPickedNameThenCancelChangesNothing() {
    CopyPath(document.current_path, "b.fmd");
    WhenDialogShown([] {
      QCOMPARE(DialogControl<QLineEdit>(kIdNameBox)->text(), QString("b.fmd"));
      PickName(kIdSaveFileList, "a.fmd");
      QCOMPARE(DialogControl<QLineEdit>(kIdNameBox)->text(), QString("a.fmd"));
      DialogControl<QCheckBox>(kIdNewModelFile)->click();
      Press(kIdCancel);
    });
    Command(kCommandSaveAs)->trigger();
    QCOMPARE(document.format_version, 1);
    QCOMPARE(QString(document.current_path), QString("b.fmd"));
  }

  // A name that is not UTF-8 goes back to the file system as the bytes it came from, through
  // Open, Save and Save As alike; a name the user has typed is encoded as file names are.
  void namesThatAreNotUtf8KeepTheirBytes() {
    const QByteArray latin1 = "caf\xe9.fmd";
    const QString shown = QFile::decodeName(latin1);
    const QString listed = "caf\\xe9.fmd";  // the list shows the byte that is no UTF-8
    flight_model.airframe_weight = 777;
    QVERIFY(SaveModelFile(latin1.constData()));
    ResetModel();

    WhenDialogShown([listed] {
      QVERIFY(ListedNames(kIdOpenFileList).contains(listed));
      PickName(kIdOpenFileList, listed);
      Press(kIdOk);
    });
    Command(kCommandOpen)->trigger();
    QCOMPARE(QByteArray(document.current_path), latin1);
    QCOMPARE(flight_model.airframe_weight, 777);

    flight_model.airframe_weight = 888;
    document.dirty = 1;
    Command(kCommandSave)->trigger();
    QCOMPARE(document.dirty, 0);
    QCOMPARE(WeightIn(latin1), 888);

    flight_model.airframe_weight = 999;
    WhenDialogShown([shown] {
      QCOMPARE(DialogControl<QLineEdit>(kIdNameBox)->text(), shown);
      Press(kIdOk);
    });
    Command(kCommandSaveAs)->trigger();
    QCOMPARE(QByteArray(document.current_path), latin1);
    QCOMPARE(WeightIn(latin1), 999);

    // Picked from the list of Save As, then typed.
    CopyPath(document.current_path, "a.fmd");
    flight_model.airframe_weight = 1111;
    WhenDialogShown([listed] {
      PickName(kIdSaveFileList, listed);
      Press(kIdOk);
      WhenBoxShown([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    });
    Command(kCommandSaveAs)->trigger();
    QCOMPARE(WeightIn(latin1), 1111);
    WhenDialogShown([shown] {
      TypeName("caf");
      DialogControl<QLineEdit>(kIdNameBox)
          ->insert(QString::fromUtf8("\u00e9"));  // as an input method
      Press(kIdOk);
    });
    Command(kCommandSaveAs)->trigger();
    QCOMPARE(QByteArray(document.current_path), QByteArray("caf\xc3\xa9.fmd"));
    QCOMPARE(WeightIn("caf\xc3\xa9.fmd"), 1111);

    QVERIFY(!QFile::exists(project_->filePath(QString::fromUtf8("caf\ufffd.fmd"))));
  }

  // A name with a right-to-left override or a line break shows them in the lists as escapes,
  // so that it cannot pass for another name; chosen, it opens the file by its bytes.
  void namesWithBidirectionalControlsShowThem() {
    const QByteArray turned = "evil\xe2\x80\xaepmf.fmd";  // U+202E before "pmf"
    const QByteArray broken = "two\nlines\xe2\x80\xa8.fmd";  // a newline and U+2028
    flight_model.airframe_weight = 4321;
    QVERIFY(SaveModelFile(turned.constData()));
    QVERIFY(SaveModelFile(broken.constData()));
    ResetModel();
    WhenDialogShown([] {
      const QStringList names = ListedNames(kIdOpenFileList);
      QVERIFY(names.contains("evil\\u202epmf.fmd"));
      QVERIFY(names.contains("two\\nlines\\u2028.fmd"));
      PickName(kIdOpenFileList, "evil\\u202epmf.fmd");
      Press(kIdOk);
    });
    Command(kCommandOpen)->trigger();
    QCOMPARE(QByteArray(document.current_path), turned);
    QCOMPARE(flight_model.airframe_weight, 4321);
    WhenDialogShown([] {
      QVERIFY(ListedNames(kIdSaveFileList).contains("two\\nlines\\u2028.fmd"));
      Press(kIdCancel);
    });
    Command(kCommandSaveAs)->trigger();
  }

  // Yes at the prompt runs Save As: completed, the window goes; cancelled, it stays.
  void closeAnsweredYesSavesThroughSaveAs() {
    document.dirty = 1;
    AnswerPrompt(QMessageBox::Yes, [] { WhenDialogShown([] { Press(kIdCancel); }); });
    QtCurrentMainWindow()->close();
    QVERIFY(QtCurrentMainWindow() && QtCurrentMainWindow()->isVisible());
    QCOMPARE(document.dirty, 1);

    AnswerPrompt(QMessageBox::Yes, [] {
      WhenDialogShown([] {
        TypeName("kept");
        Press(kIdOk);
      });
    });
    QtCurrentMainWindow()->close();
    QVERIFY(QFile::exists(project_->filePath("kept.fmd")));
    QVERIFY(!QtCurrentMainWindow());
  }

 private:
  // The weight the file of that name (as bytes) holds; the model in memory is kept.
  int WeightIn(const QByteArray& name) {
    const FlightModel kept = flight_model;
    const int32_t version = document.format_version;
    const int loaded = LoadModelFile(name.constData());
    const int weight = loaded ? flight_model.airframe_weight : -1;
    flight_model = kept;
    document.format_version = version;
    return weight;
  }

  std::unique_ptr<QTemporaryDir> project_;
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
