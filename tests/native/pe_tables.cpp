// The PE reader: DOS header, PE signature, COFF header, optional header (PE32 or PE32+) with its
// data directories, section table; the export directory, the import descriptors and their
// functions' names, the delay-load descriptors and the three levels (type, name, language) of the
// resource directory.
#include "tests/native/pe_tables.h"

#include <fstream>
#include <iterator>
#include <utility>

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
constexpr int kResourceDirectory = 2;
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

// The names of the functions that the import descriptors at `tableRva` take by name, through
// each descriptor's lookup table (its address table when it has none): entries of `entrySize`
// bytes, ended by 0, the top bit marking an import by ordinal, else the RVA of a 2-byte hint and
// the name.
std::vector<std::string> ImportedFunctionNames(Image& image, uint32_t tableRva, size_t entrySize) {
  std::vector<std::string> names;
  if (tableRva == 0) return names;
  for (size_t at = image.OffsetOf(tableRva); image.ok; at += 20) {
    if (image.U32(at + 12) == 0) break;
    const uint32_t lookupRva = image.U32(at) != 0 ? image.U32(at) : image.U32(at + 16);
    for (size_t entry = image.OffsetOf(lookupRva); image.ok; entry += entrySize) {
      const uint32_t low = image.U32(entry);
      const uint32_t high = entrySize == 8 ? image.U32(entry + 4) : 0;
      if (low == 0 && high == 0) break;
      const bool byOrdinal = entrySize == 8 ? (high & 0x80000000u) != 0 : (low & 0x80000000u) != 0;
      if (!byOrdinal) names.push_back(image.StringAt(low + 2));
    }
  }
  return names;
}

// The entries of the resource directory table at `offset` from the resource section's start
// `base`: each entry's identifier (-1 for a string name) and the offset of what it points to,
// with the high bit telling a subdirectory apart from a data entry.
std::vector<std::pair<int32_t, uint32_t>> ResourceEntries(Image& image, size_t base,
                                                          uint32_t offset) {
  std::vector<std::pair<int32_t, uint32_t>> entries;
  const size_t table = base + offset;
  const uint32_t count = image.U16(table + 12) + image.U16(table + 14);  // named, then numbered
  for (uint32_t i = 0; i < count && image.ok; ++i) {
    const uint32_t id = image.U32(table + 16 + 8 * i);
    const uint32_t target = image.U32(table + 16 + 8 * i + 4);
    entries.emplace_back(id & 0x80000000u ? -1 : static_cast<int32_t>(id), target);
  }
  return entries;
}

void ReadResources(Image& image, uint32_t directoryRva, std::vector<PeResource>* resources) {
  if (directoryRva == 0) return;
  const size_t base = image.OffsetOf(directoryRva);
  constexpr uint32_t kSubdirectory = 0x80000000u;
  for (const auto& type : ResourceEntries(image, base, 0)) {
    if (!(type.second & kSubdirectory)) return static_cast<void>(image.Broken());
    for (const auto& name : ResourceEntries(image, base, type.second & ~kSubdirectory)) {
      if (!(name.second & kSubdirectory)) return static_cast<void>(image.Broken());
      for (const auto& language : ResourceEntries(image, base, name.second & ~kSubdirectory)) {
        if (language.second & kSubdirectory) return static_cast<void>(image.Broken());
        // A data entry: the bytes' RVA and their size.
        const uint32_t dataRva = image.U32(base + language.second);
        const uint32_t size = image.U32(base + language.second + 4);
        const size_t at = image.OffsetOf(dataRva);
        if (!image.ok || at + size > image.file.size()) return static_cast<void>(image.Broken());
        PeResource resource;
        resource.type = type.first;
        resource.name = name.first;
        resource.language = static_cast<uint16_t>(language.first);
        resource.data.assign(image.file.begin() + at, image.file.begin() + at + size);
        resources->push_back(std::move(resource));
      }
    }
  }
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
  tables->timeDateStamp = image.U32(coff + 4);
  const uint32_t sectionCount = image.U16(coff + 2);
  const uint32_t optionalSize = image.U16(coff + 16);
  const size_t optional = coff + 20;
  // PE32+ widens the image base and the four stack and heap sizes to 8 bytes, which moves the
  // directory count and the directories 16 bytes on.
  tables->optionalMagic = static_cast<uint16_t>(image.U16(optional));
  // These stand at the same offsets in both formats.
  tables->majorOsVersion = static_cast<uint16_t>(image.U16(optional + 40));
  tables->minorOsVersion = static_cast<uint16_t>(image.U16(optional + 42));
  tables->majorSubsystemVersion = static_cast<uint16_t>(image.U16(optional + 48));
  tables->minorSubsystemVersion = static_cast<uint16_t>(image.U16(optional + 50));
  tables->dllCharacteristics = static_cast<uint16_t>(image.U16(optional + 70));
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
    tables->exportTimeDateStamp = image.U32(directory + 4);
    tables->exportOrdinalBase = image.U32(directory + 16);
    const uint32_t slotCount = image.U32(directory + 20);
    const uint32_t nameCount = image.U32(directory + 24);
    const uint32_t addressesRva = image.U32(directory + 28);
    const uint32_t namesRva = image.U32(directory + 32);
    const uint32_t slotsRva = image.U32(directory + 36);
    for (uint32_t i = 0; i < slotCount && image.ok; ++i) {
      tables->exportAddresses.push_back(image.U32(image.OffsetOf(addressesRva) + 4 * i));
    }
    for (uint32_t i = 0; i < nameCount && image.ok; ++i) {
      tables->exportNames.push_back(image.StringAt(image.U32(image.OffsetOf(namesRva) + 4 * i)));
      const uint32_t slot = image.U16(image.OffsetOf(slotsRva) + 2 * i);
      if (slot >= slotCount) return 0;
      tables->exportNameSlots.push_back(static_cast<uint16_t>(slot));
    }
  }
  // An import descriptor is 20 bytes with the name at 12; a delay-load one 32 with it at 4.
  tables->importedDlls = DescriptorNames(image, directoryRva(kImportDirectory), 20, 12);
  tables->importedFunctions = ImportedFunctionNames(image, directoryRva(kImportDirectory),
                                                    tables->optionalMagic == 0x20B ? 8 : 4);
  tables->delayImportedDlls = DescriptorNames(image, directoryRva(kDelayImportDirectory), 32, 4);
  ReadResources(image, directoryRva(kResourceDirectory), &tables->resources);
  return image.ok ? 1 : 0;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
