/*
 * Loads palettes, defs and templates from sources and expands elements against them into plain SVG
 * or XML. pictures and elements each let an Expander collect the elements that name a file; draw
 * turns one into a picture, flatten into a document of its own. Both copy the tree while filling
 * in values, note the ids defined and referred to, and add the needed defs last. Scope carries the
 * values downwards, and the public methods pass on the failure that the Expander has kept.
 */
#include "packer/art/Library.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

namespace velk::packer {
namespace {

// Holds for one cell; a whole strip may be wider.
constexpr int kMaxSide = 8192;
// Each enter adds one to the depth, so a template that applies itself, even through others, ends
// here.
constexpr int kMaxTemplateDepth = 32;
constexpr long kMaxRepeats = 1000;

// <Tag/> is short for <apply template="Tag"/>; no SVG element starts with a capital.
bool isShortCall(pugi::xml_node node) { return std::isupper(static_cast<unsigned char>(node.name()[0])); }
bool isCall(pugi::xml_node node) { return is(node, "apply") || isShortCall(node); }
// Also true for an element that is no call, such as a picture with a template attribute.
bool hasTemplate(pugi::xml_node node) { return node.attribute("template") || isShortCall(node); }

// What an element sees: the values by name, and the element whose children stand in for <content/>.
struct Scope {
  Values values;
  pugi::xml_node caller;
  // Points at a scope that someone else owns, so a Scope must not outlive the one it was entered
  // from.
  const Scope* callerScope = nullptr;
  int depth = 0;

  std::string operator[](std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
  }
};

// Shrinks a <text max-width="..."> until it fits, keeping the middle of its letters at the same height.
void fitText(pugi::xml_node text) {
  constexpr double kHalfCapHeight = 0.36;
  const double size = text.attribute("font-size").as_double();
  const double room = text.attribute("max-width").as_double();
  const double width = textWidth(text.text().get(), text.attribute("font-family").as_string(kDisplayFont), size);
  if (width <= room) return;
  // Width grows with size: 125 wide at size 20 in a room of 100 gives 16. The middle of the
  // letters would sink by 4 * 0.36, so dy is -1.44.
  const double fitted = size * room / width;
  text.attribute("font-size") = static_cast<float>(fitted);
  text.append_attribute("dy") = static_cast<float>((fitted - size) * kHalfCapHeight);
}

}  // namespace

// Turns sheet elements into plain SVG. It keeps the first failure and carries on, so that its steps stay plain.
class Library::Expander {
 public:
  explicit Expander(const Library& library) : mLibrary(library) {}

  std::optional<Failure> failed;

  using Visitor = std::function<void(pugi::xml_node, const Scope&, const std::string& file)>;

  // Visits the elements that name a file, through the templates and repeats at the top of a source.
  void collect(pugi::xml_node parent, const Scope& scope, const Visitor& visit) {
    for (const pugi::xml_node node : parent.children()) {
      if (failed) return;
      if (is(node, "template") || !isWanted(node, scope)) continue;
      // Tested before the file attribute: a call's template is searched in its place, and its
      // attributes become values there.
      if (isCall(node)) {
        const Scope inner = enter(node, scope);
        collect(templateOf(node, scope), inner, visit);
      } else if (is(node, "repeat")) {
        repeat(node, scope, [&](const Scope& turn) { collect(node, turn, visit); });
      } else if (is(node, "picture") || is(node, "strip") || node.attribute("file")) {
        const std::string file = fill(node.attribute("file").value(), scope);
        visit(node, scope, file);
        // Added here, where the file is known; the search then stops at the next element, so the
        // name goes in once.
        if (failed) failed = failure("{}: {}", file, failed->what);
      }
    }
  }

  std::shared_ptr<pugi::xml_document> flatten(pugi::xml_node element, const Scope& outer) {
    beginFile();
    Scope scope = enter(element, outer);
    // The loop below copies the element's own children after the template's, so content must not
    // bring them in as well.
    scope.callerScope = nullptr;
    const auto document = std::make_shared<pugi::xml_document>();
    pugi::xml_node flat = document->append_child(element.name());
    // The template's attributes come first, but their values come from the scope, where the
    // caller's win; the second round adds those that the template lacks.
    for (const auto from : {hasTemplate(element) ? templateOf(element, outer) : pugi::xml_node(), element}) {
      for (const auto attribute : from.attributes()) {
        if (!flat.attribute(attribute.name()))
          flat.append_attribute(attribute.name()) = scope[attribute.name()].c_str();
      }
      copyChildren(from, scope, flat);
    }
    // Must follow the copying, which collects the references.
    addReferredDefs(flat.prepend_child("defs"));
    return document;
  }

  Drawing draw(pugi::xml_node element, const Scope& outer) {
    beginFile();
    Scope scope = enter(element, outer);
    const int width = side(scope, "width");
    const int height = side(scope, "height");
    // A strip has one cell per character: glyphs 0123 at a width of 16 make a picture 64 wide,
    // with cells at 0, 16, 32 and 48.
    const int cells = is(element, "strip") ? static_cast<int>(scope["glyphs"].size()) : 1;

    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("width") = width * cells;
    svg.append_attribute("height") = height;
    svg.append_attribute("font-family") = kDisplayFont;
    for (int i = 0; i < cells; ++i) {
      if (is(element, "strip")) scope.values["glyph"] = scope["glyphs"].substr(i, 1);
      // An inner svg gives each cell its own origin, clipping and viewBox.
      pugi::xml_node cell = svg.append_child("svg");
      cell.append_attribute("x") = i * width;
      cell.append_attribute("width") = width;
      cell.append_attribute("height") = height;
      if (!scope["viewBox"].empty()) cell.append_attribute("viewBox") = scope["viewBox"].c_str();
      // With a template, the element's own children appear where the template has content.
      copyChildren(element.attribute("template") ? templateOf(element, outer) : element, scope, cell);
    }
    addReferredDefs(svg.prepend_child("defs"));
    return {width * cells, height, textOf(svg)};
  }

 private:
  // Starting afresh makes a file's serials and defs independent of what was expanded before it.
  void beginFile() {
    mDefined.clear();
    mReferred.clear();
    mSerial = 0;
  }

  void fail(Failure reason) {
    if (!failed) failed = std::move(reason);
  }

  std::string fill(std::string_view text, const Scope& scope) {
    auto filled = substitute(text, scope.values);
    if (filled) return std::move(*filled);
    fail(filled.error());
    return "";
  }

  int side(const Scope& scope, const char* name) {
    // Text that is no number reads as 0 and fails; the 1 returned then lets the drawing go on.
    const long length = std::strtol(scope[name].c_str(), nullptr, 10);
    if (length >= 1 && length <= kMaxSide) return static_cast<int>(length);
    fail(failure("the {} must be from 1 to {}", name, kMaxSide));
    return 1;
  }

  bool isWanted(pugi::xml_node node, const Scope& scope) {
    // No condition counts as 1; an empty result or 0 leaves the element out, and so does a failed
    // one.
    const std::string condition = fill(node.attribute("if").as_string("1"), scope);
    return !condition.empty() && condition != "0";
  }

  pugi::xml_node templateOf(pugi::xml_node caller, const Scope& scope) {
    const std::string name = isShortCall(caller) ? caller.name() : fill(caller.attribute("template").value(), scope);
    const auto found = mLibrary.mTemplates.find(name);
    if (found == mLibrary.mTemplates.end()) fail(failure("there is no template \"{}\"", name));
    if (scope.depth > kMaxTemplateDepth) fail(failure("template \"{}\" applies itself", name));
    // After any failure this is the null node, which has no children, so the recursion ends even
    // for a template that applies itself.
    return failed ? pugi::xml_node() : found->second;
  }

  // The caller's attributes, then the template's defaults for the rest, over the values that the caller sees.
  Scope enter(pugi::xml_node caller, const Scope& outer) {
    Scope scope{outer.values, outer.caller, outer.callerScope, outer.depth + 1};
    // Filled from outer, so that an attribute sees the values around the call and not its
    // siblings.
    for (const auto given : caller.attributes()) scope.values[given.name()] = fill(given.value(), outer);
    if (!hasTemplate(caller)) return scope;
    // A new number for each call in a file, from which a template can make ids that do not clash.
    scope.values["serial"] = std::to_string(++mSerial);
    scope.caller = caller;
    scope.callerScope = &outer;
    for (const auto preset : templateOf(caller, outer).attributes()) {
      // The id names the template and is no default. Presets see the caller's values and the
      // presets before them: called with size 8, a template with size 4 and pad {size} gets pad 8.
      const bool isDefault = preset.name() != std::string_view("id") && !caller.attribute(preset.name());
      if (isDefault) scope.values[preset.name()] = fill(preset.value(), scope);
    }
    return scope;
  }

  // Each turn sees its number as {i}, and the attributes worked out anew, each from those before it.
  void repeat(pugi::xml_node node, const Scope& outer, const std::function<void(const Scope&)>& body) {
    const long count = std::strtol(fill(node.attribute("count").value(), outer).c_str(), nullptr, 10);
    if (count > kMaxRepeats) fail(failure("a repeat's count must not pass {}", kMaxRepeats));
    // Passing the limit has set failed, so not even one turn runs then. A count that is empty, 0
    // or negative gives none either.
    for (long i = 0; i < count && !failed; ++i) {
      // A new copy each time, so nothing carries over from the turn before.
      Scope turn = outer;
      turn.values["i"] = std::to_string(i);
      for (const auto given : node.attributes()) turn.values[given.name()] = fill(given.value(), turn);
      body(turn);
    }
  }

  void copyChildren(pugi::xml_node from, const Scope& scope, pugi::xml_node to) {
    for (const pugi::xml_node child : from.children()) copy(child, scope, to);
  }

  void copy(pugi::xml_node node, const Scope& scope, pugi::xml_node parent) {
    if (node.type() != pugi::node_element) {
      parent.append_child(pugi::node_pcdata).set_value(fill(node.value(), scope).c_str());
    } else if (!isWanted(node, scope)) {
      return;
    } else if (is(node, "content")) {
      // Copied in the scope where the call was written, so that the children see the values there
      // and not the template's; a content among them reaches one call further out.
      if (scope.callerScope) copyChildren(scope.caller, *scope.callerScope, parent);
    } else if (is(node, "repeat")) {
      repeat(node, scope, [&](const Scope& turn) { copyChildren(node, turn, parent); });
    } else if (isCall(node)) {
      pugi::xml_node group = parent.append_child("g");
      // A call's attributes are values for its template; these two also act on the group around
      // it.
      for (const char* name : {"transform", "opacity"}) {
        if (node.attribute(name)) copyAttribute(node.attribute(name), scope, group);
      }
      const Scope inner = enter(node, scope);
      copyChildren(templateOf(node, scope), inner, group);
    } else {
      pugi::xml_node element = parent.append_child(node.name());
      for (const auto attribute : node.attributes()) copyAttribute(attribute, scope, element);
      copyChildren(node, scope, element);
      // Comes after the children, since it measures the text they hold.
      if (is(element, "text") && element.attribute("max-width")) fitText(element);
    }
  }

  void copyAttribute(pugi::xml_attribute attribute, const Scope& scope, pugi::xml_node to) {
    constexpr std::string_view kUrl = "url(#";
    const std::string_view name = attribute.name();
    const std::string value = fill(attribute.value(), scope);
    to.append_attribute(attribute.name()) = value.c_str();
    if (name == "id") mDefined.insert(value);
    if (name.ends_with("href") && value.starts_with('#')) mReferred.push_back(value.substr(1));
    for (std::size_t at = 0; (at = value.find(kUrl, at)) != std::string::npos;) {
      // A value may hold several references; from url(#glow) this takes glow.
      at += kUrl.size();
      mReferred.push_back(value.substr(at, value.find(')', at) - at));
    }
  }

  // Only the defs in use go in, so that a change to any other leaves the picture alone.
  void addReferredDefs(pugi::xml_node defs) {
    // Defs see the palette and no other values, so their look does not depend on the element that
    // refers to them.
    const Scope scope{mLibrary.mPalette};
    // Copying a def may add references, so this runs until none is left. An id goes into mDefined
    // before its def is copied, which skips ids that the drawing defines itself and ends circles.
    while (!mReferred.empty()) {
      const std::string id = std::move(mReferred.back());
      mReferred.pop_back();
      if (!mDefined.insert(id).second) continue;
      if (const auto def = mLibrary.mDefs.find(id); def != mLibrary.mDefs.end()) {
        copy(def->second, scope, defs);
      } else if (const std::string gradient = shadeGradient(id); !gradient.empty()) {
        defs.append_buffer(gradient.data(), gradient.size());
      } else {
        fail(failure("nothing has the id \"{}\"", id));
      }
    }
  }

  const Library& mLibrary;
  std::set<std::string> mDefined;
  std::vector<std::string> mReferred;
  int mSerial = 0;
};

std::string textOf(pugi::xml_node node) {
  std::ostringstream text;
  // Raw output adds no indentation or line breaks; a null node gives empty text.
  node.print(text, "", pugi::format_raw);
  return text.str();
}

Library Library::shared(Plan& plan) {
  Library library;
  for (const std::string& source : plan.sources("art/shared", ".svg")) library.load(plan, source);
  return library;
}

pugi::xml_node Library::load(Plan& plan, const std::string& source) {
  const std::string text = plan.read(source);
  // The maps below hold nodes of this document, so it must live as long as they do; copies of the
  // Library share it.
  pugi::xml_document& document = *mDocuments.emplace_back(std::make_shared<pugi::xml_document>());
  if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
    // The newlines before the parser's offset, plus one, give the line.
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, parsed.offset), '\n');
    plan.fail(source, fmt::format("line {}: {}", line, parsed.description()));
    // A null node has no children, so collect finds nothing in it.
    return {};
  }
  const pugi::xml_node root = document.document_element();
  for (const pugi::xml_node palette : root.children("palette")) {
    // A later source replaces a colour of the same name, and likewise a def or template of the
    // same id.
    for (const auto colour : palette.attributes()) mPalette[colour.name()] = colour.value();
  }
  for (const pugi::xml_node defs : root.children("defs")) {
    for (const pugi::xml_node def : defs.children()) mDefs[def.attribute("id").value()] = def;
  }
  for (const pugi::xml_node pattern : root.children("template")) mTemplates[pattern.attribute("id").value()] = pattern;
  return root;
}

void Library::loadAll(Plan& plan, std::string_view folder) {
  for (const std::string& source : plan.sources(folder, ".xml")) load(plan, source);
}

Result<std::vector<Picture>> Library::pictures(pugi::xml_node sheet) const {
  Expander expander(*this);
  std::vector<Picture> found;
  expander.collect(sheet, {mPalette}, [&](pugi::xml_node node, const Scope& scope, const std::string& file) {
    // Other elements that name a file are passed over.
    if (is(node, "picture") || is(node, "strip")) found.push_back({file, expander.draw(node, scope)});
  });
  if (expander.failed) return *expander.failed;
  return found;
}

std::vector<Element> Library::elements(Plan& plan, std::string_view folder, std::string_view kind) const {
  std::vector<Element> found;
  for (const std::string& source : plan.sources(folder, ".xml")) {
    // A copy for each source, so that the templates and colours of one do not reach the next.
    Library library = *this;
    const pugi::xml_node root = library.load(plan, source);
    Expander expander(library);
    expander.collect(root, {library.mPalette}, [&](pugi::xml_node node, const Scope& scope, const std::string&) {
      if (!is(node, kind)) return;
      const Element element{source, expander.flatten(node, scope)};
      // Elements found before a failure stay in the list; the failed one is left out, and collect
      // stops after it.
      if (!expander.failed) found.push_back(element);
    });
    if (expander.failed) plan.fail(source, expander.failed->what);
  }
  return found;
}

}  // namespace velk::packer
