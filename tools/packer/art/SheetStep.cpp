#include "packer/Steps.h"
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

  for (const std::string& source : plan.sources("art", ".svg")) {
    Library library = shared;
    const auto pictures = library.pictures(library.load(plan, source));
    if (!pictures) {
      plan.fail(source, pictures.error().what);
      continue;
    }
    for (const Picture& picture : *pictures) {
      plan.add({source, {picture.file}, picture.drawing.svg, [picture] { return makePicture(picture); }});
    }
  }
}

}  // namespace velk::packer
