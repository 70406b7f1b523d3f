// The PE32 and PE32+ reader: DOS header, PE signature, COFF header, optional header with its data
// directories, section table; the export directory and the import and delay-load descriptors.
#include "tests/pe_tables.h"

#include <fstream>
#include <iterator>

namespace {

struct Section {
  uint32_t virtualAddress, rawOffset, rawSize;
};

struct Image {
  const std::vector<uint8_t>& file;
  std::vector<Section> sections;
  bool ok = true;

  // Little-endian values; one beyond the file reads as 0 and marks the image as broken.
  uint32_t U16(size_t at) {
    if (at + 2 > file.size()) return Broken();
    return file[at] | file[at + 1] << 8;
  }
  uint32_t U32(size_t at) {
    if (at + 4 > file.size()) return Broken();
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | uint32_t{file[at + 3]} << 24;
  }
  uint32_t Broken() {
    ok = false;
    return 0;
  }
  // The file offset of a relative virtual address, through the section that holds it.
  size_t OffsetOf(uint32_t rva) {
    for (const Section& section : sections) {
      if (rva >= section.virtualAddress && rva - section.virtualAddress < section.rawSize) {
        return section.rawOffset + (rva - section.virtualAddress);
      }
    }
    return Broken();
  }
  std::string StringAt(uint32_t rva) {
    size_t at = OffsetOf(rva);
    std::string text;
    while (ok && at < file.size() && file[at] != 0) text += static_cast<char>(file[at++]);
    if (at >= file.size()) ok = false;
    return text;
  }
};

constexpr int kExportDirectory = 0;
constexpr int kImportDirectory = 1;
constexpr int kDelayImportDirectory = 13;

// The DLL names of a descriptor table: `size` bytes a descriptor, the name's RVA at
// `nameField`, ended by a descriptor whose name is 0.
std::vector<std::string> DescriptorNames(Image& image, uint32_t tableRva, size_t size,
                                         size_t nameField) {
  std::vector<std::string> names;
  if (tableRva == 0) return names;
  for (size_t at = image.OffsetOf(tableRva); image.ok; at += size) {
    const uint32_t nameRva = image.U32(at + nameField);
    if (nameRva == 0) break;
    names.push_back(image.StringAt(nameRva));
  }
  return names;
}

}  // namespace

int ReadPeTables(const std::vector<uint8_t>& file, PeTables* tables) {
  *tables = PeTables();
  Image image{file, {}};
  if (image.U16(0) != 0x5A4D) return 0;  // "MZ"
  const size_t pe = image.U32(0x3C);
  if (image.U32(pe) != 0x00004550 || !image.ok) return 0;  // "PE\0\0"
  const size_t coff = pe + 4;
  tables->machine = static_cast<uint16_t>(image.U16(coff));
  const uint32_t sectionCount = image.U16(coff + 2);
  const uint32_t optionalSize = image.U16(coff + 16);
  const size_t optional = coff + 20;
  // PE32+ widens the image base and the four stack and heap sizes to 8 bytes, which moves the
  // directory count and the directories 16 bytes on.
  tables->optionalMagic = static_cast<uint16_t>(image.U16(optional));
  size_t directoryCountAt;
  if (tables->optionalMagic == 0x10B) {
    directoryCountAt = optional + 92;
  } else if (tables->optionalMagic == 0x20B) {
    directoryCountAt = optional + 108;
  } else {
    return 0;
  }
  const uint32_t directoryCount = image.U32(directoryCountAt);
  auto directoryRva = [&](int index) -> uint32_t {
    return static_cast<uint32_t>(index) < directoryCount
               ? image.U32(directoryCountAt + 4 + 8 * index)
               : 0;
  };
  for (uint32_t i = 0; i < sectionCount; ++i) {
    const size_t at = optional + optionalSize + 40 * i;
    image.sections.push_back({image.U32(at + 12), image.U32(at + 20), image.U32(at + 16)});
  }
  if (!image.ok) return 0;

  if (const uint32_t exportRva = directoryRva(kExportDirectory)) {
    const size_t directory = image.OffsetOf(exportRva);
    tables->exportedFunctionCount = image.U32(directory + 20);
    const uint32_t nameCount = image.U32(directory + 24);
    const uint32_t namesRva = image.U32(directory + 32);
    for (uint32_t i = 0; i < nameCount && image.ok; ++i) {
      tables->exportNames.push_back(image.StringAt(image.U32(image.OffsetOf(namesRva) + 4 * i)));
    }
  }
  // An import descriptor is 20 bytes with the name at 12; a delay-load one 32 with it at 4.
  tables->importedDlls = DescriptorNames(image, directoryRva(kImportDirectory), 20, 12);
  tables->delayImportedDlls = DescriptorNames(image, directoryRva(kDelayImportDirectory), 32, 4);
  return image.ok ? 1 : 0;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
