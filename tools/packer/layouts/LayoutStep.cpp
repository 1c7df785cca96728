/*
 * Gathers the names that layouts share, then expands and writes out each remaining layout under
 * ui/ and adds a job holding its text or its error. Picture names come from the outputs of jobs
 * already in the plan, so the steps that make pictures have to be planned before planLayouts runs.
 */
#include "packer/Steps.h"
#include "packer/art/Library.h"
#include "packer/layouts/Layout.h"

namespace velk::packer {
namespace {

constexpr std::string_view kFolder = "ui/";
constexpr std::string_view kSharedFolder = "ui/shared/";
constexpr std::string_view kSuffix = ".json";

Vocabulary sharedVocabulary(Plan& plan) {
  Vocabulary vocabulary{.colors = Library::shared(plan).palette()};
  for (const Job& job : plan.jobs()) vocabulary.pictures.insert(job.outputs.begin(), job.outputs.end());
  for (const std::string& source : plan.sources(kSharedFolder, kSuffix)) {
    const Json file = plan.readJson(source);
    for (const auto& [name, style] : file["styles"].members()) {
      // learn() lets a later name replace an earlier one, so a clash between shared files has to
      // be caught before it is called.
      if (vocabulary.styles.contains(name)) plan.fail(source, "another shared file has the style " + name);
    }
    vocabulary.learn(file);
  }
  return vocabulary;
}

// The vocabulary is a copy, so what one layout defines for itself does not reach the next.
Result<std::string> packLayout(const Json& source, Vocabulary vocabulary) {
  vocabulary.learn(source);
  const Result<LayoutNode> root = expandLayout(source, vocabulary);
  return root ? writeLayout(*root, vocabulary) : root.error();
}

}  // namespace

void planLayouts(Plan& plan) {
  const Vocabulary shared = sharedVocabulary(plan);
  for (const std::string& source : plan.sources(kFolder, kSuffix)) {
    if (source.starts_with(kSharedFolder)) continue;
    const std::string file = source.substr(source.rfind('/') + 1);
    // The file's own name becomes its folder: ui/menus/shop.json goes to ui/shop/shop.json.
    const std::string output = fmt::format("{}{}/{}", kFolder, file.substr(0, file.size() - kSuffix.size()), file);
    // A faulty layout fails as a job, so that the rest of the pack is still made.
    const Result<std::string> text = packLayout(plan.readJson(source), shared);
    plan.add({source, {output}, text ? *text : text.error().what, [text] {
                return text ? Result<Files>(Files{*text}) : text.error();
              }});
  }
}

}  // namespace velk::packer
