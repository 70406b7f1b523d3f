// The edition tables' texts in UTF-8, converted from the edition's code page by the C library.
#include "shipped-bytes/list_texts_utf8.h"

#include <iconv.h>

#include <cstring>
#include <vector>

#include "standin-host/plugin_tables.h"

std::string EditionTextUtf8(Edition edition, const char* text) {
  // ASCII is already valid UTF-8, so only the Japanese texts need a converter.
  if (edition != Edition::Japanese) return text;
  iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) return "";
  std::vector<char> in(text, text + std::strlen(text));
  // A UTF-8 character takes at most 4 bytes and a CP932 one at least 1, so the output cannot run
  // out of room.
  std::vector<char> out(4 * in.size() + 4);
  char* from = in.data();
  char* to = out.data();
  size_t left = in.size(), room = out.size();
  const size_t converted = iconv(converter, &from, &left, &to, &room);
  iconv_close(converter);
  // An invalid or cut-off character fails the whole text, so no partly converted text is returned.
  if (converted == static_cast<size_t>(-1) || left != 0) return "";
  // iconv has moved `to` past the last byte it wrote.
  return std::string(out.data(), to);
}

std::string ListTextUtf8(Edition edition, int index) {
  if (index < 0 || index >= kCurveTypeCount) return "";
  return EditionTextUtf8(edition, EditionTableOf(edition).listTexts[index]);
}
