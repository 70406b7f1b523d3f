// The extended dialog template reader: the header, the font, then each control aligned to four
// bytes, all little-endian, texts in UTF-16.
#include "tests/windows/dialog_template.h"

#include <cctype>
#include <cstring>

namespace {

// A cursor over the template's bytes. A read that would pass `end` gives zero, leaves the cursor
// in place and sets `overrun`, which is never cleared, so callers may read many fields and check
// once.
struct TemplateReader {
  const uint8_t* at;
  const uint8_t* end;
  bool overrun = false;

  template <typename T>
  T Read() {
    T value{};
    if (at + sizeof(T) > end) {
      overrun = true;
      return value;
    }
    std::memcpy(&value, at, sizeof(T));
    at += sizeof(T);
    return value;
  }
  std::u16string ReadText() {
    std::u16string text;
    // The terminating zero is consumed but not stored. A failed read also gives zero, so a text
    // without a terminator ends at the end of the data.
    for (char16_t c; (c = Read<char16_t>()) != 0 && !overrun;) text.push_back(c);
    return text;
  }
  // A name or an ordinal: "#" and the number for an ordinal.
  std::u16string ReadNameOrOrdinal() {
    // The first word decides: 0 is absent, 0xFFFF announces an ordinal (0xFFFF, 0x0080 reads as
    // "#128"), and anything else is already the text's first character, so it is put in front of
    // the rest.
    const uint16_t first = Read<uint16_t>();
    if (first == 0) return u"";
    if (first == 0xFFFF) {
      std::u16string ordinal = u"#";
      for (char c : std::to_string(Read<uint16_t>())) ordinal.push_back(static_cast<char16_t>(c));
      return ordinal;
    }
    std::u16string text(1, static_cast<char16_t>(first));
    return text + ReadText();
  }
  // Alignment counts from the template's start, not from the memory address: offset 26 moves to 28
  // wherever the data lies.
  void AlignToDword(const uint8_t* base) {
    while ((at - base) % 4 != 0) ++at;
  }
};

// Other ordinals keep their "#" form, and characters outside ASCII become "?".
std::string ClassNameOf(const std::u16string& stored) {
  if (stored == u"#128") return "button";
  if (stored == u"#129") return "edit";
  if (stored == u"#130") return "static";
  if (stored == u"#133") return "combobox";
  std::string name;
  for (char16_t c : stored) name.push_back(static_cast<char>(c < 0x80 ? std::tolower(c) : '?'));
  return name;
}

}  // namespace

int ReadDialogTemplate(const uint8_t* data, size_t size, DialogTemplate* dialog) {
  *dialog = DialogTemplate{};
  TemplateReader reader{data, data + size};
  dialog->version = reader.Read<uint16_t>();
  dialog->signature = reader.Read<uint16_t>();
  dialog->helpId = reader.Read<uint32_t>();
  dialog->exStyle = reader.Read<uint32_t>();
  dialog->style = reader.Read<uint32_t>();
  // The control count stands between the style and the position, so it must be read here;
  // afterwards the size of `items` tells it.
  const uint16_t count = reader.Read<uint16_t>();
  dialog->x = reader.Read<int16_t>();
  dialog->y = reader.Read<int16_t>();
  dialog->cx = reader.Read<int16_t>();
  dialog->cy = reader.Read<int16_t>();
  dialog->menu = reader.ReadNameOrOrdinal();
  dialog->windowClass = reader.ReadNameOrOrdinal();
  dialog->caption = reader.ReadText();
  dialog->pointSize = reader.Read<uint16_t>();
  dialog->weight = reader.Read<uint16_t>();
  dialog->italic = reader.Read<uint8_t>();
  dialog->charset = reader.Read<uint8_t>();
  dialog->face = reader.ReadText();
  for (uint16_t i = 0; i < count && !reader.overrun; ++i) {
    reader.AlignToDword(data);
    TemplateItem item{};
    item.helpId = reader.Read<uint32_t>();
    item.exStyle = reader.Read<uint32_t>();
    item.style = reader.Read<uint32_t>();
    item.x = reader.Read<int16_t>();
    item.y = reader.Read<int16_t>();
    item.cx = reader.Read<int16_t>();
    item.cy = reader.Read<int16_t>();
    item.id = reader.Read<uint32_t>();
    item.className = ClassNameOf(reader.ReadNameOrOrdinal());
    item.text = reader.ReadNameOrOrdinal();
    item.extraCount = reader.Read<uint16_t>();
    // Steps over the creation data, so that the next control's alignment starts from its end.
    reader.at += item.extraCount;
    // A control cut short by the end of the data is still added, with zeros for what could not be
    // read; the loop then stops.
    dialog->items.push_back(item);
  }
  return reader.overrun ? 0 : 1;
}
