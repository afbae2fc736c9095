// Text boxes on the real window: where the focus goes when one is hidden, the answer field
// given back as the pupil left it, and what a screen reader is told as a box comes and goes.
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/window/announcer.h"
#include "app/window/qt_text.h"
#include "game/announcements.h"
#include "window_driver.h"

namespace quadrel {
namespace {

using testing::TextOf;
using testing::U;

class TextBoxTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TBinomF> window;
  std::unique_ptr<QSignalSpy> announced;

  template <typename T = QWidget>
  T* W(const char* name) const {
    return testing::Find<T>(*window, name);
  }
  QLineEdit* Field() const { return W<QLineEdit>("EingabeE"); }
  QString Focus() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("nothing");
  }
  // The messages for the screen reader since the last call, each as its lines.
  QList<QStringList> Heard() {
    QList<QStringList> all;
    for (const QList<QVariant>& call : *announced) all << call.at(0).toString().split(u'\n');
    announced->clear();
    return all;
  }
  void Click(QWidget* target) {
    // Pressed and released as by the mouse: the press moves the focus as Qt does.
    QTest::mouseClick(target, Qt::LeftButton);
  }
  void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

 private slots:
  void init() {
    window = std::make_unique<TBinomF>(Random(5));
    announced =
        std::make_unique<QSignalSpy>(window->findChild<Announcer*>(), &Announcer::Announced);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Heard();
  }

  void cleanup() {
    announced.reset();
    window.reset();
  }

  // During a task, with the placeholder selected, the pupil looks into a text box and leaves it
  // again; the next key still replaces the placeholder, and Enter tests the answer.
  void sideTripLeavesTheFieldAsItWas_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("way");
    QTest::newRow("help text, clicked into") << "HilfeMemo"
                                             << "click";
    QTest::newRow("dedication, clicked into") << "WidmungsMemo"
                                              << "click";
    QTest::newRow("help text, entered, Alt+H") << "HilfeMemo"
                                               << "Alt+H";
    QTest::newRow("dedication, entered, title clicked") << "WidmungsMemo"
                                                        << "title";
    // The way into the help text passes "Programm-Ende"; the focus must not return there.
    QTest::newRow("help text, entered past Programm-Ende, Alt+H") << "HilfeMemo"
                                                                  << "past EndeB, Alt+H";
  }

  void sideTripLeavesTheFieldAsItWas() {
    QFETCH(QString, box);
    QFETCH(QString, way);
    Enter();
    QCOMPARE(Focus(), U("EingabeE"));
    QCOMPARE(Field()->selectedText(), U("Eingabe?"));
    auto* memo = W<QTextEdit>(box.toLatin1().constData());
    if (box == "HilfeMemo") {
      QTest::keyClick(Field(), Qt::Key_D, Qt::AltModifier);
    } else {
      Click(W("TitelL"));
    }
    QTRY_VERIFY(memo->isVisible());
    QCOMPARE(Focus(), U("EingabeE"));
    if (way == "click") {
      Click(memo->viewport());
    } else {
      if (way.startsWith(U("past EndeB"))) W("EndeB")->setFocus(Qt::TabFocusReason);
      memo->setFocus(Qt::TabFocusReason);
      QVERIFY(Field()->selectedText().isEmpty());  // Qt drops it as the field loses the focus
      if (way.endsWith(U("Alt+H"))) {
        QTest::keyClick(memo, Qt::Key_H, Qt::AltModifier);
      } else {
        Click(W("TitelL"));
      }
    }
    QTRY_VERIFY(!memo->isVisible());
    QCOMPARE(Focus(), U("EingabeE"));
    QCOMPARE(Field()->selectedText(), U("Eingabe?"));
    QTest::keyClicks(Field(), U("a"));
    QCOMPARE(Field()->text(), U("a"));
    Enter();
    QVERIFY(window->isVisible());
    QCOMPARE(TextOf(W("MeldungL")), U("Lösung wird als falsch angesehen!"));
  }

  // A typed answer with the caret inside it comes back with the caret where it was.
  void sideTripKeepsTheCaret() {
    Enter();
    QTest::keyClicks(Field(), U("3a+b"));
    Field()->setCursorPosition(2);
    window->HilfeBClick();
    W("HilfeMemo")->setFocus(Qt::TabFocusReason);
    window->HilfeBClick();
    QCOMPARE(Focus(), U("EingabeE"));
    QCOMPARE(Field()->cursorPosition(), 2);
    QVERIFY(!Field()->hasSelectedText());
  }

  // Between tasks the focus goes back to the button the pupil left, and Enter opens a task.
  void focusReturnsToTheButtonItHadWhenShown() {
    Enter();
    QTest::keyClicks(Field(), U("a"));
    Enter();
    W("AufgabeB")->setFocus(Qt::TabFocusReason);
    window->HilfeBClick();
    W("EndeB")->setFocus(Qt::TabFocusReason);
    W("HilfeMemo")->setFocus(Qt::TabFocusReason);
    window->HilfeMemoClick();
    QCOMPARE(Focus(), U("AufgabeB"));
    Enter();
    QVERIFY(window->isVisible());
    QVERIFY(W("TestB")->isEnabled());
  }

  // Showing a box says its name and first line; hiding it says so, and where the keys go when
  // the focus stayed where it was (a focus that moves is spoken by the screen reader itself).
  void showingAndHidingIsSpoken() {
    window->HilfeBClick();
    QCOMPARE(
        Heard(),
        (QList<QStringList>{{U("Hilfetext."), U("Quadrel (Rovanta v / mim - vi / mmviii).")}}));
    window->HilfeBClick();
    QCOMPARE(Heard(),
             (QList<QStringList>{{U("Hilfetext ausgeblendet."), U("Fokus: neue Aufgabe?")}}));

    Click(W("TitelL"));
    QCOMPARE(Heard(),
             (QList<QStringList>{{U("Widmung."), U("Quadrel entstand im April/ Mai 1999 für.")}}));
    Click(W<QTextEdit>("WidmungsMemo")->viewport());
    QCOMPARE(Heard(), (QList<QStringList>{{U("Widmung ausgeblendet.")}}));
    QCOMPARE(Focus(), U("AufgabeB"));
  }

  void modeSwitchIsSpoken() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(announced->size(), 1);  // the shortcut clicks a little later
    QCOMPARE(Heard(), (QList<QStringList>{{U("Modus: Faktorisieren.")}}));
    W<QPushButton>("ModusB")->click();
    QCOMPARE(Heard(), (QList<QStringList>{{U("Modus: Multiplizieren.")}}));
  }

  // A screen reader's "activate" on the title does what a click on it does.
  void titleOffersItsClick() {
    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(W("TitelL"));
    QVERIFY(title != nullptr);
    QCOMPARE(title->text(QAccessible::Name), U("Quadrel²"));
    QAccessibleActionInterface* actions = title->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(W("WidmungsMemo")->isVisible());
    QCOMPARE(Heard().size(), 1);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!W("WidmungsMemo")->isVisible());
  }

  // Letter-spaced words are spoken as the words they spell; other texts keep their words.
  void spokenForm_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("closing word") << U(" W a h n s i n n ! ") << U("Wahnsinn!");
    QTest::newRow("dedication heading") << U("W i d m u n g") << U("Widmung.");
    QTest::newRow("help heading") << U("  Q u a d r e l  (Rovanta v / mim  -  vi / mmviii)")
                                  << U("Quadrel (Rovanta v / mim - vi / mmviii).");
    QTest::newRow("task of single letters")
        << U("(  a  + b  ) (  a  - b  )") << U("( a + b ) ( a - b ).");
    QTest::newRow("two letters") << U("a b") << U("a b.");
    QTest::newRow("blank") << U("   ") << QString();
  }

  void spokenForm() {
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(Q(SpokenLine(shown.toStdString())), spoken);
  }
};

}  // namespace
}  // namespace quadrel

int main(int argc, char* argv[]) {
  return quadrel::testing::RunWindowTests<quadrel::TextBoxTest>(argc, argv);
}

#include "text_box_test.moc"
