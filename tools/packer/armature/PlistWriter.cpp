/*
 * Collects key and value lines as text, in the order they are added, and wraps them in a property
 * list's head and tail when asked.
 */
#include "packer/armature/PlistWriter.h"

#include <fmt/format.h>

namespace velk::packer {

void PlistWriter::addText(const std::string& key, const std::string& text) {
  mEntries += fmt::format("<key>{}</key><string>{}</string>\n", key, text);
}

void PlistWriter::add(const std::string& key, const std::vector<double>& numbers) {
  // The join text closes one number's element and opens the next.
  mEntries += fmt::format("<key>{}</key><array><real>{:g}</real></array>\n", key, fmt::join(numbers, "</real><real>"));
}

std::string PlistWriter::text() const {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + mEntries + "</dict></plist>\n";
}

}  // namespace velk::packer
