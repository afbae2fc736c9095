/*
 * Builds a light and a high-contrast palette from fixed colours and puts one of them on a control,
 * its scroll bars and its context menus. Setup starts with UseClassicColours, which also installs
 * the event filter that colours menus; UseBasePalette then switches between the palettes as often
 * as needed. The two sides meet in a dynamic property on the control: UseBasePalette writes it,
 * and the filter reads it each time a menu is polished, so a menu follows the mode in force when
 * it opens.
 */
#include "app/desktop/classic_palette.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QMenu>
#include <QScrollBar>

#include "game/contrast_colours.h"

namespace quadrel {

namespace {

// Sets the classic colours on each context menu the control opens, as Qt polishes it just
// before showing it; Qt makes those menus anew each time, as children of the control.
class ClassicMenus : public QObject {
 public:
  using QObject::QObject;

 protected:
  // The mode is read from the parent, not from the watched object: that may be a scroll area's
  // viewport, which does not carry the property. The event is only observed and goes on to its
  // receiver.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished) {
      // By the time a child is polished it is fully constructed, so the cast can tell a menu from
      // other children; on ChildAdded it might still be a bare QObject.
      if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child())) {
        menu->setPalette(InHighContrast(static_cast<QWidget*>(parent())) ? ContrastPalette()
                                                                         : ClassicPalette());
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QPalette MakeClassicPalette() {
  const QColor face(239, 239, 239), disabledText(190, 190, 190);
  // The arguments are window text, button, light, dark, mid, text, bright text, base and window,
  // set for all colour groups alike.
  QPalette palette(Qt::black, face, Qt::white, QColor(159, 159, 159), QColor(184, 184, 184),
                   Qt::black, Qt::white, Qt::white, face);
  palette.setColor(QPalette::Midlight, QColor(202, 202, 202));
  palette.setColor(QPalette::Shadow, QColor(118, 118, 118));
  palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
  palette.setColor(QPalette::Link, Qt::blue);
  palette.setColor(QPalette::LinkVisited, Qt::magenta);
  palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  // Alpha 128 of 255 is about half: over the white base this black shows as a gray near 127.
  palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
  // The disabled colours come last, because setColor without a group writes every group and would
  // overwrite them.
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark}) {
    palette.setColor(QPalette::Disabled, role, disabledText);
  }
  // A disabled field takes the window's gray instead of white.
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
  return palette;
}

QColor Q(Colour colour) { return {colour.Red, colour.Green, colour.Blue}; }

QPalette MakeContrastPalette() {
  const QColor back = Q(ContrastBackground), text = Q(ContrastText(clBlack));
  const QColor frame = Q(ContrastFrame), disabled = Q(ContrastDisabledText);
  // Button, base and window share one background, so the frame colour alone marks the edges.
  QPalette palette(text, back, frame, frame, frame, text, frame, back, back);
  for (const QPalette::ColorRole role : {QPalette::Midlight, QPalette::Shadow, QPalette::Dark}) {
    palette.setColor(role, frame);
  }
  palette.setColor(QPalette::Highlight, Q(ContrastHighlight));
  palette.setColor(QPalette::HighlightedText, Q(ContrastHighlightedText));
  palette.setColor(QPalette::AlternateBase, back);
  palette.setColor(QPalette::Link, Q(ContrastText(clBlue)));
  palette.setColor(QPalette::LinkVisited, Q(ContrastText(clPurple)));
  palette.setColor(QPalette::ToolTipBase, back);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabled);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark}) {
    palette.setColor(QPalette::Disabled, role, disabled);
  }
  palette.setColor(QPalette::Disabled, QPalette::Highlight, disabled);
  return palette;
}

// The key shared by UseBasePalette and InHighContrast.
constexpr char HighContrastProperty[] = "quadrelHighContrast";

}  // namespace

QPalette ContrastPalette() {
  static const QPalette palette = MakeContrastPalette();
  return palette;
}

void UseBasePalette(QWidget* control, bool highContrast) {
  const QPalette palette = highContrast ? ContrastPalette() : ClassicPalette();
  control->setProperty(HighContrastProperty, highContrast);
  control->setPalette(palette);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
    for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
      bar->setPalette(palette);
    }
  }
}

// A control that never had the property yields an invalid variant, which reads as false: classic.
bool InHighContrast(const QWidget* control) {
  return control->property(HighContrastProperty).toBool();
}

// Made once: every control, scroll bar and context menu then shares the one palette's data.
QPalette ClassicPalette() {
  static const QPalette palette = MakeClassicPalette();
  return palette;
}

void UseClassicColours(QWidget* control) {
  control->setPalette(ClassicPalette());
  // The control owns the filter, which is deleted with it and finds it again through parent().
  // Each call adds another filter, so later switches belong to UseBasePalette, which adds none.
  auto* menus = new ClassicMenus(control);
  control->installEventFilter(menus);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
    // A menu created as a child of the viewport reports its polishing there, not to the control.
    area->viewport()->installEventFilter(menus);
    for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
      bar->setPalette(ClassicPalette());
    }
  }
}

}  // namespace quadrel
