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

using Element = std::shared_ptr<pugi::xml_document>;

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

  // What the <picture>, <strip> and <apply> children of a sheet's root describe.
  Result<std::vector<Picture>> pictures(pugi::xml_node sheet) const;

  // Any element drawn as a <picture> is: by its width, height, viewBox, template and children.
  // `values` add to the palette, and give the attributes that the element lacks.
  Result<Drawing> draw(pugi::xml_node element, const Values& values = {}) const;

  // Each child of the root that is named `kind`, made plain: the template's attributes and children, then its own,
  // and a <defs> of what they refer to.
  Result<std::vector<Element>> elements(pugi::xml_node root, std::string_view kind) const;

 private:
  class Expander;

  std::vector<std::shared_ptr<pugi::xml_document>> mDocuments;
  Values mPalette;
  std::map<std::string, pugi::xml_node> mDefs;
  std::map<std::string, pugi::xml_node> mTemplates;
};

}  // namespace velk::packer
