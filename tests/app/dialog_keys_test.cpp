// The keys of a classic dialog on the real window: Enter, Esc and the Alt shortcuts.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include "window_fixture.h"

using namespace quadrel;
using namespace quadrel::testing;

class DialogKeysTest : public WindowFixture {
  Q_OBJECT

 private slots:
  void altShortcuts() {
    QTest::keyClick(window.get(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(Text("ModusB"), U("&Modus: Faktorisieren"));
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(W("TestB")->isEnabled());
    // The mode button is disabled while a task is open: Alt+M only sounds the field's refusal.
    // Alt+T's click comes after any click Alt+M could have caused; testing the unchanged
    // placeholder sounds nothing.
    QTest::keyClick(W("EingabeE"), Qt::Key_M, Qt::AltModifier);
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});
    QSignalSpy testClicked(W<QPushButton>("TestB"), &QPushButton::clicked);
    QTest::keyClick(W("EingabeE"), Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(testClicked.count(), 1);
    QCOMPARE(Text("ModusB"), U("&Modus: Faktorisieren"));
    QCOMPARE(Sounds(), QList<Sound>{});
    QTest::keyClick(W("EingabeE"), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(W("HilfeMemo")->isVisible());
    QTest::keyClick(W("EingabeE"), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(!window->isVisible());
  }

  // The shortcut's click comes 100 ms late; by then the task has disabled the mode button.
  void lateShortcutClickOnADisabledButtonDoesNothing() {
    QSignalSpy modeClicked(W<QPushButton>("ModusB"), &QPushButton::clicked);
    QTest::keyClick(window.get(), Qt::Key_M, Qt::AltModifier);
    Enter();
    QVERIFY(!W("ModusB")->isEnabled());
    QTRY_COMPARE(modeClicked.count(), 1);
    QCOMPARE(Text("ModusB"), U("&Modus: Multiplizieren"));
    QCOMPARE(window->Cycle().Mode(), Mode::Multiply);
  }

  void escapeEndsTheProgram_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("input field") << "EingabeE";
    QTest::newRow("button") << "HilfeB";
  }

  void escapeEndsTheProgram() {
    QFETCH(QString, focus);
    Enter();  // a task is open
    W(focus.toLatin1().constData())->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
  }

  void enterAndEscapeStayInTextBoxes() {
    W<QPushButton>("HilfeB")->click();
    auto* help = W<QTextEdit>("HilfeMemo");
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Return);
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QVERIFY(W("AufgabeB")->isEnabled());
    QVERIFY(help->isVisible());
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<DialogKeysTest>(argc, argv); }

#include "dialog_keys_test.moc"
