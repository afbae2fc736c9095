// The window as the pupil first sees it: its controls, their places, fonts and colours, the
// fixed texts in them, the stacking and the tab order.
#include <QApplication>
#include <QFontInfo>
#include <QScopeGuard>
#include <QTest>
#include <cmath>
#include <optional>

#include "app/desktop/application_id.h"
#include "contrast.h"
#include "game/layout.h"
#include "game/score.h"
#include "window_fixture.h"

using namespace quadrel;
using namespace quadrel::testing;

class LookTest : public WindowFixture {
  Q_OBJECT

  // The family a classic font is shown in.
  static QString ShownFamily(const char* classic) {
#if defined(_WIN32)
    // Windows has the classic fonts themselves.
    return QString::fromLatin1(classic);
#else
    const QString name = QString::fromLatin1(classic);
    if (name == u"Times New Roman") return U("Liberation Serif");
    if (name == u"Arial") return U("Liberation Sans");
    if (name == u"Verdana" || name == u"System") return U("DejaVu Sans");
    return name;
#endif
  }

 private slots:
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

  // The icon's pixels, built into the program, are those of its PNG in each size a window
  // manager shows.
  void windowIconIsItsPngs_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64}) QTest::addRow("%d", size) << size;
  }

  void windowIconIsItsPngs() {
    QFETCH(int, size);
    QTRY_VERIFY(!window->windowIcon().isNull());
    const QImage png(
        QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(ApplicationId)));
    QVERIFY(!png.isNull());
    QCOMPARE(window->windowIcon().pixmap(size).toImage(),
             png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  // Every row of the layout table, then a few controls against the numbers written out: their
  // place, font and colours.
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("style");  // 1 bold, 2 italic
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    const auto colour = [](const std::optional<Colour>& c) {
      return c ? QColor(c->Red, c->Green, c->Blue) : QColor();
    };
    for (const layout::ControlLook& row : layout::Controls) {
      QTest::addRow("%s", row.ObjectName)
          << QString::fromLatin1(row.ObjectName) << QRect(row.Left, row.Top, row.Width, row.Height)
          << ShownFamily(row.Family != nullptr ? row.Family : "System") << row.PixelHeight
          << row.Style << colour(row.FontColour) << colour(row.Background);
    }
    const QColor none;
    const QString serif = ShownFamily("Times New Roman");
    QTest::newRow("TitelL as written")
        << U("TitelL") << QRect(264, 8, 273, 73) << serif << 64 << 2 << QColor(0, 0, 255) << none;
    QTest::newRow("EingabeE as written")
        << U("EingabeE") << QRect(72, 296, 681, 33) << ShownFamily("Verdana") << 15 << 0
        << QColor(0, 0, 0) << none;
    QTest::newRow("resetB as written")
        << U("resetB") << QRect(632, 336, 115, 17) << ShownFamily("Arial") << 11 << 0
        << QColor(128, 128, 128) << none;
    QTest::newRow("WidmungsMemo as written")
        << U("WidmungsMemo") << QRect(40, 104, 721, 321) << serif << 21 << 3 << QColor(0, 0, 128)
        << QColor(0, 255, 0);
  }

  void controls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(int, style);
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QWidget* w = W(name.toLatin1().constData());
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

  // A shown text box hides what lies beneath it, its border included, at every scale: its pixels
  // stay the same when all beneath it is gone and the window has another colour.
  void textBoxesCoverWhatLiesBeneath() {
    Enter();  // a task: the task line, the answer field and its buttons lie beneath the boxes
    for (const char* name : {"HilfeMemo", "ExitMemo", "WidmungsMemo"}) {
      QWidget* box = W(name);
      box->show();
      const QImage shown = window->grab().toImage();
      QList<QWidget*> beneath;
      for (const layout::ControlLook& look : layout::Controls) {
        QWidget* control = window->Widget(look.Id);
        if (control != box && control->isVisible()) beneath << control;
      }
      for (QWidget* control : beneath) control->hide();
      box->clearFocus();  // the focus left with the hidden controls; a caret would differ
      const QPalette classic = window->palette();
      QPalette other = classic;
      other.setColor(QPalette::Window, Qt::magenta);
      window->setPalette(other);
      const QImage bare = window->grab().toImage();
      window->setPalette(classic);
      for (QWidget* control : beneath) control->show();
      box->hide();

      // The device pixels wholly inside the box.
      const qreal scale = shown.devicePixelRatio();
      const QRectF place(box->geometry());
      const QPoint topLeft(static_cast<int>(std::ceil(place.left() * scale)),
                           static_cast<int>(std::ceil(place.top() * scale)));
      const QPoint bottomRight(static_cast<int>(std::floor(place.right() * scale)) - 1,
                               static_cast<int>(std::floor(place.bottom() * scale)) - 1);
      const QRect inside(topLeft, bottomRight);
      QVERIFY2(shown.copy(inside) == bare.copy(inside), name);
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
};

int main(int argc, char* argv[]) { return RunWindowTests<LookTest>(argc, argv); }

#include "look_test.moc"
