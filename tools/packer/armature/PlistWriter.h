// Writes the property lists of atlases and particles.
#pragma once

#include <string>
#include <vector>

namespace velk::packer {

class PlistWriter {
 public:
  void addText(const std::string& key, const std::string& text);
  void add(const std::string& key, const std::vector<double>& numbers);
  std::string text() const;

 private:
  std::string mEntries;
};

}  // namespace velk::packer
