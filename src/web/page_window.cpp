/*
 * Carries the window operations out on the page: a Control goes to the script as its index, a text
 * as pointer and length. Beside that, the class records texts, shown flags and the read-only flag,
 * so the form can ask for them without a call to the page. While noteOnly_ is set, the operations
 * of WindowOperations that change the page stop at this record, whereas Announce, EndGame,
 * KeepInput and the reads still reach it.
 */
#include "web/page_window.h"

#include <cstdint>

#include "game/contrast_colours.h"
#include "game/input_filter.h"
#include "web/utf.h"

// Provided by the page's script. Texts go as UTF-8, the answer field's text comes as UTF-16,
// the form the page holds it in.
#define PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(#name)))
extern "C" {
PAGE_IMPORT(ShowText) void PageShowText(int control, const char* text, std::size_t length);
// The result becomes the string's length in InputText16, so it must be the count of units written,
// at most `capacity`: a larger one would pad the text with zeros.
PAGE_IMPORT(InputText) std::size_t PageInputText(char16_t* buffer, std::size_t capacity);
PAGE_IMPORT(KeepInput) void PageKeepInput(std::size_t units);
PAGE_IMPORT(SetFontColour)
void PageSetFontColour(int control, std::uint32_t rgb, std::uint32_t contrastRgb);
PAGE_IMPORT(EnableControl) void PageEnableControl(int control, bool enabled);
PAGE_IMPORT(MarkDefault) void PageMarkDefault(int control, bool isDefault);
PAGE_IMPORT(MakeReadOnly) void PageMakeReadOnly(int control, bool readOnly);
PAGE_IMPORT(SetShown) void PageSetShown(int control, bool shown);
PAGE_IMPORT(MoveFocus) void PageMoveFocus(int control);
PAGE_IMPORT(SelectWholeText) void PageSelectWholeText(int control);
PAGE_IMPORT(SoundBeep) void PageSoundBeep(bool error);
PAGE_IMPORT(Announce) void PageAnnounce(const char* text, std::size_t length);
PAGE_IMPORT(EndGame) void PageEndGame();
PAGE_IMPORT(FocusedControl) int PageFocusedControl();  // -1 for none
}

namespace quadrel::web {

namespace {

int Number(Control control) { return static_cast<int>(IndexOf(control)); }

// Packs a colour as 0xRRGGBB: red 255, green 128, blue 0 give 0xFF8000.
std::uint32_t Rgb(Colour colour) {
  return (std::uint32_t{colour.Red} << 16) | (std::uint32_t{colour.Green} << 8) | colour.Blue;
}

}  // namespace

void PageWindow::ShowText(Control control, std::string_view text) {
  // Recorded before the noteOnly_ test, so TextOf also knows texts set while only noting. The
  // answer field is left out since typing changes it on the page; its text is read through
  // InputText.
  if (control != Control::EingabeE) texts_[IndexOf(control)] = text;
  if (noteOnly_) return;
  PageShowText(Number(control), text.data(), text.size());
}

std::string PageWindow::InputText() { return Utf8(InputText16()); }

std::u16string PageWindow::InputText16() {
  // The field takes no more than MaxInputLength units; one more shows a page that let more in.
  std::u16string text(MaxInputLength + 1, u'\0');
  text.resize(PageInputText(text.data(), text.size()));
  return text;
}

void PageWindow::KeepInput(std::size_t units) { PageKeepInput(units); }

void PageWindow::SetFontColour(Control label, Colour colour) {
  if (noteOnly_) return;
  PageSetFontColour(Number(label), Rgb(colour), Rgb(ContrastText(colour)));
}

void PageWindow::EnableControl(Control control, bool enabled) {
  if (noteOnly_) return;
  PageEnableControl(Number(control), enabled);
}

void PageWindow::MarkDefault(Control button, bool isDefault) {
  if (noteOnly_) return;
  PageMarkDefault(Number(button), isDefault);
}

void PageWindow::MakeReadOnly(Control edit, bool readOnly) {
  // One flag serves whichever edit is passed, so IsReadOnly reports the last call.
  inputReadOnly_ = readOnly;
  if (noteOnly_) return;
  PageMakeReadOnly(Number(edit), readOnly);
}

void PageWindow::SetShown(Control control, bool shown) {
  // Flags start as false: IsShown reports a control as hidden until a call here shows it.
  shown_[IndexOf(control)] = shown;
  if (noteOnly_) return;
  PageSetShown(Number(control), shown);
}

void PageWindow::MoveFocus(Control control) {
  if (!noteOnly_) PageMoveFocus(Number(control));
}

void PageWindow::SelectWholeText(Control edit) {
  if (!noteOnly_) PageSelectWholeText(Number(edit));
}

void PageWindow::SoundBeep(Sound sound) {
  if (!noteOnly_) PageSoundBeep(sound == Sound::IconError);
}

void PageWindow::Announce(std::string_view message) {
  PageAnnounce(message.data(), message.size());
}

void PageWindow::EndGame() { PageEndGame(); }

std::optional<Control> PageWindow::FocusedControl() {
  const int focused = PageFocusedControl();
  // The range test comes before the cast, so -1 or an index past the last control becomes empty
  // and not an invalid Control.
  if (focused < 0 || focused >= static_cast<int>(ControlCount)) return std::nullopt;
  return static_cast<Control>(focused);
}

}  // namespace quadrel::web
