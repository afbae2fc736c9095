// The texts that Qt itself supplies are German on the real window, whatever the desktop's
// language; ctest runs this under an English and a C locale.
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/desktop/program_start.h"
#include "app/desktop/qt_translation.h"
#include "app/startup/german_qt_texts.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

class QtTextsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TBinomF> window;

  // The entries of the context menu that a right-click on `widget` opens, separators left out.
  // The scroll bar's menu runs a loop of its own, so the menu is read from inside it.
  static QStringList MenuEntries(QWidget* widget) {
    QStringList entries = {QStringLiteral("(no menu)")};
    QTimer::singleShot(0, widget, [&entries] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      entries.clear();
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) entries << action->text();
      }
      menu->close();
    });
    const QPoint centre = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
    QCoreApplication::sendEvent(widget, &event);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; })) {
      return {QStringLiteral("(the menu stays open)")};
    }
    return entries;
  }

 private slots:
  void initTestCase() {
    PrepareApplication();
    InstallGermanQtTextsAtFirstUse(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }

  void init() {
    window = std::make_unique<TBinomF>(Random(7));
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  void cleanup() { window.reset(); }

  void contextMenusAreGerman_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("taskOpen");
    QTest::addColumn<QStringList>("entries");
    const QStringList readOnly = {U("&Kopieren\tStrg+C"), U("Alles auswählen\tStrg+A")};
    QTest::newRow("answer field before a task") << "EingabeE" << false << readOnly;
    QTest::newRow("answer field during a task")
        << "EingabeE" << true
        << QStringList{U("&Rückgängig\tStrg+Z"),    U("Wieder&herstellen\tStrg+Y"),
                       U("&Ausschneiden\tStrg+X"),  U("&Kopieren\tStrg+C"),
                       U("Einf&ügen\tStrg+V"),      U("Löschen"),
                       U("Alles auswählen\tStrg+A")};
    QTest::newRow("help text") << "HilfeMemo" << false << readOnly;
    QTest::newRow("help text's scroll bar") << "HilfeMemo scroll bar" << false
                                            << QStringList{U("Hierher scrollen"),
                                                           U("Anfang"),
                                                           U("Ende"),
                                                           U("Eine Seite nach oben"),
                                                           U("Eine Seite nach unten"),
                                                           U("Nach oben scrollen"),
                                                           U("Nach unten scrollen")};
  }

  void contextMenusAreGerman() {
    QFETCH(QString, control);
    QFETCH(bool, taskOpen);
    QFETCH(QStringList, entries);
    if (taskOpen) Find<QPushButton>(*window, "AufgabeB")->click();
    QWidget* widget = nullptr;
    if (control == QLatin1String("EingabeE")) {
      widget = Find(*window, "EingabeE");
    } else {
      Find<QPushButton>(*window, "HilfeB")->click();
      auto* help = Find<QTextEdit>(*window, "HilfeMemo");
      widget = control == QLatin1String("HilfeMemo") ? help->viewport() : help->verticalScrollBar();
    }
    QCOMPARE(MenuEntries(widget), entries);
  }

  void missingOrBrokenTranslationChangesNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("broken file") << QByteArray("not a translation");
  }

  // The program starts all the same; Qt's texts stay as they were.
  void missingOrBrokenTranslationChangesNothing() {
    QFETCH(QByteArray, content);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    if (!content.isEmpty()) {
      QFile file(directory.filePath(QStringLiteral("qtbase_de.qm")));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    const QString before = QCoreApplication::translate("QLineEdit", "&Copy");
    QVERIFY(!InstallGermanQtTexts(directory.path()));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), before);
  }

  // Qt's texts wait for their first use, but a screen reader reads Qt's names of keys and
  // actions without any menu: they are installed as soon as it comes on. Installing a translation
  // tells every object that the language changed.
  void screenReaderComingOnGetsQtTexts() {
    const QString file = QStringLiteral("/qtbase_de.qm");
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    QVERIFY(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + file,
                        directory.path() + file));
    LanguageChanges changes;
    InstallGermanQtTextsAtFirstUse(directory.path());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(changes.Count, 0);
    QAccessible::setActive(true);
    QCoreApplication::sendPostedEvents();
    QVERIFY(changes.Count > 0);
    QAccessible::setActive(false);
  }

 private:
  // Counts the application's language changes while it lives.
  struct LanguageChanges : QObject {
    LanguageChanges() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (watched == qApp && event->type() == QEvent::LanguageChange) ++Count;
      return false;
    }
    int Count = 0;
  };
};

int main(int argc, char* argv[]) { return RunWindowTests<QtTextsTest>(argc, argv); }

#include "qt_texts_test.moc"
