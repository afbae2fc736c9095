// Writes the page's generated files from the window's one table and texts: `page_writer html`
// the page with every control as FormCreate leaves it, `page_writer css` their places, fonts and
// colours (classic and high contrast; the build appends them to page.css as quadrel.css),
// `page_writer fonts` each installed font to ship and the name it ships under, `page_writer
// manifest 128,256` the web app manifest with the icons of those sizes. Run by the build; prints to
// standard output.
#include <array>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/announcements.h"
#include "game/contrast_colours.h"
#include "game/form_create.h"
#include "game/input_filter.h"
#include "game/layout.h"
#include "game/texts.h"

namespace quadrel::web {

namespace {

struct ControlState {
  std::string Text;
  std::optional<Colour> FontColour;
  bool Enabled = true;
  bool Default = false;
  bool ReadOnly = false;
  bool Shown = true;
};

// The window as a set of records: what FormCreate leaves is what the page shows first.
class RecordedWindow : public WindowOperations {
 public:
  ControlState& At(Control control) { return states_[IndexOf(control)]; }
  const ControlState& At(Control control) const { return states_[IndexOf(control)]; }
  void ShowText(Control control, std::string_view text) override { At(control).Text = text; }
  std::string InputText() override { return At(Control::EingabeE).Text; }
  void SetFontColour(Control label, Colour colour) override { At(label).FontColour = colour; }
  void EnableControl(Control control, bool enabled) override { At(control).Enabled = enabled; }
  void MarkDefault(Control button, bool isDefault) override { At(button).Default = isDefault; }
  void MakeReadOnly(Control edit, bool readOnly) override { At(edit).ReadOnly = readOnly; }
  void SetShown(Control control, bool shown) override { At(control).Shown = shown; }
  void MoveFocus(Control) override {}
  void SelectWholeText(Control) override {}
  void SoundBeep(Sound) override {}

 private:
  std::array<ControlState, ControlCount> states_;
};

// Text as HTML character data or attribute value.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\r':
        escaped += '\n';
        break;  // a label's line break
      default:
        escaped += c;
    }
  }
  return escaped;
}

// A caption with its accelerator letter underlined, as the page's script writes it too.
std::string Caption(std::string_view caption) {
  const std::size_t mark = caption.find('&');
  if (mark == std::string_view::npos || mark + 1 >= caption.size()) return Escaped(caption);
  return Escaped(caption.substr(0, mark)) + "<u>" + Escaped(caption.substr(mark + 1, 1)) + "</u>" +
         Escaped(caption.substr(mark + 2));
}

// The control that has the focus as the window opens: the first one of the tab order that takes
// it.
Control FirstFocus(const RecordedWindow& window) {
  for (const Control control : layout::TabOrder) {
    const ControlState& state = window.At(control);
    if (state.Enabled && state.Shown) return control;
  }
  return layout::TabOrder.front();
}

int TabIndex(Control control) {
  for (std::size_t i = 0; i < layout::TabOrder.size(); ++i) {
    if (layout::TabOrder[i] == control) return static_cast<int>(i) + 1;
  }
  return -1;
}

// The fonts shipped for the classic families the window names, metric look-alikes of them. The
// build cuts each from the installed font `Source` to the characters the page needs; a cut
// Liberation font may not carry that name (its licence reserves it), so it ships as Quadrel.
struct FontFile {
  const char* Family;
  int Style;
  const char* Source;
  const char* File;
};
constexpr FontFile FontFiles[] = {
    {"Times New Roman", layout::Regular, "LiberationSerif-Regular", "QuadrelSerif-Regular"},
    {"Times New Roman", layout::Bold, "LiberationSerif-Bold", "QuadrelSerif-Bold"},
    {"Times New Roman", layout::Italic, "LiberationSerif-Italic", "QuadrelSerif-Italic"},
    {"Times New Roman", layout::Bold | layout::Italic, "LiberationSerif-BoldItalic",
     "QuadrelSerif-BoldItalic"},
    {"Arial", layout::Regular, "LiberationSans-Regular", "QuadrelSans-Regular"},
    {"Verdana", layout::Regular, "DejaVuSans", "DejaVuSans"},
    {"Verdana", layout::Bold, "DejaVuSans-Bold", "DejaVuSans-Bold"},
    {"System", layout::Regular, "DejaVuSans", "DejaVuSans"},
};

// The font file of a control's text.
const char* FontFileOf(const layout::ControlLook& look) {
  const std::string_view family = look.Family != nullptr ? look.Family : layout::WindowFamily;
  for (const FontFile& font : FontFiles) {
    if (font.Family == family && font.Style == look.Style) return font.File;
  }
  return nullptr;
}

// `focused`: the control has the focus as the window opens, so the first frame already shows it
// where the game puts it once it takes keys.
void WriteControl(std::ostream& out, const layout::ControlLook& look, const ControlState& state,
                  bool focused) {
  const std::string common = std::string(" id=\"") + look.ObjectName + "\" data-control=\"" +
                             std::to_string(IndexOf(look.Id)) + "\"" +
                             (state.Shown ? "" : " hidden") + (focused ? " autofocus" : "");
  const std::string tab = " tabindex=\"" + std::to_string(TabIndex(look.Id)) + "\"";
  switch (look.Kind) {
    case layout::Label:
      out << "<div" << common << " class=\"label\">" << Escaped(state.Text) << "</div>\n";
      break;
    case layout::Button:
      out << "<button type=\"button\"" << common << tab << (state.Enabled ? "" : " disabled")
          << (state.Default ? " data-default" : "") << ">" << Caption(state.Text) << "</button>\n";
      break;
    case layout::Edit:
      // Touch keyboards are to write exactly what is typed: an upper-case letter is a wrong
      // answer.
      out << "<input type=\"text\"" << common << tab << (state.ReadOnly ? " readonly" : "")
          << " value=\"" << Escaped(state.Text) << "\" maxlength=\"" << MaxInputLength
          << "\" autocapitalize=\"off\" autocorrect=\"off\" autocomplete=\"off\""
             " spellcheck=\"false\" enterkeyhint=\"done\" aria-label=\""
          << Escaped(AccessibleName(look.Id)) << "\" aria-describedby=\"EingabeHinweis\">\n";
      break;
    case layout::Memo: {
      out << "<div" << common << tab << " class=\"memo\" role=\"textbox\" aria-multiline=\"true\""
          << " aria-readonly=\"true\" aria-label=\"" << Escaped(AccessibleName(look.Id)) << "\">";
      std::string_view lines = state.Text;
      while (true) {
        const std::size_t end = lines.find('\n');
        out << "<div>" << Escaped(lines.substr(0, end)) << "</div>";
        if (end == std::string_view::npos) break;
        lines.remove_prefix(end + 1);
      }
      out << "</div>\n";
      break;
    }
  }
}

void WriteHtml(std::ostream& out) {
  RecordedWindow window;
  PlayCycle cycle(window, Random(0));
  FormCreate(window, cycle);
  const std::string title = Escaped(text::WindowTitle);
  out << "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1, "
         "viewport-fit=cover\">\n"
         // The page is German on purpose: browsers are not to offer a translation.
         "<meta name=\"google\" content=\"notranslate\">\n"
         // WebAssembly is compiled by the page's own script; nothing else runs or loads.
         "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; "
         "script-src 'self' 'wasm-unsafe-eval'; base-uri 'none'; form-action 'none'\">\n"
      << "<title>" << title << "</title>\n"
      << "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
         "<link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\">\n"
         "<link rel=\"stylesheet\" href=\"quadrel.css\">\n";
  // Fetched at once rather than once the layout finds their text, and before the scripts, which
  // the first frame does not wait for: a browser asks a server for six files at a time.
  std::set<std::string_view> startFonts;
  for (const layout::ControlLook& look : layout::Controls) {
    const ControlState& state = window.At(look.Id);
    if (state.Shown && !state.Text.empty() && FontFileOf(look) != nullptr) {
      startFonts.insert(FontFileOf(look));
    }
  }
  for (const std::string_view font : startFonts) {
    out << "<link rel=\"preload\" href=\"fonts/" << font
        << ".woff2\" as=\"font\" type=\"font/woff2\" crossorigin>\n";
  }
  // Classic scripts, which load from file:// too, unlike modules; async, since a deferred one
  // holds the first frame back.
  out << "<script async src=\"quadrel-module.js\"></script>\n"
         "<script async src=\"page.js\"></script>\n</head>\n<body>\n"
      << "<div id=\"frame\">\n<div id=\"titlebar\" aria-hidden=\"true\">"
         "<img src=\"icon.svg\" alt=\"\"><span>"
      << title << "</span></div>\n<div id=\"window\" role=\"group\" aria-label=\"" << title
      << "\">\n";
  for (const layout::ControlLook& look : layout::Controls) {
    WriteControl(out, look, window.At(look.Id), look.Id == FirstFocus(window));
  }
  out << "</div>\n</div>\n"
      << "<div id=\"Beendet\" hidden><p id=\"BeendetL\">" << Escaped(text::GameEndedLine)
      << "</p><button type=\"button\" id=\"NeuStartenB\">" << Escaped(text::RestartCaption)
      << "</button></div>\n"
      << "<div id=\"EingabeHinweis\" hidden>" << Escaped(text::Hint) << "</div>\n"
      << "<div id=\"Ansage\" role=\"status\" aria-live=\"polite\"></div>\n</body>\n</html>\n";
}

std::string Css(Colour colour) {
  return "rgb(" + std::to_string(colour.Red) + " " + std::to_string(colour.Green) + " " +
         std::to_string(colour.Blue) + ")";
}

std::string Hex(Colour colour) {
  char hex[7];
  std::snprintf(hex, sizeof hex, "%02x%02x%02x", colour.Red, colour.Green, colour.Blue);
  return hex;
}

std::string Units(int pixels) { return "calc(var(--u) * " + std::to_string(pixels) + ")"; }

void WriteCss(std::ostream& out) {
  for (const FontFile& font : FontFiles) {
    out << "@font-face { font-family: \"" << font.Family << "\"; src: url(\"fonts/" << font.File
        << ".woff2\") format(\"woff2\"); font-weight: "
        << ((font.Style & layout::Bold) != 0 ? "bold" : "normal")
        << "; font-style: " << ((font.Style & layout::Italic) != 0 ? "italic" : "normal")
        << "; font-display: block; }\n";
  }
  out << ":root {\n  --window-font: \"" << layout::WindowFamily << "\";\n"
      << "  --window-background: " << Css(clOrange) << ";\n"
      << "  --contrast-background: " << Css(ContrastBackground) << ";\n"
      << "  --contrast-text: " << Css(ContrastText(clBlack)) << ";\n"
      << "  --contrast-disabled-text: " << Css(ContrastDisabledText) << ";\n"
      << "  --contrast-highlight: " << Css(ContrastHighlight) << ";\n"
      << "  --contrast-highlighted-text: " << Css(ContrastHighlightedText) << ";\n"
      << "  --contrast-frame: " << Css(ContrastFrame) << ";\n}\n"
      << "#frame { --outer-width: " << layout::OuterWidth
      << "; --outer-height: " << layout::OuterHeight << "; }\n"
      << "#window { font-size: " << Units(layout::WindowPixelHeight) << "; }\n";
  for (std::size_t i = 0; i < layout::Controls.size(); ++i) {
    const layout::ControlLook& look = layout::Controls[i];
    const Colour text = look.FontColour.value_or(clBlack);
    out << "#" << look.ObjectName << " { left: " << Units(look.Left) << "; top: " << Units(look.Top)
        << "; width: " << Units(look.Width) << "; height: " << Units(look.Height)
        << "; z-index: " << i + 1 << "; font-family: \""
        << (look.Family != nullptr ? look.Family : layout::WindowFamily)
        << "\"; font-size: " << Units(look.PixelHeight)
        << "; font-weight: " << ((look.Style & layout::Bold) != 0 ? "bold" : "normal")
        << "; font-style: " << ((look.Style & layout::Italic) != 0 ? "italic" : "normal")
        << "; text-align: " << (look.Align == layout::Centre ? "center" : "left")
        << "; --fg: " << Css(text) << "; --fg-contrast: " << Css(ContrastText(text)) << ";";
    if (look.Background) out << " --bg: " << Css(*look.Background) << ";";
    out << " }\n";
  }
}

void WriteFontList(std::ostream& out) {
  std::set<std::string_view> written;
  for (const FontFile& font : FontFiles) {
    if (written.insert(font.File).second) out << font.Source << " " << font.File << "\n";
  }
}

void WriteManifest(std::ostream& out, std::string_view iconSizes) {
  out << "{\n  \"name\": \"" << text::WindowTitle << "\",\n  \"short_name\": \""
      << text::ApplicationName << "\",\n  \"lang\": \"de\",\n  \"start_url\": \".\",\n"
      << "  \"scope\": \".\",\n  \"display\": \"standalone\",\n  \"background_color\": \"#"
      << Hex(clOrange) << "\",\n  \"theme_color\": \"#" << Hex(clNavy) << "\",\n"
      << "  \"icons\": [\n    {\"src\": \"icon.svg\", \"sizes\": \"any\", \"type\": "
         "\"image/svg+xml\"}";
  while (!iconSizes.empty()) {
    const std::size_t comma = iconSizes.find(',');
    const std::string_view size = iconSizes.substr(0, comma);
    out << ",\n    {\"src\": \"icon-" << size << ".png\", \"sizes\": \"" << size << "x" << size
        << "\", \"type\": \"image/png\"}";
    iconSizes = comma == std::string_view::npos ? "" : iconSizes.substr(comma + 1);
  }
  out << "\n  ]\n}\n";
}

}  // namespace

}  // namespace quadrel::web

int main(int argc, char** argv) {
  const std::string_view what = argc >= 2 ? argv[1] : "";
  if (what == "html" && argc == 2) {
    quadrel::web::WriteHtml(std::cout);
  } else if (what == "css" && argc == 2) {
    quadrel::web::WriteCss(std::cout);
  } else if (what == "fonts" && argc == 2) {
    quadrel::web::WriteFontList(std::cout);
  } else if (what == "manifest" && argc == 3) {
    quadrel::web::WriteManifest(std::cout, argv[2]);
  } else {
    std::cerr << "usage: page_writer html|css|fonts|manifest SIZE,SIZE...\n";
    return 2;
  }
  return std::cout.good() ? 0 : 1;
}
