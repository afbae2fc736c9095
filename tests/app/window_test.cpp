// The real main window, driven through its widgets with keys and clicks.
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

#include "app/announcer.h"
#include "app/application_id.h"
#include "game/score.h"
#include "util/yield.h"
#include "window_driver.h"

using namespace quadrel;
using namespace quadrel::testing;

Q_DECLARE_METATYPE(quadrel::Sound)

class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TBinomF> window;
  std::unique_ptr<QSignalSpy> sounds;
  std::unique_ptr<QSignalSpy> announced;

  template <typename T = QWidget>
  T* W(const char* name) {
    return Find<T>(*window, name);
  }
  QString Text(const char* name) { return TextOf(W(name)); }
  QColor FontColour(const char* name) { return W(name)->palette().color(QPalette::WindowText); }
  QList<Sound> Sounds() {
    QList<Sound> all;
    for (const QList<QVariant>& call : *sounds) all << call.at(0).value<Sound>();
    sounds->clear();
    return all;
  }
  // The messages for the screen reader since the last call, each as its lines.
  QList<QStringList> Heard() {
    QList<QStringList> all;
    for (const QList<QVariant>& call : *announced) all << call.at(0).toString().split(u'\n');
    announced->clear();
    return all;
  }
  // A shown text as a line of such a message: blanks shrunk, ending in a mark that makes a pause.
  static QString Said(const QString& shown) {
    const QString line = shown.simplified();
    return QStringLiteral(".,:;!?").contains(line.back()) ? line : line + u'.';
  }
  void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
  // The contrast ratio of two colours as the accessibility guidelines define it, 1 to 21.
  static double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
      const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
      };
      return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
             0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  }

 private slots:
  void initTestCase() { qRegisterMetaType<Sound>(); }

  void init() {
    window = std::make_unique<TBinomF>(Random(77));
    sounds = std::make_unique<QSignalSpy>(window.get(), &TBinomF::SoundPlayed);
    announced =
        std::make_unique<QSignalSpy>(window->findChild<Announcer*>(), &Announcer::Announced);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Score and level, spoken once as the window takes the focus.
    QCOMPARE(Heard(), (QList<QStringList>{{U("Punkte 0."), U("Einstiegsniveau.")}}));
  }

  void cleanup() {
    announced.reset();
    sounds.reset();
    window.reset();
  }

  void startUpState() {
    QCOMPARE(window->windowTitle(), U("Quadrel²"));
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(4, 7));
    QCOMPARE(window->frameGeometry().size(), QSize(779, 573));
    QCOMPARE(Text("TitelL"), U("Quadrel²"));
    QCOMPARE(Text("VersionL"), U("version 2.1\nRovanta vi/mmviii"));
    QVERIFY(Text("wwwL").startsWith(U("Freeware-Adresse:\n")));
    QCOMPARE(Text("PunkteTL"), U("Punkte"));
    QCOMPARE(Text("PunkteZL"), U("0"));
    QCOMPARE(Text("LevelL"), U("Einstiegsniveau"));
    QCOMPARE(Text("ModusB"), U("&Modus: Multiplizieren"));
    QCOMPARE(Text("HilfeB"), U("&Doku-Text"));
    QCOMPARE(Text("AufgabeB"), U("neue &Aufgabe?"));
    QCOMPARE(Text("TestB"), U("&Teste die Eingabe"));
    QCOMPARE(Text("EndeB"), U("Programm-&Ende"));
    QCOMPARE(Text("resetB"), U("Eingabe löschen"));
    QCOMPARE(Text("GleichL"), U("="));
    for (const char* empty : {"ZwischenL", "MeldungL", "AufgabeL", "EingabeE"}) {
      QVERIFY2(Text(empty).isEmpty(), empty);
    }
    QCOMPARE(Text("ExitMemo").split(u'\n').size(), 9);
    QCOMPARE(Text("ExitMemo").split(u'\n').at(1), U("W a h n s i n n !"));
    QCOMPARE(Text("WidmungsMemo").split(u'\n').size(), 13);
    QVERIFY(W<QLineEdit>("EingabeE")->isReadOnly());
    QVERIFY(!W("TestB")->isEnabled());
    QVERIFY(!W("resetB")->isEnabled());
    QVERIFY(W("AufgabeB")->isEnabled());
    for (const char* hidden : {"HilfeMemo", "ExitMemo", "WidmungsMemo"}) {
      QVERIFY2(!W(hidden)->isVisible(), hidden);
    }
    QCOMPARE(W<QLineEdit>("EingabeE")->maxLength(), 10'000);
    // The background is orange once the window has been activated.
    const QImage image = window->grab().toImage();
    QCOMPARE(image.pixelColor(10, 100), QColor(255, 128, 0));
  }

  // The window carries the program's own icon and never shrinks below the area of its
  // controls.
  void windowHints() {
    QTRY_VERIFY(!window->windowIcon().isNull());
    const QIcon icon = window->windowIcon();
    const QImage builtIn(
        QStringLiteral(":/icons/48x48/apps/%1.png").arg(QLatin1String(ApplicationId)));
    QVERIFY(!builtIn.isNull());
    QCOMPARE(icon.pixmap(48).toImage(),
             builtIn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(window->minimumSize(), QSize(763, 534));
    window->resize(400, 300);
    QCOMPARE(window->size(), QSize(763, 534));
  }

  void controls_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("style");  // 1 bold, 2 italic
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    const QColor none;
#if defined(_WIN32)
    // Windows has the classic fonts themselves.
    const QString serif = "Times New Roman", verdana = "Verdana", system = "System",
                  arial = "Arial";
#else
    const QString serif = "Liberation Serif", verdana = "DejaVu Sans", system = verdana,
                  arial = "Liberation Sans";
#endif
    QTest::newRow("TitelL") << QRect(264, 8, 273, 73) << serif << 64 << 2 << QColor(0, 0, 255)
                            << none;
    QTest::newRow("ZwischenL") << QRect(48, 240, 713, 25) << verdana << 13 << 0
                               << QColor(255, 255, 255) << none;
    QTest::newRow("MeldungL") << QRect(56, 368, 697, 25) << system << 13 << 0 << none << none;
    QTest::newRow("PunkteTL") << QRect(320, 417, 153, 32) << serif << 32 << 1 << QColor(128, 0, 128)
                              << none;
    QTest::newRow("PunkteZL") << QRect(320, 456, 153, 33) << serif << 32 << 1 << QColor(128, 0, 128)
                              << none;
    QTest::newRow("AufgabeL") << QRect(48, 184, 713, 33) << verdana << 13 << 1
                              << QColor(255, 255, 0) << none;
    QTest::newRow("GleichL") << QRect(48, 297, 25, 33) << serif << 24 << 1 << QColor(0, 0, 0)
                             << QColor(255, 255, 255);
    QTest::newRow("VersionL") << QRect(40, 16, 129, 41) << serif << 15 << 0 << QColor(255, 255, 255)
                              << none;
    QTest::newRow("LevelL") << QRect(256, 504, 289, 25) << serif << 21 << 1 << QColor(192, 192, 192)
                            << QColor(0, 0, 128);
    QTest::newRow("wwwL") << QRect(576, 16, 185, 41) << serif << 15 << 0 << QColor(255, 255, 255)
                          << none;
    QTest::newRow("resetB") << QRect(632, 336, 115, 17) << arial << 11 << 0 << QColor(128, 128, 128)
                            << none;
    QTest::newRow("AufgabeB") << QRect(40, 120, 721, 33) << system << 13 << 0 << none << none;
    QTest::newRow("EingabeE") << QRect(72, 296, 681, 33) << verdana << 15 << 0 << QColor(0, 0, 0)
                              << none;
    QTest::newRow("EndeB") << QRect(560, 472, 185, 57) << system << 13 << 0 << none << none;
    QTest::newRow("TestB") << QRect(56, 432, 185, 57) << system << 13 << 0 << none << none;
    QTest::newRow("HilfeMemo") << QRect(80, 104, 641, 321) << serif << 16 << 0 << QColor(0, 0, 0)
                               << QColor(255, 0, 255);
    QTest::newRow("HilfeB") << QRect(560, 432, 185, 33) << system << 13 << 0 << none << none;
    QTest::newRow("ModusB") << QRect(56, 496, 185, 33) << system << 13 << 0 << none << none;
    QTest::newRow("ExitMemo") << QRect(40, 104, 721, 305) << serif << 27 << 1 << QColor(0, 0, 0)
                              << QColor(255, 0, 0);
    QTest::newRow("WidmungsMemo") << QRect(40, 104, 721, 321) << serif << 21 << 3
                                  << QColor(0, 0, 128) << QColor(0, 255, 0);
  }

  void controls() {
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(int, style);
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QWidget* w = W(QTest::currentDataTag());
    QCOMPARE(w->geometry(), geometry);
    const QFontInfo font(w->font());
#if defined(_WIN32)
    // What the window asks for: the test machine's wine has only look-alikes to show it in.
    QCOMPARE(w->font().family(), family);
#else
    QCOMPARE(font.family(), family);
#endif
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(font.bold(), (style & 1) != 0);
    QCOMPARE(font.italic(), (style & 2) != 0);
    const bool memoOrEdit = qobject_cast<QTextEdit*>(w) || qobject_cast<QLineEdit*>(w);
    if (colour.isValid()) {
      const QPalette::ColorRole role = memoOrEdit                      ? QPalette::Text
                                       : qobject_cast<QPushButton*>(w) ? QPalette::ButtonText
                                                                       : QPalette::WindowText;
      QCOMPARE(w->palette().color(role), colour);
    }
    if (background.isValid()) {
      QCOMPARE(w->palette().color(memoOrEdit ? QPalette::Base : QPalette::Window), background);
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
      QCOMPARE(label->wordWrap(), false);
      QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
  }

  // A dark desktop palette leaves the window with the light system colours its fixed font
  // colours were chosen for.
  void lightSystemColoursUnderADarkPalette() {
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    window = std::make_unique<TBinomF>(Random(77));
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(W("EingabeE")->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(W("MeldungL")->palette().color(QPalette::WindowText), QColor(Qt::black));
    const QImage image = window->grab().toImage();
    QCOMPARE(image.pixelColor(W("EingabeE")->geometry().center()), QColor(Qt::white));
    for (const char* name : {"AufgabeB", "TestB", "ModusB", "HilfeB", "EndeB", "resetB"}) {
      QWidget* button = W(name);
      QVERIFY2(button->palette().color(QPalette::Button).lightness() > 200, name);
      // The face beside the caption, where the gray caption of "Eingabe löschen" must stand out.
      const QColor face = image.pixelColor(button->geometry().topLeft() + QPoint(4, 8));
      const QColor caption = button->palette().color(QPalette::Active, QPalette::ButtonText);
      QVERIFY2(Contrast(face, caption) >= 3.0, name);
    }
  }

  void textsFit_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* control, const QString& text) {
      QTest::addRow("%s %s", control, qPrintable(text)) << QString::fromLatin1(control) << text;
    };
    for (const char* name : {"TitelL", "VersionL", "wwwL", "PunkteTL", "GleichL", "AufgabeB",
                             "TestB", "EndeB", "HilfeB", "resetB"}) {
      row(name, QString());
    }
    for (int level = 0; level <= 8; ++level) {
      row("LevelL", QString::fromStdString(LevelName(static_cast<std::uint8_t>(level))));
    }
    for (const char* caption :
         {"&Modus: Multiplizieren", "&Modus: Faktorisieren", "Modus per Zufall"}) {
      row("ModusB", U(caption));
    }
    row("HilfeB", U("&Hilfetext ausblenden"));
    for (const char* message :
         {"Eingabe von ^ für \"hoch\"; Zahlen immer als erster Faktor",
          "Lösung wurde als richtig erkannt!", "Zwischenergebnis o.k., bitte weiter...!",
          "Lösung wird als falsch angesehen!"}) {
      row("MeldungL", U(message));
    }
    row("ZwischenL",
        U("Faktorisiere so weit wie sinnvoll! (Zwischenergebnis-Eingabe ist erlaubt)"));
    row("PunkteZL", U("2257"));
  }

  // Every fixed text fits its control, whatever QT_SCALE_FACTOR the test runs under.
  void textsFit() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QWidget* w = W(control.toLatin1().constData());
    if (!text.isEmpty()) {
      if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
      if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(text);
    }
    const QString shown = Text(control.toLatin1().constData()).remove(u'&');
    const QFontMetrics metrics(w->font());
    const int margin = qobject_cast<QPushButton*>(w) ? 8 : 0;
    for (const QString& line : shown.split(u'\n')) {
      QVERIFY2(metrics.horizontalAdvance(line) + margin <= w->width(), qPrintable(line));
    }
  }

  // The closing text and the dedication have no scroll bars: every line must be in view.
  void textBoxesShowEveryLine() {
    for (const char* name : {"ExitMemo", "WidmungsMemo"}) {
      auto* memo = W<QTextEdit>(name);
      memo->show();
      QVERIFY2(memo->document()->size().height() <= memo->viewport()->height(), name);
      memo->hide();
    }
  }

  // The longest tasks and solutions of the top levels are wider than their line.
  void longTextsShrinkUntilWhole() {
    const std::string task =
        "7 b^8 c^6 e^7 h^26 u^14   -  210 b^8 c^6 d^8 e^7 f^10 h^13 q^8 u^7   +  63 b^8 c^6 "
        "d^16 e^7 f^20 q^16 ";
    for (const Control control : {Control::AufgabeL, Control::ZwischenL}) {
      QWidget* label = window->Widget(control);
      const int pixels = label->font().pixelSize();
      window->ShowText(control, task);
      QVERIFY(label->font().pixelSize() < pixels);
      QVERIFY(QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(task)) <=
              label->width());
      window->ShowText(control, "(  w  + 1  )^2");
      QCOMPARE(label->font().pixelSize(), pixels);
    }
  }

  void stackingAndTabOrder() {
    // A later control lies in front of an earlier one; every label lies behind them all.
    const QObjectList children = window->children();
    const auto at = [&](const char* name) { return children.indexOf(W(name)); };
    QVERIFY(at("wwwL") < at("resetB"));
    const char* const front[] = {"resetB",    "AufgabeB", "EingabeE", "EndeB",    "TestB",
                                 "HilfeMemo", "HilfeB",   "ModusB",   "ExitMemo", "WidmungsMemo"};
    for (std::size_t i = 1; i < std::size(front); ++i) QVERIFY(at(front[i - 1]) < at(front[i]));

    const char* const order[] = {"AufgabeB", "EingabeE", "EndeB",    "TestB",        "HilfeMemo",
                                 "HilfeB",   "ModusB",   "ExitMemo", "WidmungsMemo", "resetB"};
    for (std::size_t i = 1; i < std::size(order); ++i) {
      QWidget* next = W(order[i - 1])->nextInFocusChain();
      while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
      QCOMPARE(next->objectName(), QString::fromLatin1(order[i]));
    }
    // Tab skips the disabled test button and the hidden text boxes.
    W("EndeB")->setFocus();
    QTest::keyClick(W("EndeB"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), W("HilfeB"));
  }

  void enterStartsATaskAndTestsTheAnswer() {
    QCOMPARE(QApplication::focusWidget(), W("AufgabeB"));
    Enter();
    QVERIFY(!W("AufgabeB")->isEnabled());
    QVERIFY(!W("ModusB")->isEnabled());
    QVERIFY(W("TestB")->isEnabled());
    QVERIFY(W("resetB")->isEnabled());
    auto* edit = W<QLineEdit>("EingabeE");
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), U("Eingabe?"));
    QCOMPARE(edit->selectedText(), U("Eingabe?"));
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(Text("MeldungL"), U("Eingabe von ^ für \"hoch\"; Zahlen immer als erster Faktor"));
    QCOMPARE(FontColour("MeldungL"), QColor(0, 0, 255));
    QCOMPARE(Text("AufgabeL"), QString::fromStdString(window->Cycle().CurrentTask().TaskText));
    QCOMPARE(Text("ZwischenL"), U("Multipliziere aus!"));
    QCOMPARE(Heard(), (QList<QStringList>{{U("Multipliziere aus!"), Said(Text("AufgabeL"))}}));
    // The hint is the field's description, which screen readers say as it takes the focus.
    QCOMPARE(edit->accessibleDescription(), Text("MeldungL"));

    // Enter with the placeholder unchanged does nothing at all.
    Enter();
    QVERIFY(Sounds().isEmpty());
    QVERIFY(Heard().isEmpty());
    QVERIFY(!edit->isReadOnly());
    QCOMPARE(Text("PunkteZL"), U("0"));
    QCOMPARE(FontColour("PunkteZL"), QColor(128, 0, 128));

    // The first key replaces the selected placeholder; Enter judges the answer.
    TypeAndEnter(*window, SolutionOf(*window));
    QCOMPARE(Sounds(), QList<Sound>{Sound::Ok});
    QCOMPARE(Text("MeldungL"), U("Lösung wurde als richtig erkannt!"));
    QCOMPARE(FontColour("MeldungL"), QColor(62, 224, 0));
    QCOMPARE(Text("ZwischenL"), QString::fromStdString("= " + SolutionOf(*window)));
    QCOMPARE(Text("PunkteZL"), QString::number(window->Cycle().Score()));
    QCOMPARE(FontColour("PunkteTL"), QColor(62, 224, 0));
    QCOMPARE(Heard(),
             (QList<QStringList>{{U("Lösung wurde als richtig erkannt!"), Said(Text("ZwischenL")),
                                  "Punkte: " + Text("PunkteZL") + '.'}}));
    QVERIFY(edit->isReadOnly());
    QVERIFY(!W("TestB")->isEnabled());
    // The focus stayed in the field, so the next Enter opens the next task.
    Enter();
    QVERIFY(W("TestB")->isEnabled());
  }

  void emptyAnswerIsWrong() {
    W<QPushButton>("AufgabeB")->click();
    W<QPushButton>("resetB")->click();
    QCOMPARE(Text("EingabeE"), QString());
    QVERIFY(Sounds().isEmpty());  // clearing beeps nothing
    QTest::mouseClick(W("TestB"), Qt::LeftButton);
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});
    QCOMPARE(Text("MeldungL"), U("Lösung wird als falsch angesehen!"));
    QCOMPARE(FontColour("MeldungL"), QColor(255, 0, 0));
    QCOMPARE(FontColour("PunkteZL"), QColor(255, 0, 0));
    QCOMPARE(Text("ZwischenL"), QString::fromStdString("= " + SolutionOf(*window)));
    // Tested by mouse: the focus leaves the disabled test button for the default button.
    QCOMPARE(QApplication::focusWidget(), W("AufgabeB"));
    Enter();
    QVERIFY(W("TestB")->isEnabled());
  }

  void intermediateThenFinal() {
    // A task with a prefactor: play until level 4, where the prefactor is at least 2.
    while (window->Cycle().Level() < 4) {
      Enter();
      W<QLineEdit>("EingabeE")->setText(QString::fromStdString(SolutionOf(*window)));
      Enter();
    }
    Enter();
    QVERIFY(Text("ZwischenL").endsWith(U(" (Zwischenergebnis-Eingabe ist erlaubt)")));
    Sounds();
    Heard();
    const std::int32_t before = window->Cycle().Score();
    TypeAndEnter(*window, IntermediateOf(*window));
    QCOMPARE(Sounds(), QList<Sound>{Sound::Ok});
    QCOMPARE(Text("MeldungL"), U("Zwischenergebnis o.k., bitte weiter...!"));
    QCOMPARE(Heard(),
             (QList<QStringList>{{U("Zwischenergebnis o.k., bitte weiter...!"),
                                  Said(Text("ZwischenL")), Said("Punkte: " + Text("PunkteZL"))}}));
    QCOMPARE(FontColour("MeldungL"), QColor(0, 255, 0));
    QVERIFY(Text("ZwischenL").startsWith(U("= ")));
    QCOMPARE(Text("EingabeE"), U("Eingabe?"));
    QCOMPARE(W<QLineEdit>("EingabeE")->selectedText(), U("Eingabe?"));
    QCOMPARE(window->Cycle().Score(), before);
    QVERIFY(W("TestB")->isEnabled());
    TypeAndEnter(*window, SolutionOf(*window));
    QCOMPARE(Text("MeldungL"), U("Lösung wurde als richtig erkannt!"));
    QVERIFY(window->Cycle().Score() > before);
  }

  void modeSwitch() {
    QTest::mouseClick(W("ModusB"), Qt::LeftButton);
    QCOMPARE(Text("ModusB"), U("&Modus: Faktorisieren"));
    QCOMPARE(QApplication::focusWidget(), W("AufgabeB"));
    Enter();
    QCOMPARE(Text("ZwischenL"), U("Faktorisiere so weit wie sinnvoll!"));
    QVERIFY(window->Cycle().CurrentTask().Mode == Mode::Factorise);
    TypeAndEnter(*window, SolutionOf(*window));
    QCOMPARE(Text("MeldungL"), U("Lösung wurde als richtig erkannt!"));
    QTest::mouseClick(W("ModusB"), Qt::LeftButton);
    QCOMPARE(Text("ModusB"), U("&Modus: Multiplizieren"));
    // The last task and verdict stay on screen.
    QCOMPARE(Text("MeldungL"), U("Lösung wurde als richtig erkannt!"));
  }

  void altShortcuts() {
    QTest::keyClick(window.get(), Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(Text("ModusB"), U("&Modus: Faktorisieren"));
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(W("TestB")->isEnabled());
    // The mode button is disabled while a task is open: Alt+M does nothing.
    QTest::keyClick(W("EingabeE"), Qt::Key_M, Qt::AltModifier);
    QTest::qWait(300);
    QCOMPARE(Text("ModusB"), U("&Modus: Faktorisieren"));
    QTest::keyClick(W("EingabeE"), Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(Sounds(), QList<Sound>{});  // placeholder unchanged: nothing
    QTest::keyClick(W("EingabeE"), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(W("HilfeMemo")->isVisible());
    QTest::keyClick(W("EingabeE"), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(!window->isVisible());
  }

  // The shortcut's click comes 100 ms late; by then the task has disabled the mode button.
  void lateShortcutClickOnADisabledButtonDoesNothing() {
    QTest::keyClick(window.get(), Qt::Key_M, Qt::AltModifier);
    Enter();
    QVERIFY(!W("ModusB")->isEnabled());
    QTest::qWait(300);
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

  void characterFilter() {
    Enter();
    auto* edit = W<QLineEdit>("EingabeE");
    QTest::keyClicks(edit, "3a");
    QCOMPARE(edit->text(), U("3a"));
    QTest::keyClicks(edit, "?");
    QCOMPARE(edit->text(), U("3a"));
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});
    QTest::keyClicks(edit, U("Xy^,."));
    QCOMPARE(edit->text(), U("3aXy^"));
    QCOMPARE(Sounds().size(), 2);

    // A paste ending in two refused characters costs both; one followed by an accepted one stays.
    edit->clear();
    QGuiApplication::clipboard()->setText(U("2a+b?!"));
    edit->paste();
    QCOMPARE(edit->text(), U("2a+b"));
    QCOMPARE(Sounds().size(), 2);
    QGuiApplication::clipboard()->setText(U("ä:b"));
    edit->paste();
    QCOMPARE(edit->text(), U("2a+bä:b"));
    QVERIFY(Sounds().isEmpty());

    // Typing in front of the placeholder's question mark costs the question mark.
    edit->setReadOnly(true);
    edit->setText(U("Eingabe?"));
    edit->setReadOnly(false);
    QCOMPARE(edit->text(), U("Eingabe?"));
    edit->setCursorPosition(7);
    QTest::keyClicks(edit, "x");
    QCOMPARE(edit->text(), U("Eingabex"));
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});

    // A character outside the basic plane goes whole.
    edit->setText(U("a\U0001F600"));
    QCOMPARE(edit->text(), U("a"));
  }

  // The German keyboard's dead key "^" composes "^" and "2" into "²" (an input method's
  // commit); AltGr+2 types "²" as a key press. Either way the pupil meant a power.
  void superscriptDigitsTypeAPower_data() {
    QTest::addColumn<bool>("composed");
    QTest::addColumn<QString>("superscript");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dead key ^ then 2") << true << U("²") << U("x^2");
    QTest::newRow("dead key ^ then 0") << true << U("⁰") << U("x^0");
    QTest::newRow("AltGr+2") << false << U("²") << U("x^2");
    QTest::newRow("AltGr+3") << false << U("³") << U("x^3");
    QTest::newRow("superscript 1") << false << U("¹") << U("x^1");
    QTest::newRow("superscript 9") << false << U("⁹") << U("x^9");
  }

  void superscriptDigitsTypeAPower() {
    QFETCH(bool, composed);
    QFETCH(QString, superscript);
    QFETCH(QString, expected);
    Enter();
    auto* edit = W<QLineEdit>("EingabeE");
    QTest::keyClicks(edit, "x");
    if (composed) {
      QInputMethodEvent commit;
      commit.setCommitString(superscript);
      QCoreApplication::sendEvent(edit, &commit);
    } else {
      QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, superscript, Qt::NoModifier);
    }
    QCOMPARE(edit->text(), expected);
    QCOMPARE(edit->cursorPosition(), 3);
    QVERIFY(Sounds().isEmpty());
  }

  // Only the keyboard is translated: a pasted or written "²" is refused like any other.
  void pastedSuperscriptIsRefused() {
    Enter();
    auto* edit = W<QLineEdit>("EingabeE");
    QGuiApplication::clipboard()->setText(U("x²"));
    edit->selectAll();
    edit->paste();
    QCOMPARE(edit->text(), U("x"));
    window->ShowText(Control::EingabeE, "y²");
    QCOMPARE(edit->text(), U("y"));
    QCOMPARE(Sounds().size(), 2);
    // While the field is read-only, "²" enters nothing.
    edit->selectAll();
    TypeAndEnter(*window, "a");
    QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, U("²"), Qt::NoModifier);
    QCOMPARE(edit->text(), U("a"));
  }

  // The field takes at most 10,000 characters; what would go beyond is cut with one beep.
  void answerFieldTakesTenThousandCharacters() {
    const struct {
      const char* name;
      QString before;
      QString pasted;
      QString after;
      int beeps;
    } cases[] = {
        {"a paste within the limit", U("a+"), QString(9'998, u'b'), U("a+") + QString(9'998, u'b'),
         0},
        {"a paste beyond the limit", U("a+"), QString(1'000'000, u'b') + U("?"),
         U("a+") + QString(9'998, u'b'), 1},
        {"a paste into a full field", QString(10'000, u'c'), U("d"), QString(10'000, u'c'), 1},
        {"a paste cut after a refused character", QString(9'999, u'c'), U("?d"),
         QString(9'999, u'c'), 2},
    };
    for (const auto& c : cases) {
      Enter();
      auto* edit = W<QLineEdit>("EingabeE");
      edit->setText(c.before);
      edit->end(false);
      Sounds();
      QGuiApplication::clipboard()->setText(c.pasted);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      QVERIFY2(edit->text() == c.after, c.name);
      QVERIFY2(Sounds().size() == c.beeps, c.name);
      Enter();
    }
    // Typing at the limit beeps and changes nothing; a full field is judged like any answer.
    Enter();
    auto* edit = W<QLineEdit>("EingabeE");
    edit->setText(QString(10'000, u'a'));
    Sounds();
    QTest::keyClicks(edit, QStringLiteral("b"));
    QCOMPARE(edit->text(), QString(10'000, u'a'));
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});
    Enter();
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});
    QCOMPARE(Text("MeldungL"), U("Lösung wird als falsch angesehen!"));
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

  // The focused button shows a clear frame inside its border (on the border of the low
  // "Eingabe löschen"); its face and caption stay as they are.
  void focusedButtonShowsAFrame() {
    Enter();  // enables the test button and "Eingabe löschen"
    for (const char* name : {"AufgabeB", "TestB", "EndeB", "HilfeB", "resetB"}) {
      QWidget* button = W(name);
      if (!button->isEnabled()) continue;
      W("EingabeE")->setFocus();
      const QImage plain = button->grab().toImage();
      button->setFocus();
      const QImage framed = button->grab().toImage();
      const int middle = button->height() / 2;
      const int frame = button->height() < 20 ? 0 : 2;
      for (const int x : {frame, frame + 1}) {
        QVERIFY2(Contrast(framed.pixelColor(x, middle), plain.pixelColor(x, middle)) >= 3.0, name);
      }
      const QRect inside = button->rect().adjusted(5, 5, -5, -5);
      QVERIFY2(framed.copy(inside) == plain.copy(inside), name);
    }
  }

  void PostClick(const char* name) { quadrel::testing::PostClick(W(name)); }

  void clicksDuringAYieldAreDropped() {
    PostClick("ModusB");
    PostClick("AufgabeB");
    W<QPushButton>("AufgabeB")->click();
    QCoreApplication::processEvents();
    QCOMPARE(Text("ModusB"), U("&Modus: Multiplizieren"));
    QVERIFY(window->Cycle().CurrentTask().Mode == Mode::Multiply);
    QVERIFY(W("TestB")->isEnabled());

    W<QLineEdit>("EingabeE")->setText(U("a+b"));
    PostClick("TestB");
    QCoreApplication::postEvent(W("EingabeE"),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    W<QPushButton>("TestB")->click();
    QCoreApplication::processEvents();
    QCOMPARE(Sounds(), QList<Sound>{Sound::IconError});  // judged once
    QVERIFY(W("AufgabeB")->isEnabled());
  }

  void closingDuringAYieldEndsCleanly() {
    PostClick("EndeB");
    W<QPushButton>("AufgabeB")->click();
    QVERIFY(!window->isVisible());
    QVERIFY(W("TestB")->isEnabled());  // the handler ran to its end
    QVERIFY(!window->Cycle().Running());
  }

  void wholeGameByKeyboard() {
    bool sawTopLevel = false;
    int tasks = 0;
    while (window->Cycle().Level() <= 7) {
      QVERIFY(++tasks < 400);
      Enter();
      QCOMPARE(Heard(), (QList<QStringList>{{Said(Text("ZwischenL")), Said(Text("AufgabeL"))}}));
      const std::uint8_t level = window->Cycle().Level();
      TypeAndEnter(*window, SolutionOf(*window));
      QCOMPARE(Text("MeldungL"), U("Lösung wurde als richtig erkannt!"));
      // A screen reader hears the verdict, the solution, the score, a new level and the end.
      QStringList heard = {U("Lösung wurde als richtig erkannt!"), Said(Text("ZwischenL")),
                           Said("Punkte: " + Text("PunkteZL"))};
      if (window->Cycle().Level() != level) heard << Said(Text("LevelL"));
      if (window->Cycle().Level() >= 7 && level < 7) heard << U("Modus per Zufall.");
      if (W("ExitMemo")->isVisible()) {
        heard << U("Spielende.");
        for (const QString& line : Text("ExitMemo").split(u'\n')) {
          if (!line.trimmed().isEmpty()) heard << Said(line);
        }
        // Spelled out on screen, a word in speech.
        heard[heard.indexOf(U("W a h n s i n n !"))] = U("Wahnsinn!");
      }
      QCOMPARE(Heard(), QList<QStringList>{heard});
      QCOMPARE(Text("LevelL"), QString::fromStdString(LevelName(window->Cycle().Level())));
      if (window->Cycle().Level() == 7) {
        sawTopLevel = true;
        QVERIFY(!W("ModusB")->isEnabled());
        QCOMPARE(Text("ModusB"), U("Modus per Zufall"));
        QCOMPARE(Text("LevelL"), U("Weltmeisterschaft"));
      }
    }
    QVERIFY(sawTopLevel);
    QVERIFY(W("ExitMemo")->isVisible());
    QCOMPARE(Text("LevelL"), U("Niveau: undefiniert"));
    for (const char* off : {"AufgabeB", "TestB", "ModusB", "resetB"})
      QVERIFY2(!W(off)->isEnabled(), off);
    // Help and dedication still work; Enter now ends the program.
    QTest::mouseClick(W("TitelL"), Qt::LeftButton);
    QVERIFY(W("WidmungsMemo")->isVisible());
    QTest::mouseClick(W("TitelL"), Qt::LeftButton);
    QVERIFY(W("ExitMemo")->isVisible());
    Enter();
    QVERIFY(!window->isVisible());
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<WindowTest>(argc, argv); }

#include "window_test.moc"
