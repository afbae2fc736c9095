// Conversions between the page's UTF-16 and the core's UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace quadrel::web {

std::string Utf8(std::u16string_view text);  // an unpaired surrogate becomes U+FFFD

}  // namespace quadrel::web
