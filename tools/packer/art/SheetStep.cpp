/*
 * Plans one job for each picture that the SVG sheets under art describe. Library expands a sheet,
 * Cast fills in the poses while planning, and the job itself renders the drawing and encodes it by
 * its file name.
 */
#include "packer/Steps.h"
#include "packer/armature/Cast.h"
#include "packer/art/Library.h"

namespace velk::packer {
namespace {

Result<Files> makePicture(const Picture& picture) {
  auto pixels = render(picture.drawing);
  if (!pixels) return pixels.error();
  auto file = picture.file.ends_with(".jpg") ? encodeJpeg(std::move(*pixels)) : encodePng(std::move(*pixels));
  if (!file) return file.error();
  return Files{std::move(*file)};
}

}  // namespace

void planSheets(Plan& plan) {
  const std::size_t earlierProblems = plan.problems().size();
  const Library shared = Library::shared(plan);
  // A broken shared file would be reported once more by every sheet that uses it.
  if (plan.problems().size() > earlierProblems) return;

  std::optional<Cast> cast;
  for (const std::string& source : plan.sources("art", ".svg")) {
    Library library = shared;
    // load runs first, as the argument, so pictures already sees what the sheet defines.
    const auto pictures = library.pictures(library.load(plan, source));
    if (!pictures) {
      plan.fail(source, pictures.error().what);
      continue;
    }
    for (Picture picture : *pictures) {
      if (picture.drawing.svg.find("<pose") != std::string::npos) {
        // Built at the first pose found and kept for later sheets; without poses it isn't built at
        // all.
        if (!cast) cast.emplace(plan, shared);
        const auto posed = cast->withPoses(picture.drawing);
        if (!posed) plan.fail(source, picture.file + ": " + posed.error().what);
        if (posed) picture.drawing = *posed;
      }
      plan.add({source, {picture.file}, picture.drawing.svg, [picture] { return makePicture(picture); }});
    }
  }
}

}  // namespace velk::packer
