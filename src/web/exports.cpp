// What the page's script calls: the start of a game, the controls' events, and the conversion of
// typed superscript digits. Texts from the page come through one buffer of UTF-16 units.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "game/input_filter.h"
#include "web/page_window.h"
#include "web/web_form.h"

#define PAGE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

quadrel::web::PageWindow window;
std::optional<quadrel::web::WebForm> form;
char16_t typed[quadrel::MaxInputLength * 2];

}  // namespace

// A fresh game on the page's window as FormCreate leaves it; the seed is the page's to draw.
PAGE_EXPORT(Start) void Start(std::uint32_t seedHigh, std::uint32_t seedLow) {
  window = {};
  form.emplace(window, quadrel::Random((std::uint64_t{seedHigh} << 32) | seedLow));
}

// The window first takes the focus.
PAGE_EXPORT(Activate) void Activate() { form->FormActivate(); }

// An event of `control`: a click, or a change of the answer field.
PAGE_EXPORT(Event) void Event(int control) {
  using quadrel::Control;
  switch (static_cast<Control>(control)) {
    case Control::AufgabeB:
      return form->AufgabeBClick();
    case Control::TestB:
      return form->TestBClick();
    case Control::ModusB:
      return form->ModusBClick();
    case Control::HilfeB:
      return form->HilfeBClick();
    case Control::HilfeMemo:
      return form->HilfeMemoClick();
    case Control::TitelL:
      return form->TitelLClick();
    case Control::WidmungsMemo:
      return form->WidmungsMemoClick();
    case Control::EingabeE:
      return form->EingabeEChange();
    case Control::resetB:
      return form->resetBClick();
    case Control::EndeB:
      return form->EndeBClick();
    default:
      return;  // a control without an event
  }
}

PAGE_EXPORT(TypedBuffer) char16_t* TypedBuffer() { return typed; }
PAGE_EXPORT(TypedCapacity) std::size_t TypedCapacity() { return std::size(typed); }

// The text typed by a key or an input method's commit, in the buffer, written as the answer
// field takes it: a superscript digit as "^" and its digit. Returns its new length.
PAGE_EXPORT(WithPowerSigns) std::size_t WithPowerSigns(std::size_t length) {
  const std::u16string written = quadrel::WithPowerSigns({typed, length});
  const std::size_t kept = std::min(written.size(), std::size(typed));
  std::copy_n(written.begin(), kept, typed);
  return kept;
}
