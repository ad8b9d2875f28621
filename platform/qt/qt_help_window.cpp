// Help without WinHelp: the topic's text from the help the program carries, shown in a
// simple window beside the main window. It stays open while the user goes on editing.
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/help/help_text.h"
#include "boundary/window_services.h"
#include "platform/qt/qt_main_window_ref.h"

namespace {

QPointer<QDialog> help_window;

QDialog* CreateHelpWindow() {
  QDialog* window = new QDialog(qt_main_window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setObjectName("kvn_help_window");
  auto* text = new QPlainTextEdit(window);
  text->setReadOnly(true);
  text->setObjectName("kvn_help_text");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(text);
  layout->addWidget(buttons);
  window->resize(460, 420);
  return window;
}

}  // namespace

void PlatformShowHelp(const char* keyword) {
  const HelpPage page = HelpPageFor(keyword);
  if (!help_window) help_window = CreateHelpWindow();
  help_window->setWindowTitle(QString::fromUtf8(page.caption));
  help_window->findChild<QPlainTextEdit*>("kvn_help_text")
      ->setPlainText(QString::fromUtf8(page.text));
  help_window->show();
  help_window->raise();
  help_window->activateWindow();
}
