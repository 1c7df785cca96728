// The palette, defs and templates that a sheet can use, and the drawings made with them.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "packer/Plan.h"
#include "packer/art/Pixels.h"
#include "packer/art/Values.h"

namespace velk::packer {

struct Picture {
  std::string file;
  Drawing drawing;
};

// An element that keeps its own document alive, and the source that it came from.
struct Element {
  std::string source;
  std::shared_ptr<pugi::xml_document> document;

  pugi::xml_node node() const { return document->first_child(); }
  std::string file() const { return node().attribute("file").value(); }
};

inline bool is(pugi::xml_node node, std::string_view name) { return node.name() == name; }

// An element as XML text.
std::string textOf(pugi::xml_node node);

// Copy the shared library, then load a sheet into the copy: what the sheet defines stays its own.
class Library {
 public:
  // Everything under art/shared/.
  static Library shared(Plan& plan);
  const Values& palette() const { return mPalette; }

  // Takes in the <palette>, <defs> and <template> children of an XML source's root, and returns the root, which lives
  // as long as the library. A malformed source is reported to the plan and gives an empty node.
  pugi::xml_node load(Plan& plan, const std::string& source);
  // The same for every XML source under the folder.
  void loadAll(Plan& plan, std::string_view folder);

  // What the <picture>, <strip> and <apply> children of a sheet's root describe.
  Result<std::vector<Picture>> pictures(pugi::xml_node sheet) const;

  // Each element named `kind` in the XML sources under `folder`, made plain: the template's attributes and children,
  // then its own, and a <defs> of what they refer to. What is wrong with a source is reported to the plan.
  std::vector<Element> elements(Plan& plan, std::string_view folder, std::string_view kind) const;

 private:
  class Expander;

  std::vector<std::shared_ptr<pugi::xml_document>> mDocuments;
  Values mPalette;
  std::map<std::string, pugi::xml_node> mDefs;
  std::map<std::string, pugi::xml_node> mTemplates;
};

}  // namespace velk::packer
