// The images Qt's style keeps of the controls it has drawn.
#pragma once

namespace quadrel {

// The style would keep an image of each button face it has drawn, one per size and state, up to
// 95 KB for the wide "neue Aufgabe?"; the window repaints its buttons seldom enough to draw them
// afresh. Saves 250 to 300 KiB of resident memory one second after the map. Needs the
// application object.
void DrawButtonFacesAfresh();

}  // namespace quadrel
