// The help text and the dedication: shown and hidden by their buttons and clicks, read line
// by line, and the focus handed back as they go.
#include <QApplication>
#include <QTest>
#include "window_fixture.h"

using namespace quadrel;
using namespace quadrel::testing;

class HelpTextsTest : public WindowFixture {
  Q_OBJECT

 private slots:
  // The text boxes keep a keyboard caret, so the arrow keys move through them line by line and a
  // screen reader reads each line it reaches.
  void textBoxesTakeAKeyboardCaret() {
    W<QPushButton>("HilfeB")->click();
    for (const char* name : {"HilfeMemo", "ExitMemo", "WidmungsMemo"}) {
      auto* memo = W<QTextEdit>(name);
      memo->show();
      memo->setFocus();
      QTest::keyClick(memo, Qt::Key_Down);
      QTest::keyClick(memo, Qt::Key_Down);
      QVERIFY2(memo->textCursor().blockNumber() == 2, name);
    }
  }

  void helpAndDedication() {
    auto* help = W<QTextEdit>("HilfeMemo");
    auto* dedication = W<QTextEdit>("WidmungsMemo");
    QTest::mouseClick(W("HilfeB"), Qt::LeftButton);
    QVERIFY(help->isVisible());
    QCOMPARE(Text("HilfeB"), U("&Hilfetext ausblenden"));
    QCOMPARE(help->toPlainText().split(u'\n').size(), 202);
    QTest::mouseClick(W("HilfeB"), Qt::LeftButton);
    QVERIFY(!help->isVisible());
    QCOMPARE(Text("HilfeB"), U("&Hilfetext"));

    QTest::mouseClick(W("TitelL"), Qt::LeftButton);
    QVERIFY(dedication->isVisible());
    // The help button changes its caption although the dedication hides the help text.
    QTest::mouseClick(W("HilfeB"), Qt::LeftButton);
    QCOMPARE(Text("HilfeB"), U("&Hilfetext ausblenden"));
    QTest::mouseClick(dedication->viewport(), Qt::LeftButton);
    QVERIFY(!dedication->isVisible());
    QTest::mouseClick(W("TitelL"), Qt::LeftButton);
    QTest::mouseClick(W("TitelL"), Qt::LeftButton);
    QVERIFY(!dedication->isVisible());

    // A click into the help text hides it, also during a task, and changes nothing else.
    W<QPushButton>("AufgabeB")->click();
    const QString task = Text("AufgabeL");
    QTest::mouseClick(help->viewport(), Qt::LeftButton);
    QVERIFY(!help->isVisible());
    QCOMPARE(Text("HilfeB"), U("&Hilfetext"));
    QCOMPARE(Text("AufgabeL"), task);
    QVERIFY(W("TestB")->isEnabled());

    // Clicks on the other labels do nothing.
    for (const char* label : {"VersionL", "wwwL", "PunkteZL", "LevelL"}) {
      QTest::mouseClick(W(label), Qt::LeftButton);
    }
    QVERIFY(!dedication->isVisible());
    QVERIFY(!help->isVisible());
  }

  // A text box that took the focus hands it back when it is hidden: to the control that had it
  // before, or to the enabled default button when that control has been disabled meanwhile.
  void hidingATextBoxReturnsTheFocus_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("hiddenBy");
    QTest::addColumn<bool>("testButtonHadTheFocus");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("dedication, clicked away") << "WidmungsMemo"
                                              << "box" << false << "EingabeE";
    QTest::newRow("dedication, title clicked") << "WidmungsMemo"
                                               << "TitelL" << false << "EingabeE";
    QTest::newRow("help text, clicked away") << "HilfeMemo"
                                             << "box" << false << "EingabeE";
    QTest::newRow("help text, Alt+H") << "HilfeMemo"
                                      << "Alt+H" << false << "EingabeE";
    QTest::newRow("test button disabled meanwhile") << "HilfeMemo"
                                                    << "box" << true << "AufgabeB";
  }

  void hidingATextBoxReturnsTheFocus() {
    QFETCH(QString, box);
    QFETCH(QString, hiddenBy);
    QFETCH(bool, testButtonHadTheFocus);
    QFETCH(QString, focusAfter);
    Enter();  // a task is open, the focus in the answer field
    auto* memo = W<QTextEdit>(box.toLatin1().constData());
    if (testButtonHadTheFocus) W("TestB")->setFocus();
    // Shown the way that leaves the focus where it is: Alt+D, or a click on the title.
    if (box == "HilfeMemo") {
      window->HilfeBClick();
    } else {
      QTest::mouseClick(W("TitelL"), Qt::LeftButton);
    }
    QVERIFY(memo->isVisible());
    memo->setFocus(Qt::MouseFocusReason);
    if (testButtonHadTheFocus) {  // judged meanwhile: the test button is disabled
      W<QLineEdit>("EingabeE")->setText(U("a"));
      W<QPushButton>("TestB")->click();
    }
    if (hiddenBy == "box") {
      QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    } else if (hiddenBy == "Alt+H") {
      QTest::keyClick(memo, Qt::Key_H, Qt::AltModifier);
    } else {
      QTest::mouseClick(W(hiddenBy.toLatin1().constData()), Qt::LeftButton);
    }
    QTRY_VERIFY(!memo->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    if (focusAfter == "EingabeE") {  // so Enter tests the answer
      TypeAndEnter(*window, "a");
      QCOMPARE(Text("MeldungL"), U("Lösung wird als falsch angesehen!"));
    }
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<HelpTextsTest>(argc, argv); }

#include "help_texts_test.moc"
