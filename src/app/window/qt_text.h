// The program's texts are UTF-8 in plain C++; Qt wants them as QString.
#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <string_view>

namespace quadrel {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The UTF-16 code units of `text`, for the plain C++ rules that look at typed characters.
inline std::u16string_view Utf16(const QString& text) {
  return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

}  // namespace quadrel
