/*
 * Carries out each settings call as one trip to the file. Reads load it into a document, ask that
 * document and convert the text; nothing is kept between calls but the path. Writes turn the value
 * into text and go through modify, which holds the lock from load to replacement.
 */
#include "platform/ini/inifile.h"

#include "platform/ini/inidocument.h"
#include "platform/ini/inivalues.h"
#include "platform/ini/sharedfile.h"
#include "platform/paths/paths.h"

namespace qem::ini {
namespace {

ini::IniDocument load(const std::filesystem::path& file)
{
    // A file that does not exist reads as an empty document, so reads fall back to their defaults
    // and a first write creates the file.
    return ini::IniDocument(ini::readWholeFile(file).value_or(std::string()));
}

// Read-modify-write under the writers' lock, so that no other process's write is lost between
// our read and our rename. `change` returns whether there is anything to write.
template <typename Change>
void modify(const std::filesystem::path& file, Change change)
{
    // Taken before the load and, as the first local, released after replaceFile is done. An
    // exception from the change leaves the file unwritten.
    const ini::WriterLock lock(file);
    ini::IniDocument document = load(file);
    if (change(document))
        ini::replaceFile(file, document.text());
}

}  // namespace

IniFile::IniFile(std::string_view name) : path_(paths::resolve(name)) {}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const
{
    return load(path_).value(section, key).value_or(std::string(def));
}

int IniFile::readInteger(std::string_view section, std::string_view key, int def) const
{
    const auto text = load(path_).value(section, key);
    return text ? ini::parseInteger(*text).value_or(def) : def;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const
{
    // The stored text must be an integer: "-1" is true, while "True" does not parse and gives the
    // default.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

double IniFile::readFloat(std::string_view section, std::string_view key, double def) const
{
    const auto text = load(path_).value(section, key);
    return text ? ini::parseFloat(*text).value_or(def) : def;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    modify(path_, [&](ini::IniDocument& document) {
        document.setValue(section, key, value);
        // True even when the value is the same as before, so the file is replaced on each write.
        return true;
    });
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

void IniFile::writeFloat(std::string_view section, std::string_view key, double value)
{
    writeString(section, key, ini::formatFloat(value));
}

void IniFile::deleteKey(std::string_view section, std::string_view key)
{
    // When no such key exists the document reports no change and the file is not rewritten.
    modify(path_, [&](ini::IniDocument& document) { return document.deleteKey(section, key); });
}

void IniFile::eraseSection(std::string_view section)
{
    modify(path_, [&](ini::IniDocument& document) { return document.eraseSection(section); });
}

bool IniFile::sectionExists(std::string_view section) const
{
    return load(path_).hasSection(section);
}

bool IniFile::valueExists(std::string_view section, std::string_view key) const
{
    return load(path_).value(section, key).has_value();
}

std::vector<std::string> IniFile::readSections() const
{
    return load(path_).sections();
}

std::vector<std::string> IniFile::readSection(std::string_view section) const
{
    return load(path_).keys(section);
}

}  // namespace qem::ini
