/*
 * Plans a copy of each source under files/, so that files/a/b.txt becomes a/b.txt.
 */
#include "packer/Steps.h"

namespace velk::packer {

void planCopies(Plan& plan) {
  constexpr std::string_view kFolder = "files/";
  for (const std::string& source : plan.sources(kFolder)) {
    plan.add(source, source.substr(kFolder.size()), plan.read(source));
  }
}

}  // namespace velk::packer
